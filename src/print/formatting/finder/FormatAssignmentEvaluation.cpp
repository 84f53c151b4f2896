/*
 * Builds the evaluation object for a template element and, for conditional templates, picks the
 * alternative that applies. createFormatAssignmentEvalFor branches on the tag: a plain template is
 * wrapped directly, a conditional one has each alternative turned into a predicate and a format.
 * Unusable parts are mostly logged and dropped while building, so getFormat later meets complete
 * pairs only.
 */
#include "print/formatting/finder/FormatAssignmentEvaluation.h"

#include "print/description/xml/XDTagId.h"
#include "print/description/xml/XDVorlage.h"
#include "print/formatting/FormatEngineState.h"
#include "print/util/ObjectFactory.h"
#include "print/util/PrintException.h"

namespace {

using Predicate = FormatConditionalAssignmentEvaluation::Predicate;

// The factory can refuse a class name by an IllegalArgumentException or by a null result. Both are
// logged and give null, which makes the caller drop this alternative; other exceptions pass
// through.
BaseIntrusivePtr<Predicate> createPredicate(const XDBedingung& condition) {
    const VEmOString& className = condition.getAuswerten();
    BaseIntrusivePtr<Predicate> predicate;
    try {
        predicate = objectFactory->create<Predicate>(className);
    } catch (const IllegalArgumentException& e) {
        PRINT_ERROR("unable to create predicate class for <bedingung auswertung=\"%s\", Ausnahme: %s", className,
                    e.what());
        return nullptr;
    }
    if (!predicate) {
        PRINT_ERROR("unable to create predicate class for <bedingung auswertung=\"%s\"", className);
        return nullptr;
    }
    // Must come before the first evaluate, since the conditions read their attributes from these
    // parameters.
    predicate->setParameters(condition.getParameters());
    return predicate;
}

// The id is that of the enclosing conditional template. With the id "A", an alternative without an
// id is copied as "A", while one with the id "B" stays "B".
BaseIntrusivePtr<FormatAssignmentEvaluation> createFromAlternatives(const XDAlternativen& alternatives,
                                                                    std::string_view id) {
    PRINT_TRACE("FormatFinder::createFormatAssignmentEvalFor");
    auto evaluation = makeIntrusive<FormatConditionalAssignmentEvaluation>();
    // The order of the alternatives here becomes the order in which getFormat asks them, so it
    // decides which one wins.
    for (const XDAlternative* alternative : alternatives.getChildrenByTagname<XDAlternative>("alternative")) {
        const auto* condition = alternative->getFirstChildByTagname<XDBedingung>("bedingung");
        const auto* format = alternative->getFirstChildByTagname<XDVorlage>("vorlage");
        if (!condition || !format) {
            PRINT_ERROR(
                "incomplete conditional format specification: condition and/or format specification is missing. "
                "Please check pager description section beginning with <alternative>");
        } else if (auto predicate = createPredicate(*condition)) {
            evaluation->addConditionalAssignment(
                std::move(predicate), XDVorlage::copyAs(*format, format->getId().empty() ? id : format->getId()));
        }
    }
    // Not null even if every alternative was dropped; getFormat then finds nothing to ask and
    // returns null.
    return evaluation;
}

// A wrong class behind the tag is an inconsistent state and throws, whereas a missing
// <alternativen> is only logged and gives null.
BaseIntrusivePtr<FormatAssignmentEvaluation> createConditional(const XDVorlage& element) {
    if (!dynamic_cast<const XDBedingteVorlage*>(&element)) {
        PRINT_THROW(IllegalStateException, "Expected an instance of XDBedingteVorlage * for tagwith id=%u",
                    element.getTagId());
    }
    const auto* alternatives = element.getFirstChildByTagname<XDAlternativen>("alternativen");
    if (!alternatives) {
        PRINT_ERROR("Got empty alternative block for bedingtevorlage with id=%s", element.getId());
        return nullptr;
    }
    return createFromAlternatives(*alternatives, element.getId());
}

}  // namespace

const XDVorlage* FormatConditionalAssignmentEvaluation::getFormat(FormatEngineState* state) const {
    PRINT_TRACE("FormatConditionalAssignmentEvaluation::getFormat");
    for (const auto& [predicate, format] : alternatives_) {
        if (predicate->evaluate(state->getFormatState(), nullptr)) {
            // The evaluation owns the format, and its address stays the same from call to call.
            // FormatFinder depends on that when it keys its copies by address.
            return format.get();
        }
    }
    return nullptr;
}

BaseIntrusivePtr<FormatAssignmentEvaluation> createFormatAssignmentEvalFor(const XDVorlage& element) {
    PRINT_TRACE("FormatFinder::createFormatAssignmentEvalFor");
    switch (element.getTagId()) {
        case TAG_VORLAGE:
            // Keeps only the pointer, so the element must outlive the evaluation.
            return makeIntrusive<FormatStaticAssignmentEvaluation>(&element);
        case TAG_BEDINGTEVORLAGE:
            return createConditional(element);
        default:
            PRINT_DEBUG("Unsupported element with tagname=\"%s\" in <vorlagen>", element.getTagname());
            return nullptr;
    }
}
