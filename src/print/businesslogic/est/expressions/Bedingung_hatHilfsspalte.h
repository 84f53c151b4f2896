#pragma once

#include "print/businesslogic/est/expressions/Basic_Bedingung.h"

namespace vemo::print::businesslogic::est::expressions {

/// Holds in a "mehrfachangabe" in which KStGenericIteratorAttendant has found an auxiliary column.
class Bedingung_hatHilfsspalte final : public Basic_Bedingung {
public:
    static BaseIntrusivePtr<Bedingung_hatHilfsspalte> allocate(ObjectFactory* factory) {
        return factory->create<Bedingung_hatHilfsspalte>("Bedingung_hatHilfsspalte");
    }
    bool evaluate(FormatState* state, const Parameters* extra) override;
};
using AllocatorBedingung_hatHilfsspalte = Allocator<Bedingung_hatHilfsspalte>;

}  // namespace vemo::print::businesslogic::est::expressions
