#pragma once

#include "print/formatting/finder/FormatConditionalAssignmentPredicate.h"
#include "print/util/ObjectFactory.h"

namespace vemo::print::formatting::finder::expressions {

/// Always holds: as the last alternative it is the default.
class Bedingung_istWahr final : public FormatConditionalAssignmentPredicate {
public:
    static BaseIntrusivePtr<Bedingung_istWahr> allocate(ObjectFactory* factory) {
        return factory->create<Bedingung_istWahr>("Bedingung_istWahr");
    }

    bool evaluate(FormatState* /*state*/, const Parameters* /*extra*/) override { return true; }
};

using AllocatorBedingung_istWahr = Allocator<Bedingung_istWahr>;

}  // namespace vemo::print::formatting::finder::expressions
