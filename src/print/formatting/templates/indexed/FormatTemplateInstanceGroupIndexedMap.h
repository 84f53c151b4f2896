#pragma once

#include "print/formatting/templates/indexed/TypedIndexMap.h"

/// The view of one index value of an indexed block. It bears the id and the template of the block.
class FormatTemplateInstanceGroupIndexedMap final
    : public vemo::print::formatting::templates::indexed::FormatTemplateInstanceIndexMapAbstract {
public:
    using FormatTemplateAbstract = vemo::print::formatting::templates::indexed::FormatTemplateAbstract;
    using InstancePtr = vemo::print::formatting::templates::indexed::InstancePtr;
    using Bucket = vemo::print::formatting::templates::indexed::InstancesByTemplate;
    using Key = vemo::print::formatting::templates::indexed::_index_key_value_t;
    using TypedIndexMap = vemo::print::formatting::templates::indexed::TypedIndexMap;

    /// The bucket belongs to the owner.
    FormatTemplateInstanceGroupIndexedMap(const FormatTemplateAbstract* block, const Bucket& bucket, Key key,
                                          BaseIntrusivePtr<TypedIndexMap> owner)
        : FormatTemplateInstanceIndexMapAbstract(block->getId(), block),
          owner_(std::move(owner)),
          bucket_(bucket),
          key_(std::move(key)) {}

    /// The item's index value decides where the child goes, not that of the view.
    void addInstance(InstancePtr child, const AbstractDataItem& item) override;
    bool getInstance(const FormatTemplateAbstract* childTemplate, InstancePtr& child) const override;

    const FormatTemplateIndexFeature& getIndexFeature() const override;
    const Key& getIndexKey() const override { return key_; }

private:
    BaseIntrusivePtr<TypedIndexMap> owner_;
    const Bucket& bucket_;
    Key key_;
};
