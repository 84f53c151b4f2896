#include "print/formatting/templates/indexed/FormatTemplateRendererIndexed.h"

#include "print/formatting/FormatContextAsStringFormatMap.h"
#include "print/formatting/FormatEngineState.h"
#include "print/formatting/attendant/IteratorAttendant.h"
#include "print/formatting/finder/FormatAbstractFinder.h"
#include "print/formatting/templates/indexed/FormatTemplateRenderedIndexedEvaluation.h"
#include "print/formatting/templates/indexed/FormatTemplateTreeIndexedDataAssign.h"
#include "print/util/PrintException.h"

namespace vemo::print::formatting::templates::indexed {

FormatTemplateRendererIndexed::FormatTemplateRendererIndexed() = default;
FormatTemplateRendererIndexed::~FormatTemplateRendererIndexed() = default;

bool FormatTemplateRendererIndexed::renderTemplate(const BaseIntrusivePtr<FormatTemplateAbstract>& root,
                                                   const BaseIntrusivePtr<FormatEngineState>& state,
                                                   const BaseIntrusivePtr<FormatAbstractFinder>& finder) {
    PRINT_TRACE("FormatTemplateRendererIndexed::renderTemplate");
    BaseIntrusivePtr<FormatTemplateContext> context;
    if (!FormatTemplateTreeIndexedDataAssign::getFormatTemplateContext(*state, context)) {
        PRINT_THROW(IllegalStateException, "Kann Template-Context nicht auslesen - Abbruch");
    }
    const FormatTemplateSelectStrategy& strategy = *root->getSelectStrategy();
    InstancePtr instance;
    if (!strategy.getInstance(*context, instance)) {
        PRINT_DEBUG("Wurzel-Template enthaelt keine Daten - Ende");
        PRINT_TRACE_OMIT_END();
        return false;
    }
    finder_ = finder;
    openNodes_.clear();  // a run that threw has left some
    const FormatEngineState::StackGuard stacks(*state);
    FormatTemplateRenderedIndexedEvaluation evaluation(*this, *state);
    strategy.evaluate(*context, *instance, evaluation);
    return true;
}

void FormatTemplateRendererIndexed::createOutputModel(output_model_mode_t mode, FormatEngineState& state,
                                                      FormatTemplateInstanceAbstract& instance) {
    PRINT_TRACE("FormatTemplateRenderedIndexedEvaluation::createOutputModel");
    if (mode & MODE_BEGIN) {
        openNode(state, instance);
    }
    if (mode & MODE_END) {
        closeNode(state, instance);
    }
}

void FormatTemplateRendererIndexed::createOutputModel(output_model_mode_t mode, FormatEngineState& state,
                                                      FormatTemplateInstanceAbstract& instance,
                                                      const BaseIntrusivePtr<AbstractDataItem>& item) {
    PRINT_TRACE("FormatTemplateRenderedIndexedEvaluation::createOutputModel");
    if (mode != MODE_BEGIN_END) {
        PRINT_THROW(IllegalArgumentException,
                    "Modus %d wird fuer die Ausgabe von Feldinstanzen nicht unterstuetzt - Abbruch", mode);
    }
    BaseIntrusivePtr<DataField> dataField;
    if (item && dataFieldFactory_.createDataField(item, dataField)) {
        state.pushDataField(dataField);
    }
    createOutputModel(mode, state, instance);
    if (dataField) {
        state.popDataField();
    }
}

void FormatTemplateRendererIndexed::openNode(FormatEngineState& state, FormatTemplateInstanceAbstract& instance) {
    const auto context = state.newAndPushContext(instance.getId(), /*merge=*/true);
    context->addModifyEntries(&instance.getVariableAssignments());
    iteratorAttendantsCallBegin(state, instance);

    auto node = makeIntrusive<OutputNode>(OutputNode::COMPLEX, makeIntrusive<OutputContext>(*context));
    const XDVorlage* format = getFormatInfo(instance.getTemplate(), &state, finder_.get(), /*inherit=*/true);
    if (format) {
        node->setFormatInfo(format);
        state.pushFormatInfo(format);
    }
    state.pushFormatInfoFlag(format != nullptr);
    const auto parent = openNodes_.empty() ? state.topOutputNode() : openNodes_.back();
    parent->addChild(node);
    openNodes_.push_back(std::move(node));
}

void FormatTemplateRendererIndexed::closeNode(FormatEngineState& state, FormatTemplateInstanceAbstract& instance) {
    iteratorAttendantsCallEnd(state, instance);
    if (state.popFormatInfoFlag()) {
        state.popFormatInfoStack();
    }
    state.popContext();
    if (!openNodes_.empty()) {
        openNodes_.pop_back();
    }
}

void FormatTemplateRendererIndexed::iteratorAttendantsCallBegin(FormatEngineState& state,
                                                                FormatTemplateInstanceAbstract& instance) {
    PRINT_TRACE("FormatTemplateRendererIndexed::iteratorAttendantsCallBegin");
    for (const auto& attendant : getIteratorAttendants()) {
        attendant->beginInstance(state.getFormatState(), &instance);
    }
    performVariableSubstitutions(*state.topContext());
}

void FormatTemplateRendererIndexed::iteratorAttendantsCallEnd(FormatEngineState& state,
                                                              FormatTemplateInstanceAbstract& instance) {
    PRINT_TRACE("FormatTemplateRendererIndexed::iteratorAttendantsCallEnd");
    for (const auto& attendant : getIteratorAttendants()) {
        attendant->endInstance(state.getFormatState(), &instance);
    }
}

void FormatTemplateRendererIndexed::performVariableSubstitutions(FormatContext& context) const {
    PRINT_TRACE("FormatTemplateRendererIndexed::performVariableSubstitutions");
    const FormatContextAsStringFormatMap lookup(context);
    substitution_.substituteVariables(*context.getVariableMap(), &lookup, /*stopAtFirstFailure=*/false);
}

}  // namespace vemo::print::formatting::templates::indexed
