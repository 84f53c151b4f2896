#pragma once

#include "print/formatting/finder/FormatConditionalAssignmentPredicate.h"
#include "print/util/ObjectFactory.h"

namespace vemo::print::formatting::finder::expressions {

/// Holds once: it sets the variable "sperrVariable" and does not hold again while that exists. "sperrBereich" says
/// where: GLOBAL (the default) in the root context, LOKAL in the current one, VATER in its parent.
class Bedingung_einmaligWahr final : public FormatConditionalAssignmentPredicate {
public:
    static BaseIntrusivePtr<Bedingung_einmaligWahr> allocate(ObjectFactory* factory) {
        return factory->create<Bedingung_einmaligWahr>("Bedingung_einmaligWahr");
    }

    bool evaluate(FormatState* state, const Parameters* extra) override;

private:
    VEmOString getScopeName() const;
};

using AllocatorBedingung_einmaligWahr = Allocator<Bedingung_einmaligWahr>;

}  // namespace vemo::print::formatting::finder::expressions
