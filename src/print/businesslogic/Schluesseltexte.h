// The texts that a printout shows in place of the keys of legal forms and denominations.
#pragma once

#include <cstdint>
#include <string_view>

#include "host/vemoutil/Latin9.h"

namespace vemo::print::businesslogic {

inline constexpr std::string_view SCHLUESSEL_UNBEKANNT = "Schlüssel unbekannt"_latin9;

/// The key of a denomination that has no text of its own: the taxpayer names it in a second field.
inline constexpr std::string_view RELIGION_SONSTIGE = "10";

/// SCHLUESSEL_UNBEKANNT for a number that is no key.
std::string_view getRechtsformText(std::int32_t schluessel);

/// SCHLUESSEL_UNBEKANNT unless the value is exactly a key, two digits, that existed in the assessment year.
std::string_view getReligionText(std::string_view wert, std::int32_t jahr);

/// The id of the field that names the denomination for a religion-key field; empty for every other field.
std::string_view getFreieReligionFeld(std::string_view feldkennung);

inline bool istReligionFeld(std::string_view feldkennung) {
    return !getFreieReligionFeld(feldkennung).empty();
}

}  // namespace vemo::print::businesslogic
