#include "print/formatting/templates/strategy/FormatTemplateSelectStrategy.h"

#include "print/formatting/templates/indexed/FormatTemplateInstanceMap.h"
#include "print/util/Log.h"

namespace vemo::print::formatting::templates::indexed {

bool FormatTemplateSelectStrategy::checkTopLevelId() const {
    const bool hasId = getAssociatedTemplate()->hasId();
    if (!hasId) {
        PRINT_FATAL(
            "Fehlerhafte Seitenbeschreibung: In der Seitenbeschreibung existiert ein Template ohne ID - "
            "Template und zugehoerige Daten werden ignoriert!");
    }
    return hasId;
}

void FormatTemplateSelectStrategy::evaluateMap(FormatTemplateContext& context, FormatTemplateInstanceAbstract& instance,
                                               FormatTemplateEvaluationStrategy& evaluation,
                                               const char* typeTestTrace) {
    {
        PRINT_TRACE(typeTestTrace);
        PRINT_TRACE_OMIT_END();
    }
    if (auto* map = dynamic_cast<FormatTemplateInstanceMap*>(&instance)) {
        evaluation.evaluateGroupInstance(context, *map);
    } else {
        PRINT_ERROR("Instanz mit ID=\"%s\" ist KEIN Block - wird ignoriert", instance.getId());
    }
}

}  // namespace vemo::print::formatting::templates::indexed
