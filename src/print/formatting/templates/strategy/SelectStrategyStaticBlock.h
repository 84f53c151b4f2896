#pragma once

#include "print/formatting/templates/strategy/FormatTemplateSelectStrategy.h"
#include "print/util/ObjectFactory.h"

namespace vemo::print::formatting::templates::strategy::select {

/// For static blocks: an empty group whatever has been filed, so that only static children print.
class SelectStrategyStaticBlock : public indexed::FormatTemplateSelectStrategy {
public:
    /// The library registers no allocator for this class: the caller must have done so.
    static BaseIntrusivePtr<SelectStrategyStaticBlock> allocate(ObjectFactory* factory) {
        return factory->create<SelectStrategyStaticBlock>("SelectStrategyStaticBlock");
    }

    void evaluate(indexed::FormatTemplateContext& context, indexed::FormatTemplateInstanceAbstract& instance,
                  indexed::FormatTemplateEvaluationStrategy& evaluation) const override;
    bool hidesDataItems() const override { return true; }

private:
    indexed::InstancePtr select(indexed::FormatTemplateContext& context,
                                const indexed::FormatTemplateInstanceGroupAbstract* parent) const override;
};

using AllocatorSelectStrategyStaticBlock = Allocator<SelectStrategyStaticBlock>;

}  // namespace vemo::print::formatting::templates::strategy::select
