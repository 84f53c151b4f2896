/*
 * Gives a static block a newly made map on each select and passes it to evaluateMap when it is
 * evaluated. No item is handed to the new map here.
 */
#include "print/formatting/templates/strategy/SelectStrategyStaticBlock.h"

#include "print/formatting/templates/indexed/FormatTemplateInstanceMap.h"
#include "print/util/Log.h"

namespace vemo::print::formatting::templates::strategy::select {

using namespace indexed;

InstancePtr SelectStrategyStaticBlock::select(FormatTemplateContext& /*context*/,
                                              const FormatTemplateInstanceGroupAbstract* parent) const {
    PRINT_TRACE("SelectStrategyStaticBlock::getInstance");
    // The id check counts only at the top level: below a parent group it is skipped and a map is
    // always made. Null means that there is no instance to evaluate.
    if (!parent && !checkTopLevelId()) {
        return nullptr;
    }
    return makeIntrusive<FormatTemplateInstanceMap>(getTemplateId(), getAssociatedTemplate());
}

void SelectStrategyStaticBlock::evaluate(FormatTemplateContext& context, FormatTemplateInstanceAbstract& instance,
                                         FormatTemplateEvaluationStrategy& evaluation) const {
    PRINT_TRACE("SelectStrategyStaticBlock::evaluate");
    PRINT_TRACE_OMIT_END();
    evaluateMap(context, instance, evaluation, "SelectStrategyStaticBlock::getInstance");
}

}  // namespace vemo::print::formatting::templates::strategy::select
