#pragma once

#include <vector>

#include "print/formatting/templates/indexed/FormatTemplateInstanceAbstract.h"

namespace vemo::print::formatting::templates::indexed {

/// Where an indexed block sorts its children: one bucket for each value of the index property. An item whose property
/// is absent, or of another type, has no index value: it is warned about and filed nowhere.
class TypedIndexMap : public BaseObject {
public:
    const FormatTemplateIndexFeature& getIndexFeature() const { return *feature_; }

    virtual bool computeIndexKey(const AbstractDataItem& item, _index_key_value_t& key) const = 0;

    /// Files the child under the item's index value. An earlier child of the same template is replaced, with a warning.
    virtual void addInstance(InstancePtr child, const AbstractDataItem& item) = 0;

    /// The template's child under the item's index value.
    virtual bool getInstance(const FormatTemplateAbstract* childTemplate, const AbstractDataItem& item,
                             InstancePtr& child) const = 0;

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
