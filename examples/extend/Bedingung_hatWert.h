#pragma once

#include "print/businesslogic/est/expressions/Basic_Bedingung.h"

/// Holds when the current field has the value "wert".
class Bedingung_hatWert : public Basic_Bedingung {
public:
    bool evaluate(FormatState* state, const Parameters* /*extra*/) override {
        Field field;
        VEmOString wert;
        return getCurrentField(state, field) && field && getParameter("wert", wert) && field->getWert() == wert;
    }
};
using AllocatorBedingung_hatWert = Allocator<Bedingung_hatWert>;
