/*
 * Makes new instances for templates that print without data and hands them to the evaluation. Each
 * select builds its instance from the template or from values set beforehand, and the static ones
 * return null where the template cannot print. The matching evaluate receives such an instance
 * later; the two static content strategies first verify its class. Only the indexed strategy reads
 * the context in select: it takes the current index value from the index stack.
 */
#include "print/formatting/templates/strategy/StaticSelectStrategies.h"

#include "print/formatting/templates/indexed/FormatTemplateInstanceMap.h"
#include "print/formatting/templates/indexed/FormatTemplateInstanceStatic.h"
#include "print/formatting/templates/indexed/FormatTemplateStaticContent.h"
#include "print/util/PrintException.h"

namespace vemo::print::formatting::templates::indexed {
namespace {

using Instance = FormatTemplateInstanceAbstract;
using Group = FormatTemplateInstanceGroupAbstract;

// Logs a missing id and returns false, so that the callers answer with a null instance and not
// with an exception.
bool checkId(const FormatTemplateAbstract& content) {
    if (!content.hasId()) {
        PRINT_FATAL("Statischer Inhalt OHNE ID - wird ignoriert ");
    }
    return content.hasId();
}

/// The test is on the class: a generic instance may bear any type.
template <class Expected>
void requireType(const Instance& instance, const char* strategy, const VEmOString& templateId) {
    // The cast is to a pointer, so a mismatch gives null and the exception can name template and
    // instance. A cast to a reference would throw std::bad_cast instead.
    if (!dynamic_cast<const Expected*>(&instance)) {
        PRINT_THROW(IllegalStateException,
                    "%s aufgerufen. Instanz ist jedoch kein statisches Feld. "
                    "TemplateId=\"%s\", Instanz-ID=\"%s\" - Abbruch",
                    strategy, templateId, instance.getId());
    }
}

// Being noreturn, it lets select end in a call to it without returning a value.
[[noreturn]] void rejectEvaluationType(std::uint32_t type) {
    PRINT_THROW(IllegalArgumentException, "Nicht unterstuetzte Evaluation-Typ: %u", type);
}

}  // namespace

InstancePtr FormatTemplateSelectStrategyStaticContent::select(FormatTemplateContext& /*context*/,
                                                              const Group* /*parent*/) const {
    if (!checkId(*getAssociatedTemplate())) {
        return nullptr;
    }
    return makeIntrusive<FormatTemplateInstanceStatic>(getTemplateId(), getAssociatedTemplate());
}

void FormatTemplateSelectStrategyStaticContent::evaluate(FormatTemplateContext& /*context*/, Instance& instance,
                                                         FormatTemplateEvaluationStrategy& evaluation) const {
    requireType<FormatTemplateInstanceStatic>(instance, "Statische-Select-Strategie", getTemplateId());
    evaluation.evaluateInstance(instance);
}

InstancePtr FormatTemplateSelectStrategyStaticContentIndexed::select(FormatTemplateContext& context,
                                                                     const Group* /*parent*/) const {
    if (!checkId(*getAssociatedTemplate())) {
        return nullptr;
    }
    const auto* content = dynamic_cast<const FormatTemplateStaticContentIndexed*>(getAssociatedTemplate());
    if (!content) {
        PRINT_ERROR("Template mit ID=%s ist kein statisch indexiertes Template - wird ignoriert", getTemplateId());
        return nullptr;
    }
    _index_key_t key;
    BaseIntrusivePtr<SimplyTypedMap> variables;
    // The order of the tests matters: the feature must be there before its name is read, and the
    // key is usable only once getIndex has succeeded. An index that is not on the stack, or a
    // value without variables, gives null without a log entry, unlike the wrong template class
    // above.
    if (!feature_ || !context.getIndexStack().getIndex(feature_->getName(), key) ||
        !content->getIndexedVariableAssignments(key, variables)) {
        return nullptr;
    }
    // The instance carries the variables of this one index value, so it must not be reused for
    // another value.
    return makeIntrusive<FormatTemplateInstanceStaticIndexed>(getTemplateId(), content, variables);
}

void FormatTemplateSelectStrategyStaticContentIndexed::evaluate(FormatTemplateContext& /*context*/, Instance& instance,
                                                                FormatTemplateEvaluationStrategy& evaluation) const {
    requireType<FormatTemplateInstanceStaticIndexed>(instance, "Statische-Indexierte-Select-Strategie",
                                                     getTemplateId());
    evaluation.evaluateInstance(instance);
}

InstancePtr FormatTemplateSelectStrategyGeneric::select(FormatTemplateContext& /*context*/,
                                                        const Group* /*parent*/) const {
    // Both cases use the strategy's own instanceId_, not the template's id. A number outside the
    // enum, say 3, matches neither case and runs on into the exception below.
    switch (evaluationType_) {
        case AS_LEAF:
            return makeIntrusive<FormatTemplateInstanceGeneric>(instanceType_, instanceId_, getAssociatedTemplate());
        case AS_GROUP:
            return makeIntrusive<FormatTemplateInstanceMap>(instanceId_, getAssociatedTemplate());
    }
    rejectEvaluationType(evaluationType_);
}

void FormatTemplateSelectStrategyGeneric::evaluate(FormatTemplateContext& context, Instance& instance,
                                                   FormatTemplateEvaluationStrategy& evaluation) const {
    // A leaf is passed on without a check of its class. The number is tested before the instance,
    // so 3 throws whatever the instance is, while a non-group under AS_GROUP is only logged and
    // skipped.
    if (evaluationType_ == AS_LEAF) {
        evaluation.evaluateInstance(instance);
    } else if (evaluationType_ != AS_GROUP) {
        rejectEvaluationType(evaluationType_);
    } else if (auto* group = instance.asGroup()) {
        evaluation.evaluateGroupInstance(context, *group);
    } else {
        PRINT_ERROR("Instanze mit ID=%s ist keine generische Instanz- wird ignoriert", getTemplateId());
    }
}

}  // namespace vemo::print::formatting::templates::indexed
