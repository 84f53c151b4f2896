/*
 * Interprets the page range of an element, where 0 as the start means that it flows, and negative
 * numbers count from the last page. Nothing is stored: each answer is derived from the element's
 * position when asked.
 */
#include "print/druck/haru/HaruSeitenbereich.h"

#include <algorithm>

namespace vemo::print::druck::haru {

HaruSeitenbereich::Seiten HaruSeitenbereich::seiten(std::int32_t seitenGesamt) const {
    // With 5 pages, -1 becomes 5 and -5 becomes 1, while -6 becomes 0, which enthaelt() takes for
    // no page.
    const auto vonVorn = [seitenGesamt](std::int32_t seite) { return seite < 0 ? seite + seitenGesamt + 1 : seite; };
    const std::int32_t von = position().getVon();
    const std::int32_t bis = position().getBis();
    // Left open instead of ending at the given count, so that the range holds for a longer
    // document too.
    if (von > 0 && bis == DruckPosInfoSeite::LETZTE) {
        return {von, Seiten::OFFEN};
    }
    return {vonVorn(von), vonVorn(bis)};
}

HaruSeitenbereich::Seiten HaruSeitenbereich::moeglicheSeiten(std::int32_t seitenGesamt) const {
    // A start counted from the end may fall on any page, so it becomes 1; a range from 3 to -2
    // begins at 3.
    return zaehltVomEnde() ? Seiten{std::max(position().getVon(), 1), Seiten::OFFEN} : seiten(seitenGesamt);
}

bool HaruSeitenbereich::zaehltVomEnde() const {
    const std::int32_t bis = position().getBis();
    return position().getVon() < 0 || (bis < 0 && bis != DruckPosInfoSeite::LETZTE);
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
        // An element in the flow has no range to judge, so its text alone decides.
        return element_.hatSeitenText();
    }
    return haeltFlussFern() && brauchtSeitenzahl();
}

std::int32_t HaruSeitenbereich::benannteSeiten() const {
    const std::int32_t von = position().getVon();
    const std::int32_t bis = position().getBis();
    // A range from -3 to 5 names page 5; one from 7 to 5 is empty and names none.
    return !imFluss() && bis > 0 && (von < 0 || von <= bis) ? bis : 0;
}

bool HaruSeitenbereich::stehtAufDerLetzten() const {
    return position().getVon() < 0 && position().getBis() == DruckPosInfoSeite::LETZTE;
}

}  // namespace vemo::print::druck::haru
