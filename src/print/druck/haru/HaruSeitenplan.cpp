#include "print/druck/haru/HaruSeitenplan.h"

#include <algorithm>
#include <limits>

#include <hpdf_consts.h>

namespace vemo::print::druck::haru {
namespace {

constexpr std::int32_t OFFEN = std::numeric_limits<std::int32_t>::max();

bool haeltFlussFern(const HaruElement* element) {
    const DruckPosInfo& position = element->getPosInfo();
    return !position.isWasserzeichen() && (position.isAbsolut() || position.isRelativ());
}

}  // namespace

HaruSeitenplan::Seiten HaruSeitenplan::seitenVon(const DruckPosInfo& position, std::int32_t seitenGesamt) {
    const auto vonVorn = [seitenGesamt](std::int32_t seite) { return seite < 0 ? seite + seitenGesamt + 1 : seite; };
    const std::int32_t von = position.getVon();
    const std::int32_t bis = position.getBis();
    if (von > 0 && bis == DruckPosInfoSeite::LETZTE) {
        return {von, OFFEN};
    }
    return {vonVorn(von), vonVorn(bis)};
}

HaruBereich HaruSeitenplan::platzAuf(const HaruElement& element, const HaruSeite& seite) {
    const DruckPosInfo& position = element.getPosInfo();
    HaruBereich platz = position.isAbsolut() ? seite.blatt : seite.inhalt.bereich();
    platz.x += punkte(position.getX(), platz.breite);
    platz.y += punkte(position.getY(), platz.hoehe);
    return platz;
}

HaruSeitenplan::HaruSeitenplan(const HaruSeite& neu, std::span<HaruElement* const> feste, std::int32_t seitenGesamt)
    : neu_(neu), seitenGesamt_(seitenGesamt) {
    neu_.seitenGesamt = seitenGesamt;
    std::ranges::copy_if(feste, std::back_inserter(feste_), haeltFlussFern);
    for (const HaruElement* element : feste_) {
        const Seiten seiten = seitenVon(element->getPosInfo(), seitenGesamt);
        letzteBenannte_ = std::max({letzteBenannte_, seiten.von, seiten.bis == OFFEN ? 0 : seiten.bis});
    }
    letzteBenannte_ = std::min<std::int32_t>(letzteBenannte_, HPDF_LIMIT_MAX_ARRAY);
}

const HaruSeite& HaruSeitenplan::seite(std::int32_t nummer) {
    const auto [eintrag, neu] = seiten_.try_emplace(nummer, neu_);
    HaruSeite& seite = eintrag->second;
    if (neu) {
        seite.nummer = nummer;
        for (HaruElement* element : feste_) {
            if (seitenVon(element->getPosInfo(), seitenGesamt_).enthaelt(nummer)) {
                seite.belege(element->bereich(seite, platzAuf(*element, seite)));
            }
        }
    }
    return seite;
}

std::int32_t HaruSeitenplan::naechsteMitPlatz(std::int32_t nummer) {
    for (std::int32_t kandidat = nummer; kandidat <= std::max(nummer, letzteBenannte_ + 1); ++kandidat) {
        if (!seite(kandidat).frei.leer()) {
            return kandidat;
        }
    }
    return 0;
}

}  // namespace vemo::print::druck::haru
