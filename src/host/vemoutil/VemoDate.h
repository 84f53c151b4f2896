// A date with a time of day, as a calendar and a clock show them; it knows no time zone.
#pragma once

#include "host/vemoutil/VEmOString.h"

struct VemoDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// Fills in %d, %m, %H, %M and %S with two digits and %Y with four. All else stays as it is.
    VEmOString getFormatted(std::string_view format) const;
};
