#include "print/formatting/templates/indexed/FormatTemplateRenderedIndexedEvaluation.h"

#include "print/formatting/templates/indexed/FormatTemplateGroup.h"
#include "print/formatting/templates/indexed/FormatTemplateInstanceField.h"
#include "print/util/Log.h"

using namespace vemo::print::formatting::templates::indexed;

void FormatTemplateRenderedIndexedEvaluation::evaluateInstance(Instance& instance) {
    if (const auto* field = dynamic_cast<const FormatTemplateInstanceField*>(&instance)) {
        renderer_.createOutputModel(Renderer::MODE_BEGIN_END, state_, instance, field->getDataItem());
    } else {
        renderer_.createOutputModel(Renderer::MODE_BEGIN_END, state_, instance);
    }
}

void FormatTemplateRenderedIndexedEvaluation::evaluateGroupInstance(Context& context, Group& instance) {
    PRINT_TRACE("FormatTemplateRenderedIndexedEvaluation::evaluateGroupInstance");
    const auto* group = dynamic_cast<const FormatTemplateGroup*>(instance.getTemplate());
    if (!group) {
        PRINT_FATAL("Inkonsistenter Zustand: Template-Gruppe erwartet, jedoch Template mit Typ-ID=%u - Abbruch",
                    instance.getTemplate()->getTypeId());
        PRINT_TRACE_OMIT_END();
        return;
    }
    PRINT_DEBUG("Auswertung der Template-Gruppeninstanz mit ID=\"%s\"", instance.getId());
    renderer_.createOutputModel(Renderer::MODE_BEGIN, state_, instance);
    for (const auto children = group->getAllChildren(); children->hasNext();) {
        const FormatTemplateGroup::Child child = children->getNext();
        const FormatTemplateSelectStrategy& strategy = *child->getSelectStrategy();
        if (InstancePtr childInstance; strategy.getInstance(context, instance, childInstance)) {
            strategy.evaluate(context, *childInstance, *this);
        }
    }
    renderer_.createOutputModel(Renderer::MODE_END, state_, instance);
}
