#pragma once

#include "print/formatting/finder/FormatConditionalAssignmentPredicate.h"
#include "print/util/ObjectFactory.h"

namespace vemo::print::formatting::finder::expressions {

/// Holds when the current context has the variable "varname", of whatever kind and value.
class Bedingung_istGesetzt final : public FormatConditionalAssignmentPredicate {
public:
    static constexpr std::string_view XML_ATTRIBUTE_variable = "varname";

    static BaseIntrusivePtr<Bedingung_istGesetzt> allocate(ObjectFactory* factory) {
        return factory->create<Bedingung_istGesetzt>("Bedingung_istGesetzt");
    }

    bool evaluate(FormatState* state, const Parameters* extra) override;
};

using AllocatorBedingung_istGesetzt = Allocator<Bedingung_istGesetzt>;

}  // namespace vemo::print::formatting::finder::expressions
