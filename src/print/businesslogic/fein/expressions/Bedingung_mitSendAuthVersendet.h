#pragma once

#include "print/businesslogic/est/expressions/Basic_Bedingung.h"

/// Holds when the preparation has exported that the case was transmitted, and signed electronically.
class Bedingung_mitSendAuthVersendet final : public Basic_Bedingung {
public:
    static BaseIntrusivePtr<Bedingung_mitSendAuthVersendet> allocate(ObjectFactory* factory) {
        return factory->create<Bedingung_mitSendAuthVersendet>("Bedingung_mitSendAuthVersendet");
    }
    bool evaluate(FormatState* state, const Parameters* extra) override;
};
using AllocatorBedingung_mitSendAuthVersendet = Allocator<Bedingung_mitSendAuthVersendet>;
