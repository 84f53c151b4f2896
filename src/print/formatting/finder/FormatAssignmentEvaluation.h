// How one format id turns into a format template. The templates belong to the page description.
#pragma once

#include <memory>
#include <vector>

#include "print/description/xml/XDVorlage.h"
#include "print/formatting/finder/FormatConditionalAssignmentPredicate.h"
#include "print/util/BaseIntrusivePtr.h"

class FormatEngineState;

class FormatAssignmentEvaluation : public BaseObject {
public:
    /// Null when no template applies at this moment of the run.
    virtual const XDVorlage* getFormat(FormatEngineState* state) const = 0;
};

/// <vorlage>: always the same template.
class FormatStaticAssignmentEvaluation final : public FormatAssignmentEvaluation {
public:
    explicit FormatStaticAssignmentEvaluation(const XDVorlage* format) : format_(format) {}

    const XDVorlage* getFormat(FormatEngineState* /*state*/) const override { return format_; }

private:
    const XDVorlage* format_;
};

/// <bedingtevorlage>: the template of the first alternative whose condition holds; one without an id of its own has
/// that of the <bedingtevorlage>. Conditions may have side effects,
/// so they are asked anew each time, and none after the first that holds.
class FormatConditionalAssignmentEvaluation final : public FormatAssignmentEvaluation {
public:
    using Predicate = vemo::print::formatting::finder::FormatConditionalAssignmentPredicate;

    /// The format is kept, so that what prints it knows it by the id of the conditional template.
    void addConditionalAssignment(BaseIntrusivePtr<Predicate> predicate, std::unique_ptr<const XDVorlage> format) {
        alternatives_.push_back({std::move(predicate), std::move(format)});
    }

    const XDVorlage* getFormat(FormatEngineState* state) const override;

private:
    struct Alternative {
        BaseIntrusivePtr<Predicate> predicate;
        std::unique_ptr<const XDVorlage> format;
    };

    std::vector<Alternative> alternatives_;
};

/// The evaluation for a <vorlage> or <bedingtevorlage>; null, with the reason logged, for an unusable element.
/// An alternative that is incomplete or names no condition class is logged and left out.
BaseIntrusivePtr<FormatAssignmentEvaluation> createFormatAssignmentEvalFor(const XDVorlage& element);
