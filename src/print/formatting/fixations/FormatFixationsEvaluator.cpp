#include "print/formatting/fixations/FormatFixationsEvaluator.h"

#include "print/description/xml/XDConfig.h"
#include "print/formatting/FormatEngineState.h"
#include "print/formatting/finder/FormatAbstractFinder.h"
#include "print/formatting/fixations/FormatFixation.h"

namespace {

void addOutput(const VEmOString& formatId, FormatEngineState& state, FormatAbstractFinder& finder) {
    const XDVorlage* format = finder.getFormat(&state, formatId);
    if (!format) {
        PRINT_ERROR("Kann Vorlage \"%s\" fuer Fixierungselement nicht finden. Ausgabe wird ignoriert", formatId);
        return;
    }
    PRINT_DEBUG("Erstelle Ausgabeknoten fuer Fixierung und mit vorlage=\"%s\"", formatId);
    auto node = makeIntrusive<OutputNode>(OutputNode::STATIC, makeIntrusive<OutputContext>(*state.topContext()));
    node->setFormatInfo(format);
    state.topOutputNode()->addChild(std::move(node));
}

}  // namespace

void FormatFixationsEvaluator::renderFixations(const XDFixierung* fixations, FormatEngineState* state,
                                               FormatAbstractFinder* finder) const {
    PRINT_TRACE("FormatFixationsRenderer::renderFixations");
    for (const auto& child : fixations->getChildren()) {
        const auto* fixation = dynamic_cast<const FormatFixation*>(child.get());
        if (!fixation) {
            PRINT_ERROR("Unbekanntes Fixierungselement - wird ignoriert.");
            continue;
        }
        fixation->evaluate(state);
        if (fixation->hasToBeRendered()) {
            addOutput(fixation->getFormatId(), *state, *finder);
        }
        fixation->finalize(state);
    }
}
