#include "print/druck/haru/HaruSeitenbereich.h"

#include <algorithm>
#include <limits>

namespace vemo::print::druck::haru {
namespace {

constexpr std::int32_t OFFEN = std::numeric_limits<std::int32_t>::max();

}  // namespace

HaruSeitenbereich::Seiten HaruSeitenbereich::seiten(std::int32_t seitenGesamt) const {
    const auto vonVorn = [seitenGesamt](std::int32_t seite) { return seite < 0 ? seite + seitenGesamt + 1 : seite; };
    const std::int32_t von = position().getVon();
    const std::int32_t bis = position().getBis();
    if (von > 0 && bis == DruckPosInfoSeite::LETZTE) {
        return {von, OFFEN};
    }
    return {vonVorn(von), vonVorn(bis)};
}

HaruSeitenbereich::Seiten HaruSeitenbereich::moeglicheSeiten(std::int32_t seitenGesamt) const {
    const std::int32_t von = position().getVon();
    const std::int32_t bis = position().getBis();
    if (von < 0 || (bis < 0 && bis != DruckPosInfoSeite::LETZTE)) {
        return {std::max(von, 1), OFFEN};
    }
    return seiten(seitenGesamt);
}

bool HaruSeitenbereich::haeltFlussFern() const {
    return !imFluss() && !position().isWasserzeichen() && (position().isAbsolut() || position().isRelativ());
}

bool HaruSeitenbereich::brauchtSeitenzahl() const {
    const bool endeBekannt = position().getBis() > 0 || position().getBis() == DruckPosInfoSeite::LETZTE;
    return position().getVon() < 0 || !endeBekannt || element_.hatSeitenText();
}

bool HaruSeitenbereich::zaehltSeiten() const {
    if (imFluss()) {
        return element_.hatSeitenText();
    }
    return haeltFlussFern() && brauchtSeitenzahl();
}

std::int32_t HaruSeitenbereich::benannteSeiten() const {
    const std::int32_t von = position().getVon();
    const std::int32_t bis = position().getBis();
    return !imFluss() && bis > 0 && (von < 0 || von <= bis) ? bis : 0;
}

bool HaruSeitenbereich::stehtAufDerLetzten() const {
    return position().getVon() < 0 && position().getBis() == DruckPosInfoSeite::LETZTE;
}

}  // namespace vemo::print::druck::haru
