#pragma once

#include "print/formatting/finder/FormatConditionalAssignmentPredicate.h"
#include "print/util/ObjectFactory.h"

class FormatStateVariables;

namespace vemo::print::formatting::finder::expressions {

/// Holds when the text variable "varname" of the current context is exactly "varstringwert". With negiert="ja" it holds
/// in all other cases, also when the variable or an attribute is missing.
class Bedingung_variablenWert final : public FormatConditionalAssignmentPredicate {
public:
    static BaseIntrusivePtr<Bedingung_variablenWert> allocate(ObjectFactory* factory) {
        return factory->create<Bedingung_variablenWert>("Bedingung_variablenWert");
    }

    bool evaluate(FormatState* state, const Parameters* extra) override;

private:
    bool hasExpectedValue(const FormatStateVariables& variables) const;
};

using AllocatorBedingung_variablenWert = Allocator<Bedingung_variablenWert>;

}  // namespace vemo::print::formatting::finder::expressions
