// The select strategies of the templates that print only where a data item has been filed.
#pragma once

#include "print/formatting/templates/strategy/FormatTemplateSelectStrategy.h"
#include "print/util/ObjectFactory.h"

namespace vemo::print::formatting::templates::indexed {

class FormatTemplateSelectStrategyField : public FormatTemplateSelectStrategy {
public:
    static BaseIntrusivePtr<FormatTemplateSelectStrategyField> allocate(ObjectFactory* factory) {
        return factory->create<FormatTemplateSelectStrategyField>("FormatTemplateSelectStrategyField");
    }

    void evaluate(FormatTemplateContext& context, FormatTemplateInstanceAbstract& instance,
                  FormatTemplateEvaluationStrategy& evaluation) const override;

private:
    InstancePtr select(FormatTemplateContext& context,
                       const FormatTemplateInstanceGroupAbstract* parent) const override;
};

/// For plain groups.
class FormatTemplateSelectStrategySet : public FormatTemplateSelectStrategy {
public:
    static BaseIntrusivePtr<FormatTemplateSelectStrategySet> allocate(ObjectFactory* factory) {
        return factory->create<FormatTemplateSelectStrategySet>("FormatTemplateSelectStrategySet");
    }

    void evaluate(FormatTemplateContext& context, FormatTemplateInstanceAbstract& instance,
                  FormatTemplateEvaluationStrategy& evaluation) const override;

private:
    InstancePtr select(FormatTemplateContext& context,
                       const FormatTemplateInstanceGroupAbstract* parent) const override;
};

/// Renders an indexed block once for each index value in the data, in ascending order, and never as a whole.
/// Meanwhile the value is in the index table; so a block inside another over the same index throws.
class FormatTemplateSelectStrategyIndexed : public FormatTemplateSelectStrategy {
public:
    static BaseIntrusivePtr<FormatTemplateSelectStrategyIndexed> allocate(ObjectFactory* factory) {
        return factory->create<FormatTemplateSelectStrategyIndexed>("FormatTemplateSelectStrategyIndexed");
    }

    const FormatTemplateIndexFeature* getIndexFeature() const { return feature_.get(); }
    void setIndexFeature(BaseIntrusivePtr<const FormatTemplateIndexFeature> feature) { feature_ = std::move(feature); }

    using FormatTemplateSelectStrategy::getInstance;

    /// The view of the index value that is written as `key`: of the block in `parent`, or of the given `block`.
    /// False when nothing is filed under it.
    bool getInstance(std::string_view key, FormatTemplateContext& context,
                     const FormatTemplateInstanceGroupAbstract& parent, InstancePtr& view) const;
    bool getInstance(std::string_view key, FormatTemplateInstanceAbstract& block, InstancePtr& view) const;

    void evaluate(FormatTemplateContext& context, FormatTemplateInstanceAbstract& instance,
                  FormatTemplateEvaluationStrategy& evaluation) const override;

private:
    InstancePtr select(FormatTemplateContext& context,
                       const FormatTemplateInstanceGroupAbstract* parent) const override;

    BaseIntrusivePtr<const FormatTemplateIndexFeature> feature_;
};

using AllocatorFormatTemplateSelectStrategyField = Allocator<FormatTemplateSelectStrategyField>;
using AllocatorFormatTemplateSelectStrategySet = Allocator<FormatTemplateSelectStrategySet>;
using AllocatorFormatTemplateSelectStrategyIndexed = Allocator<FormatTemplateSelectStrategyIndexed>;

}  // namespace vemo::print::formatting::templates::indexed
