#pragma once

#include "print/formatting/finder/FormatConditionalAssignmentPredicate.h"
#include "print/util/ObjectFactory.h"

class StringFormatMap;

namespace vemo::print::formatting::finder::expressions {

/// Compares the whole numbers "wert1" and "wert2" by "operation": GROESSER, KLEINER, GLEICH or UNGLEICH. The operands
/// may refer to text variables of the current context. With an unusable attribute the condition does not hold.
class Bedingung_arithmetisch final : public FormatConditionalAssignmentPredicate {
public:
    static BaseIntrusivePtr<Bedingung_arithmetisch> allocate(ObjectFactory* factory) {
        return factory->create<Bedingung_arithmetisch>("Bedingung_arithmetisch");
    }

    bool evaluate(FormatState* state, const Parameters* extra) override;

private:
    bool compare(const StringFormatMap& variables) const;
    bool getIntValue(std::string_view name, std::int64_t& value, const StringFormatMap& variables) const;
};

using AllocatorBedingung_arithmetisch = Allocator<Bedingung_arithmetisch>;

}  // namespace vemo::print::formatting::finder::expressions
