// The party that transmitted a tax case.
#pragma once

#include "host/vemoutil/VEmOString.h"

struct DatenLieferant {
    VEmOString name{};
    VEmOString strasseMitHausNr{};
    VEmOString plz{};
    VEmOString ort{};
    VEmOString email{};
    VEmOString telefonnr{};
};
