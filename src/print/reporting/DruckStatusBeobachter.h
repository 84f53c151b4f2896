// What a host implements to learn how far a print request has come.
#pragma once

#include <cstdint>

#include "host/vemoutil/VEmOString.h"

class DruckStatusBeobachter {
public:
    enum druckphase_t : std::int32_t {
        PHASE_DATEN_LESEN = 1,
        PHASE_INITIALISIERUNG = 2,
        PHASE_AUSGABE = 3,
        PHASE_ABGESCHLOSSEN = 4,
    };

    virtual ~DruckStatusBeobachter() = default;

    /// An exception thrown here is logged and does not end the request.
    virtual void druckStatusGeaendert(druckphase_t phase, VEmOString beschreibung, std::int16_t prozentFertig) = 0;
};
