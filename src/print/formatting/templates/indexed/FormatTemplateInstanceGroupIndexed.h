#pragma once

#include "print/formatting/templates/indexed/TypedIndexMap.h"

namespace vemo::print::formatting::templates::indexed {

/// The instance of an indexed block. Its children are reached through the view of their index value.
class FormatTemplateInstanceGroupIndexed final : public FormatTemplateInstanceGroupAbstract {
public:
    using View = BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract>;

    /// Throws IllegalArgumentException unless the feature is a text, an int or an unsigned.
    FormatTemplateInstanceGroupIndexed(std::string_view id, const FormatTemplateAbstract* formatTemplate,
                                       BaseIntrusivePtr<const FormatTemplateIndexFeature> feature);

    /// Files the child under the item's index value.
    void addInstance(InstancePtr child, const AbstractDataItem& item) override {
        indexMap_->addInstance(std::move(child), item);
    }

    /// Throws UnsupportedOperationException: a template has a child under every index value.
    bool getInstance(const FormatTemplateAbstract* childTemplate, InstancePtr& child) const override;

    /// The template's child under the item's index value.
    bool getInstance(const FormatTemplateAbstract* childTemplate, const AbstractDataItem& item,
                     InstancePtr& child) const {
        return indexMap_->getInstance(childTemplate, item, child);
    }

    /// Ascending.
    std::vector<_index_key_value_t> getAllIndexKeys() const { return indexMap_->getKeys(); }

    /// Null for a key of another type than the index.
    View getIndexMap(const _index_key_value_t& key) { return indexMap_->getInstances(getTemplate(), key); }
    /// Null for an item that has no index value.
    View getIndexMap(const AbstractDataItem& item);

    std::ostream& dump(std::ostream& os) const override;

private:
    BaseIntrusivePtr<TypedIndexMap> indexMap_;
};

}  // namespace vemo::print::formatting::templates::indexed
