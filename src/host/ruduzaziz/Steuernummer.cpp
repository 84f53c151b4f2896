#include "host/ruduzaziz/Steuernummer.h"

#include <algorithm>

#include "host/vemoutil/StringUtil.h"

namespace {

struct StateLayout {
    std::string_view prefix;
    std::string_view layout;  // '#' prints the next digit, '_' skips it, all else stands for itself
};

constexpr StateLayout STATE_LAYOUTS[] = {
    {"10", "_###/_###/#####"},   // Saarland
    {"11", "__##/_###/#####"},   // Berlin
    {"21", "__## _### #####"},   // Schleswig-Holstein
    {"22", "__##/_###/#####"},   // Hamburg
    {"23", "__##/_###/#####"},   // Niedersachsen
    {"24", "__## _### #####"},   // Bremen
    {"26", "0__## _### #####"},  // Hessen
    {"27", "__##/_###/####/#"},  // Rheinland-Pfalz
    {"28", "__##_###/#####"},    // Baden-Württemberg
    {"3", "_###/_###/#####"},    // Brandenburg, Sachsen, Sachsen-Anhalt
    {"4", "_###/_###/#####"},    // Mecklenburg-Vorpommern, Thüringen
    {"5", "_###/_####/####"},    // Nordrhein-Westfalen
    {"9", "_###/_###/#####"},    // Bayern
};

VEmOString printedForm(std::string_view stnr) {
    const auto* state =
        std::ranges::find_if(STATE_LAYOUTS, [&](const StateLayout& each) { return stnr.starts_with(each.prefix); });
    const bool uniform = stnr.size() == STNR_LENGTH && vemo::util::isNumeric(stnr) && stnr[4] == '0';
    if (!uniform || state == std::end(STATE_LAYOUTS)) {
        return VEmOString(stnr);
    }
    VEmOString printed;
    std::size_t next = 0;
    for (const char mark : state->layout) {
        if (mark == '_') {
            ++next;
        } else {
            printed += mark == '#' ? stnr[next++] : mark;
        }
    }
    return printed;
}

}  // namespace

void Format_StNr(std::string_view stnr, char (&printed)[STNR_BUFFER_SIZE]) {
    printed[printedForm(stnr.substr(0, STNR_LENGTH)).copy(printed, STNR_BUFFER_SIZE - 1)] = '\0';
}
