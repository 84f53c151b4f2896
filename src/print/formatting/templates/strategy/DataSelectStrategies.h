// The select strategies of the templates that print only where a data item has been filed.
#pragma once

#include "print/formatting/templates/strategy/FormatTemplateSelectStrategy.h"
#include "print/util/ObjectFactory.h"

namespace vemo::print::formatting::templates::indexed {

class FormatTemplateSelectStrategyField : public FormatTemplateSelectStrategy {
public:
    static auto allocate(ObjectFactory* factory) {
        return factory->create<FormatTemplateSelectStrategyField>("FormatTemplateSelectStrategyField");
    }

    InstancePtr getInstance(FormatTemplateContext& context,
                            const FormatTemplateInstanceGroupAbstract* parent) const override;
    void evaluate(FormatTemplateContext& context, FormatTemplateInstanceAbstract& instance,
                  FormatTemplateEvaluationStrategy& evaluation) const override;
};

/// For plain groups.
class FormatTemplateSelectStrategySet : public FormatTemplateSelectStrategy {
public:
    static auto allocate(ObjectFactory* factory) {
        return factory->create<FormatTemplateSelectStrategySet>("FormatTemplateSelectStrategySet");
    }

    InstancePtr getInstance(FormatTemplateContext& context,
                            const FormatTemplateInstanceGroupAbstract* parent) const override;
    void evaluate(FormatTemplateContext& context, FormatTemplateInstanceAbstract& instance,
                  FormatTemplateEvaluationStrategy& evaluation) const override;
};

/// Renders an indexed block once for each index value in the data, in ascending order, and never as a whole.
/// Meanwhile the value is in the index table; so a block inside another over the same index throws.
class FormatTemplateSelectStrategyIndexed : public FormatTemplateSelectStrategy {
public:
    static auto allocate(ObjectFactory* factory) {
        return factory->create<FormatTemplateSelectStrategyIndexed>("FormatTemplateSelectStrategyIndexed");
    }

    void setIndexFeature(BaseIntrusivePtr<const FormatTemplateIndexFeature> feature) { feature_ = std::move(feature); }

    InstancePtr getInstance(FormatTemplateContext& context,
                            const FormatTemplateInstanceGroupAbstract* parent) const override;
    void evaluate(FormatTemplateContext& context, FormatTemplateInstanceAbstract& instance,
                  FormatTemplateEvaluationStrategy& evaluation) const override;

private:
    BaseIntrusivePtr<const FormatTemplateIndexFeature> feature_;
};

using AllocatorFormatTemplateSelectStrategyField = Allocator<FormatTemplateSelectStrategyField>;
using AllocatorFormatTemplateSelectStrategySet = Allocator<FormatTemplateSelectStrategySet>;
using AllocatorFormatTemplateSelectStrategyIndexed = Allocator<FormatTemplateSelectStrategyIndexed>;

}  // namespace vemo::print::formatting::templates::indexed
