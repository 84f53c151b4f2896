// The update strategies, one for each kind of template.
#pragma once

#include "print/formatting/templates/strategy/FormatTemplateUpdateStrategy.h"
#include "print/util/ObjectFactory.h"

namespace vemo::print::formatting::templates::indexed {

/// A field keeps the first item that reaches it in a parent. A later one is dropped, with a warning.
class FormatTemplateUpdateStrategyField : public FormatTemplateUpdateStrategy {
    InstancePtr update(FormatTemplateContext& context, FormatTemplateInstanceGroupAbstract* parent,
                       const BaseIntrusivePtr<AbstractDataItem>& item) const override;
};

/// A plain group has one instance in a parent.
class FormatTemplateUpdateStrategySet : public FormatTemplateUpdateStrategy {
    InstancePtr update(FormatTemplateContext& context, FormatTemplateInstanceGroupAbstract* parent,
                       const BaseIntrusivePtr<AbstractDataItem>& item) const override;
};

/// An indexed block has one instance in a parent, and leads each item on into the view of its index value.
/// At the top level the answer is the block's own instance.
class FormatTemplateUpdateStrategyIndexed : public FormatTemplateUpdateStrategy {
public:
    const FormatTemplateIndexFeature* getIndexFeature() const { return feature_.get(); }
    void setIndexFeature(BaseIntrusivePtr<const FormatTemplateIndexFeature> feature);

private:
    InstancePtr update(FormatTemplateContext& context, FormatTemplateInstanceGroupAbstract* parent,
                       const BaseIntrusivePtr<AbstractDataItem>& item) const override;

    BaseIntrusivePtr<const FormatTemplateIndexFeature> feature_;
};

/// Static content takes no data: throws IllegalStateException.
class FormatTemplateUpdateStrategyStaticContent : public FormatTemplateUpdateStrategy {
    InstancePtr update(FormatTemplateContext& context, FormatTemplateInstanceGroupAbstract* parent,
                       const BaseIntrusivePtr<AbstractDataItem>& item) const override;
};

/// A trigger takes no data: throws IllegalStateException.
class FormatTemplateUpdateStrategyNone : public FormatTemplateUpdateStrategy {
    InstancePtr update(FormatTemplateContext& context, FormatTemplateInstanceGroupAbstract* parent,
                       const BaseIntrusivePtr<AbstractDataItem>& item) const override;
};

using AllocatorFormatTemplateUpdateStrategyField = Allocator<FormatTemplateUpdateStrategyField>;
using AllocatorFormatTemplateUpdateStrategySet = Allocator<FormatTemplateUpdateStrategySet>;
using AllocatorFormatTemplateUpdateStrategyIndexed = Allocator<FormatTemplateUpdateStrategyIndexed>;

}  // namespace vemo::print::formatting::templates::indexed
