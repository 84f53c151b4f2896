// Whether the printout is meant for the tax office. The two conditions are not each other's opposite: on the server
// neither holds, and where the preparation has left something unknown both may hold, or neither.
#pragma once

#include "print/businesslogic/est/expressions/Basic_Bedingung.h"

/// A live print of a case that has to be signed by hand, and any print in an unknown running mode.
class Bedingung_fuerFABestimmt final : public Basic_Bedingung {
public:
    static BaseIntrusivePtr<Bedingung_fuerFABestimmt> allocate(ObjectFactory* factory) {
        return factory->create<Bedingung_fuerFABestimmt>("Bedingung_fuerFABestimmt");
    }
    bool evaluate(FormatState* state, const Parameters* extra) override;
};
using AllocatorBedingung_fuerFABestimmt = Allocator<Bedingung_fuerFABestimmt>;

/// A print that is not live, or of a case that is signed electronically.
class Bedingung_nichtFuerFABestimmt final : public Basic_Bedingung {
public:
    static BaseIntrusivePtr<Bedingung_nichtFuerFABestimmt> allocate(ObjectFactory* factory) {
        return factory->create<Bedingung_nichtFuerFABestimmt>("Bedingung_nichtFuerFABestimmt");
    }
    bool evaluate(FormatState* state, const Parameters* extra) override;
};
using AllocatorBedingung_nichtFuerFABestimmt = Allocator<Bedingung_nichtFuerFABestimmt>;
