#include "host/ruduzaziz/SteuerFallId.h"

#include "host/vemoutil/FormattedString.h"
#include "host/vemoutil/StringUtil.h"

using namespace vemo::util;

namespace {

template <class T>
int order(const T& a, const T& b) {
    return a < b ? -1 : a == b ? 0 : 1;
}

std::string_view orNa(std::string_view text) {
    return text.empty() ? "na" : text;
}

}  // namespace

Unterfallart::Unterfallart(std::int32_t code) : code_(code), name_(int2String(code)) {}

Unterfallart::Unterfallart(std::string_view name) : code_(isNumeric(name) ? string2Int(name) : NO_CODE), name_(name) {}

int Unterfallart::compare(const Unterfallart& a, const Unterfallart& b) {
    if (a.code_ != NO_CODE && b.code_ != NO_CODE) {
        return order(a.code_, b.code_);
    }
    return order(vemo::util::tolower(a.name_), vemo::util::tolower(b.name_));
}

Veranlagungszeitraum Veranlagungszeitraum::ofJahr(std::int32_t jahr) {
    return {.art = KALENDERJAHR, .jahr = jahr, .text = int2String(jahr)};
}

Veranlagungszeitraum Veranlagungszeitraum::ofQuartal(std::int32_t jahr, std::int32_t quartal) {
    return {.art = QUARTAL, .jahr = jahr, .quartal = quartal, .text = int2String(jahr)};
}

Veranlagungszeitraum Veranlagungszeitraum::ofMonat(std::int32_t jahr, std::int32_t monat) {
    return {.art = MONAT, .jahr = jahr, .monat = monat, .text = int2String(jahr)};
}

Veranlagungszeitraum Veranlagungszeitraum::ofTag(std::int32_t jahr, std::int32_t monat, std::int32_t tag) {
    return {.art = TAG, .jahr = jahr, .monat = monat, .tag = tag, .text = int2String(jahr)};
}

bool Veranlagungszeitraum::matches(const Veranlagungszeitraum& other) const {
    return jahr == other.jahr && quartal == other.quartal && monat == other.monat && tag >= other.tag;
}

VEmOString SteuerFallId::toString() const {
    return formatString("SteuerFallId: stnr=%ssid1=%s sid2= %s ua=%s vz=%s", orNa(stnr_), orNa(sid1_), orNa(sid2_),
                        ua_.getName(), vz_.text);
}

bool SteuerFallId::operator==(const SteuerFallId& other) const {
    return stnr_ == other.stnr_ && ua_ == other.ua_ && vz_.matches(other.vz_);
}
