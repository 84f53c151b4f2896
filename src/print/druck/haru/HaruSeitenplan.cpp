/*
 * Works out which part of each page the fixed elements leave to the flow, and whether drawn
 * content collides with them. The constructor picks the elements that the flow avoids and collects
 * the pages at which their set changes. eintrag() builds a page on first request by drawing them
 * on an ink recorder, and keeps its free area and sorted blots for festeUnter() and pruefe(). With
 * `jedeZahl_` set, elements counted from the end are placed on every page that some page count
 * could give them.
 */
#include "print/druck/haru/HaruSeitenplan.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <span>
#include <vector>

#include <hpdf_consts.h>

#include "print/druck/haru/HaruLeinwand.h"
#include "print/druck/haru/HaruSeitenbereich.h"

namespace vemo::print::druck::haru {
namespace {

constexpr float TOLERANZ = HaruBereich::TOLERANZ;

/// The edges of the area that blots lie in, each as the blots give it, so that a test against it meets no blot that
/// a test against the blots would not meet.
struct Kanten {
    float links;
    float oben;
    float rechts;
    float unten;

    // Needs at least one blot, as the edges start from the first.
    explicit Kanten(std::span<const HaruBereich> flecken)
        : links(flecken.front().x),
          oben(flecken.front().y),
          rechts(flecken.front().rechts()),
          unten(flecken.front().unten()) {
        for (const HaruBereich& fleck : flecken) {
            links = std::min(links, fleck.x);
            oben = std::min(oben, fleck.y);
            rechts = std::max(rechts, fleck.rechts());
            unten = std::max(unten, fleck.unten());
        }
    }

    /// True for one of the blots at least where HaruBereich::ueberschneidet is true for any.
    bool koennteTreffen(const HaruBereich& fest) const {
        return HaruBereich::ueberschneiden(links, oben, rechts, unten, fest);
    }
};

}  // namespace

// Percentages refer to the area that the element is placed from: 10 percent in a content area at x
// 50 with width 500 gives x 100. Only the corner moves; width and height stay those of the whole
// area.
HaruBereich HaruSeitenplan::platzAuf(const HaruElement& element, const HaruSeite& seite) {
    const DruckPosInfo& position = element.getPosInfo();
    HaruBereich platz = position.isAbsolut() ? seite.blatt : seite.inhalt.bereich();
    platz.x += punkte(position.getX(), platz.breite);
    platz.y += punkte(position.getY(), platz.hoehe);
    return platz;
}

HaruSeitenplan::HaruSeitenplan(const HaruSeite& neu, std::span<HaruElement* const> feste, std::int32_t seitenGesamt,
                               bool jedeZahl)
    : neu_(neu), seitenGesamt_(seitenGesamt), jedeZahl_(jedeZahl) {
    neu_.seitenGesamt = seitenGesamt;
    std::ranges::copy_if(feste, std::back_inserter(feste_),
                         [](const HaruElement* element) { return HaruSeitenbereich(*element).haeltFlussFern(); });
    for (const HaruElement* element : feste_) {
        const HaruSeitenbereich::Seiten seiten = seitenVon(*element);
        hatUngewisse_ = hatUngewisse_ || (jedeZahl_ && HaruSeitenbereich(*element).zaehltVomEnde());
        // Beyond this page the set of fixed elements no longer changes. An open range counts with
        // its start only.
        letzteBenannte_ = std::max({letzteBenannte_, seiten.von, seiten.offen() ? 0 : seiten.bis});
        if (seiten.von >= 1 && seiten.von <= seiten.bis) {
            wechsel_.push_back(seiten.von);
            // The page after the range is where the element is gone: 2 to 4 yields 2 and 5. An
            // open range has no such page, and adding 1 to its end would overflow; its start is
            // entered twice, which does no harm.
            wechsel_.push_back(seiten.offen() ? seiten.von : seiten.bis + 1);
        }
    }
    std::ranges::sort(wechsel_);
    // No PDF can have more pages, so the search in naechsteMitPlatz() stays bounded even if a
    // range names a huge number.
    letzteBenannte_ = std::min<std::int32_t>(letzteBenannte_, HPDF_LIMIT_MAX_ARRAY);
}

HaruSeitenbereich::Seiten HaruSeitenplan::seitenVon(const HaruElement& element) const {
    const HaruSeitenbereich bereich(element);
    return jedeZahl_ ? bereich.moeglicheSeiten(seitenGesamt_) : bereich.seiten(seitenGesamt_);
}

const HaruSeitenplan::Eintrag& HaruSeitenplan::eintrag(std::int32_t nummer) const {
    // The fixed elements of a page are drawn only when its entry is new; later calls return the
    // stored result.
    const auto [eintrag, neu] = seiten_.try_emplace(nummer, Eintrag{neu_, {}});
    Eintrag& ergebnis = eintrag->second;
    if (neu) {
        HaruSeite& seite = ergebnis.seite;
        seite.nummer = nummer;
        HaruTinte tinte;
        std::vector<HaruBereich> belegte;
        for (std::size_t stelle = 0; stelle < feste_.size(); ++stelle) {
            HaruElement* element = feste_[stelle];
            if (seitenVon(*element).enthaelt(nummer)) {
                tinte.clear();
                // The element sees the free area as the earlier ones have left it, so their order
                // matters. Only the temporary copy of the page points at the local recorder, not
                // the stored page.
                HaruBereich belegt = element->zeichne(seite.mit(tinte), platzAuf(*element, seite));
                if (!tinte.leer()) {
                    // Ink may reach beyond the area that the element reports, and the flow has to
                    // avoid both.
                    belegt.vereinige(tinte.umriss());
                    // With 5 pages, a range from -2 to -2 is possible on every page but certain
                    // only on page 4; elsewhere its blots are marked as uncertain.
                    const bool gewiss =
                        !jedeZahl_ || HaruSeitenbereich(*element).seiten(seitenGesamt_).enthaelt(nummer);
                    for (const HaruBereich& fleck : tinte.flecken()) {
                        ergebnis.flecken.push_back({fleck, stelle, !gewiss, 0});
                    }
                }
                belegte.push_back(belegt);
                seite.belege(belegt);
            }
        }
        // pruefe() relies on this order by top edge to stop early.
        std::ranges::stable_sort(ergebnis.flecken, {}, [](const Eintrag::Fleck& fest) { return fest.bereich.y; });
        float tiefster = std::numeric_limits<float>::lowest();
        for (Eintrag::Fleck& fest : ergebnis.flecken) {
            // The lowest foot so far: feet at 30, 80 and 50 give 30, 80 and 80. These values never
            // fall, which the binary search in pruefe() needs.
            tiefster = std::max(tiefster, fest.bereich.unten());
            fest.tiefsterFuss = tiefster;
        }
        if (seite.frei.leer()) {
            // An area across the centre leaves the part of the page that its centre decides; a larger one taken after
            // it may then take all that is left, while the other part is free. The larger areas decide first then.
            std::ranges::stable_sort(belegte, std::ranges::greater{},
                                     [](const HaruBereich& belegt) { return belegt.breite * belegt.hoehe; });
            const HaruSeite::Grenzen vorher = seite.frei;
            // Starts again from the untouched free area. Say 0 to 100 is free, and full-width
            // areas cover 48 to 54 and then 0 to 48: the first leaves 0 to 48, which the second
            // takes whole. Larger first, 48 to 100 remains and then 54 to 100.
            seite.frei = neu_.frei;
            for (const HaruBereich& belegt : belegte) {
                seite.belege(belegt);
            }
            if (seite.frei.leer()) {
                // If this order leaves no room either, the result of the first one stands.
                seite.frei = vorher;
            }
        }
    }
    return ergebnis;
}

std::int32_t HaruSeitenplan::naechsteMitPlatz(std::int32_t nummer) const {
    // The page after the last change stands for all later ones, so the search can end there. The
    // given page is tested in any case.
    for (std::int32_t kandidat = nummer; kandidat <= std::max(nummer, letzteBenannte_ + 1); ++kandidat) {
        if (!seite(kandidat).frei.leer()) {
            return kandidat;
        }
    }
    // Page numbers start at 1, so 0 means that there is none.
    return 0;
}

std::int32_t HaruSeitenplan::ersteDieHaelt(std::int32_t nummer, float hoehe) const {
    // Between two pages on which the fixed elements change, every page is like the first of them.
    const auto haelt = [&](std::int32_t kandidat) { return hoehe <= seite(kandidat).frei.bereich().hoehe; };
    if (haelt(nummer)) {
        return nummer;
    }
    // Only pages after `nummer` at which the set changes are tried. Duplicates in the list merely
    // repeat a test on a stored page.
    for (auto kandidat = std::ranges::upper_bound(wechsel_, nummer); kandidat != wechsel_.end(); ++kandidat) {
        if (*kandidat <= HPDF_LIMIT_MAX_ARRAY && haelt(*kandidat)) {
            return *kandidat;
        }
    }
    return 0;
}

std::vector<const HaruElement*> HaruSeitenplan::festeUnter(std::int32_t nummer,
                                                           std::span<const HaruBereich> flecken) const {
    std::vector<std::size_t> getroffen;
    for (const Eintrag::Fleck& fest : eintrag(nummer).flecken) {
        if (std::ranges::any_of(flecken,
                                [&](const HaruBereich& fleck) { return fleck.ueberschneidet(fest.bereich); })) {
            getroffen.push_back(fest.stelle);
        }
    }
    // Several blots of one element give the same index. Sorting brings them together for unique()
    // and restores the order in which the elements were given.
    std::ranges::sort(getroffen);
    const auto [ende, _] = std::ranges::unique(getroffen);
    std::vector<const HaruElement*> feste;
    std::transform(getroffen.begin(), ende, std::back_inserter(feste),
                   [&](std::size_t stelle) { return feste_[stelle]; });
    return feste;
}

// Tests the places against the sheet and the allowed area, but the ink against the fixed blots.
// Leaving the sheet ends the test at once, while a breach of the allowed area is only noted, so
// that a later place off the sheet still takes precedence.
HaruBefund HaruSeitenplan::pruefe(std::int32_t nummer, const HaruTinte& tinte, const HaruSeite::Grenzen& erlaubt,
                                  bool nurGewisse) const {
    using enum HaruBefund::Art;
    const Eintrag& auf = eintrag(nummer);
    const HaruBereich& blatt = auf.seite.blatt;
    HaruBefund befund;
    for (const HaruBereich& ort : tinte.orte()) {
        if (ort.y < blatt.y - TOLERANZ) {
            return {UEBER_OBEN};
        }
        if (ort.unten() > blatt.unten() + TOLERANZ) {
            return {UEBER_UNTEN};
        }
        if (ort.x < blatt.x - TOLERANZ || ort.rechts() > blatt.rechts() + TOLERANZ) {
            return {UEBER_SEITE};
        }
        if (ort.x < erlaubt.links - TOLERANZ || ort.rechts() > erlaubt.rechts + TOLERANZ ||
            ort.y < erlaubt.oben - TOLERANZ || ort.unten() > erlaubt.unten + TOLERANZ) {
            befund.art = UEBERDECKT;
            befund.imRand = true;
        }
    }
    // Kanten below needs at least one blot.
    if (tinte.leer()) {
        return befund;
    }
    // By their tops, the fixed blots before `anfang` end, as all before them do, at the element's top or above it, and
    // those from the first that begins at its foot lie below it: neither can meet its ink.
    const Kanten umriss(tinte.flecken());
    // With stored feet of 30, 80 and 80, an element whose top is at 60 starts at the second blot.
    const auto anfang = std::ranges::partition_point(
        auf.flecken, [&](const Eintrag::Fleck& fest) { return fest.tiefsterFuss <= umriss.oben; });
    for (auto fest = anfang; fest != auf.flecken.end() && fest->bereich.y < umriss.unten; ++fest) {
        // The cheap test against the common outline spares most comparisons of single blots; a hit
        // there still has to be confirmed, since the outline also covers gaps between them.
        if ((nurGewisse && fest->ungewiss) || !umriss.koennteTreffen(fest->bereich)) {
            continue;
        }
        if (std::ranges::any_of(tinte.flecken(),
                                [&](const HaruBereich& fleck) { return fleck.ueberschneidet(fest->bereich); })) {
            befund.art = UEBERDECKT;
            // Keeps the lowest foot among all fixed blots that are hit, not just the first, so
            // that a place below it is clear of each of them.
            befund.unterDemFesten = std::max(befund.unterDemFesten, fest->bereich.unten());
        }
    }
    return befund;
}

}  // namespace vemo::print::druck::haru
