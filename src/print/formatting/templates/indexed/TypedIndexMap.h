// The maps in which an indexed block sorts its children by the value of the index property.
#pragma once

#include <vector>

#include "print/formatting/templates/indexed/FormatTemplateInstanceAbstract.h"

namespace vemo::print::formatting::templates::indexed {

/// One bucket of child instances for each index value. An item whose index property is absent, or of another type,
/// has no index value: it is warned about and filed nowhere.
class TypedIndexMap : public BaseObject {
public:
    /// The map for the feature's type. Throws IllegalArgumentException when there is none.
    static BaseIntrusivePtr<TypedIndexMap> create(BaseIntrusivePtr<const FormatTemplateIndexFeature> feature);

    const FormatTemplateIndexFeature& getIndexFeature() const { return *feature_; }

    virtual bool computeIndexKey(const AbstractDataItem& item, _index_key_value_t& key) const = 0;

    /// Files the child under the item's index value. An earlier child of the same template is replaced, with a warning.
    virtual void addInstance(InstancePtr child, const AbstractDataItem& item) = 0;

    /// A new view of one value's bucket, which may still be empty. Null for a key of another type.
    virtual BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> getInstances(const FormatTemplateAbstract* block,
                                                                               const _index_key_value_t& key) = 0;

    /// The values under which something is filed, ascending; texts in byte order.
    virtual std::vector<_index_key_value_t> getKeys() const = 0;

protected:
    explicit TypedIndexMap(BaseIntrusivePtr<const FormatTemplateIndexFeature> feature) : feature_(std::move(feature)) {}

private:
    BaseIntrusivePtr<const FormatTemplateIndexFeature> feature_;
};

}  // namespace vemo::print::formatting::templates::indexed
