#include "print/formatting/templates/indexed/FormatTemplateRendererIndexed.h"

#include "print/data/DataItemDataField.h"
#include "print/formatting/FormatContextAsStringFormatMap.h"
#include "print/formatting/FormatEngineState.h"
#include "print/formatting/attendant/IteratorAttendant.h"
#include "print/formatting/finder/FormatAbstractFinder.h"
#include "print/formatting/templates/indexed/FormatTemplateGroup.h"
#include "print/formatting/templates/indexed/FormatTemplateInstanceField.h"
#include "print/formatting/templates/indexed/FormatTemplateTreeIndexedDataAssign.h"
#include "print/formatting/templates/strategy/FormatTemplateSelectStrategy.h"
#include "print/util/EntryMapStringSubstitution.h"
#include "print/util/PrintException.h"

namespace vemo::print::formatting::templates::indexed {

/// One rendering. It and the select strategies call each other down the template tree.
class FormatTemplateRendererIndexed::FormatTemplateRenderedIndexedEvaluation final
    : public FormatTemplateEvaluationStrategy {
public:
    FormatTemplateRenderedIndexedEvaluation(const FormatTemplateRendererIndexed& renderer, FormatEngineState& state,
                                            FormatAbstractFinder* finder)
        : attendants_(renderer.getIteratorAttendants()),
          state_(state),
          finder_(finder),
          openNodes_{state.topOutputNode().get()} {}

    void evaluateInstance(FormatTemplateInstanceAbstract& instance) override {
        const auto* field = dynamic_cast<const FormatTemplateInstanceField*>(&instance);
        BaseIntrusivePtr<DataField> dataField;
        if (field && dataFieldFactory_.createDataField(field->getDataItem(), dataField)) {
            state_.pushDataField(dataField);
        }
        openNode(instance);
        closeNode(instance);
        if (dataField) {
            state_.popDataField();
        }
    }

    void evaluateGroupInstance(FormatTemplateContext& context, FormatTemplateInstanceGroupAbstract& instance) override {
        PRINT_TRACE("FormatTemplateRenderedIndexedEvaluation::evaluateGroupInstance");
        const auto* group = dynamic_cast<const FormatTemplateGroup*>(instance.getTemplate());
        if (!group) {
            PRINT_FATAL("Inkonsistenter Zustand: Template-Gruppe erwartet, jedoch Template mit Typ-ID=%u - Abbruch",
                        instance.getTemplate()->getTypeId());
            PRINT_TRACE_OMIT_END();
            return;
        }
        PRINT_DEBUG("Auswertung der Template-Gruppeninstanz mit ID=\"%s\"", instance.getId());
        openNode(instance);
        for (const FormatTemplateGroup::Child& child : group->getAllChildren()) {
            render(*child, context, &instance);
        }
        closeNode(instance);
    }

    /// False when the template has no instance in the parent, or without a parent at the top level.
    bool render(const FormatTemplateAbstract& formatTemplate, FormatTemplateContext& context,
                const FormatTemplateInstanceGroupAbstract* parent) {
        const FormatTemplateSelectStrategy& strategy = *formatTemplate.getSelectStrategy();
        const InstancePtr instance = strategy.getInstance(context, parent);
        if (instance) {
            strategy.evaluate(context, *instance, *this);
        }
        return !instance.isNull();
    }

private:
    void openNode(FormatTemplateInstanceAbstract& instance) {
        PRINT_TRACE("FormatTemplateRenderedIndexedEvaluation::createOutputModel");
        const auto context = state_.newAndPushContext(instance.getId(), /*merge=*/true);
        context->addModifyEntries(&instance.getVariableAssignments());
        iteratorAttendantsCallBegin(instance);
        performVariableSubstitutions(*context);

        const auto node = makeIntrusive<OutputNode>(OutputNode::COMPLEX, makeIntrusive<OutputContext>(*context));
        const XDVorlage* format = getFormatInfo(instance.getTemplate(), &state_, finder_, /*inherit=*/true);
        if (format) {
            node->setFormatInfo(format);
            state_.pushFormatInfo(format);
        }
        state_.pushFormatInfoFlag(format != nullptr);
        openNodes_.back()->addChild(node);
        openNodes_.push_back(node.get());
    }

    void closeNode(FormatTemplateInstanceAbstract& instance) {
        PRINT_TRACE("FormatTemplateRenderedIndexedEvaluation::createOutputModel");
        iteratorAttendantsCallEnd(instance);
        if (state_.popFormatInfoFlag()) {
            state_.popFormatInfoStack();
        }
        state_.popContext();
        openNodes_.pop_back();
    }

    void iteratorAttendantsCallBegin(FormatTemplateInstanceAbstract& instance) const {
        PRINT_TRACE("FormatTemplateRendererIndexed::iteratorAttendantsCallBegin");
        for (const auto& attendant : attendants_) {
            attendant->beginInstance(state_.getFormatState(), &instance);
        }
    }

    /// In the same order as the begin events, not reversed.
    void iteratorAttendantsCallEnd(FormatTemplateInstanceAbstract& instance) const {
        PRINT_TRACE("FormatTemplateRendererIndexed::iteratorAttendantsCallEnd");
        for (const auto& attendant : attendants_) {
            attendant->endInstance(state_.getFormatState(), &instance);
        }
    }

    void performVariableSubstitutions(FormatContext& context) const {
        PRINT_TRACE("FormatTemplateRendererIndexed::performVariableSubstitutions");
        const FormatContextAsStringFormatMap lookup(context);
        substitution_.substituteVariables(*context.getVariableMap(), &lookup, /*stopAtFirstFailure=*/false);
    }

    const std::vector<BaseIntrusivePtr<IteratorAttendant>> attendants_;
    FormatEngineState& state_;
    FormatAbstractFinder* finder_;
    std::vector<OutputNode*> openNodes_;  // each is held by the one before it, the first by the state
    DataItemDataFieldFactory dataFieldFactory_;
    EntryMapStringSubstitution substitution_;
};

bool FormatTemplateRendererIndexed::renderTemplate(const BaseIntrusivePtr<FormatTemplateAbstract>& root,
                                                   const BaseIntrusivePtr<FormatEngineState>& state,
                                                   const BaseIntrusivePtr<FormatAbstractFinder>& finder) {
    PRINT_TRACE("FormatTemplateRendererIndexed::renderTemplate");
    BaseIntrusivePtr<FormatTemplateContext> context;
    if (!FormatTemplateTreeIndexedDataAssign::getFormatTemplateContext(*state, context)) {
        PRINT_THROW(IllegalStateException, "Kann Template-Context nicht auslesen - Abbruch");
    }
    const FormatEngineState::StackGuard stacks(*state);
    FormatTemplateRenderedIndexedEvaluation evaluation(*this, *state, finder.get());
    if (!evaluation.render(*root, *context, nullptr)) {
        PRINT_DEBUG("Wurzel-Template enthaelt keine Daten - Ende");
        PRINT_TRACE_OMIT_END();
        return false;
    }
    return true;
}

}  // namespace vemo::print::formatting::templates::indexed
