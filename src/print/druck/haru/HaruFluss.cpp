#include "print/druck/haru/HaruFluss.h"

#include <algorithm>

#include "print/druck/haru/HaruSeitenbereich.h"

namespace vemo::print::druck::haru {
namespace {

constexpr float TOLERANZ = HaruBereich::TOLERANZ;

}  // namespace

std::vector<HaruPlatz> HaruFluss::plane() {
    for (std::size_t index = 0; index < elemente_.size(); ++index) {
        if (HaruSeitenbereich(*elemente_[index]).imFluss()) {
            platziere(index);
        }
    }
    return std::move(plan_);
}

void HaruFluss::wechsle(std::int32_t nummer) {
    const std::int32_t mitPlatz = seiten_.naechsteMitPlatz(nummer);
    // Where no page takes it, the flow takes the content area of this one, over what stands there.
    const std::int32_t ziel = mitPlatz > 0 ? mitPlatz : nummer;
    stand_ = {.nummer = ziel, .seite = &seiten_.seite(ziel), .ganzerInhalt = mitPlatz == 0};
}

void HaruFluss::platziere(std::size_t index) {
    if (!stand_.seite) {
        wechsle(1);
    }
    HaruElement& element = *elemente_[index];
    const DruckPosInfo& position = element.getPosInfo();
    const DruckPosZwangsbedingung& bedingung = position.getBedingung();
    HaruPlatz platz;
    platz.index = index;
    platz.vorher = stand_.nummer;

    const HaruBereich frei = bahn(stand_.breit);
    const HaruElement::Hoehen hoehen = element.getHoehen(seite(), frei.hoehe, frei.breite);
    const bool zeichnetEtwas = hoehen.element > 0 || zeichnet(element, frei);  // as a line of no thickness does
    if (zeichnetEtwas && !stand_.seiteHatInhalt && hoehen.gesamt() > rest()) {
        stand_.benutzt = 0;  // spacing alone at the head of a page yields
    }
    std::int32_t ziel = verlangteSeite(bedingung, zeichnetEtwas);
    if (ziel != stand_.nummer) {
        platz.grund = ziel == bedingung.mindestSeite ? HaruPlatz::Grund::MINDESTSEITE : HaruPlatz::Grund::NEUE_SEITE;
    } else if (!zeichnetEtwas) {
        // it stays where it is, however far its spacing reaches
    } else if (hoehen.gesamt() > rest()) {
        ziel = std::max(ziel, seiteFuer(hoehen.gesamt()));
    } else if (bedingung.zusammenhaengend && !ketteLaeuft_) {
        ziel = seiteDerKette(index, hoehen.gesamt());
    }
    if (ziel != stand_.nummer) {
        wechsle(ziel);
    }

    // What draws nothing covers nothing, wherever its spacing puts it.
    const Ort ort = zeichnetEtwas ? findePlatz(element, platz) : setze(element, platz, {.breit = stand_.breit});
    plan_.push_back(ort.platz);
    if (!zeichnetEtwas) {
        plan_.back().befund = {};
    }

    stand_.benutzt += ort.gesamt;
    stand_.seiteHatInhalt = stand_.seiteHatInhalt || zeichnetEtwas;
    // Once a chain has its page, the elements chained to it follow without being weighed again: either they fit, or
    // the chain is longer than a page and flows on. An element that draws nothing passes the chain on.
    ketteLaeuft_ = zeichnetEtwas ? bedingung.zusammenhaengend : ketteLaeuft_ && bedingung.zusammenhaengend;
}

HaruFluss::Ort HaruFluss::findePlatz(HaruElement& element, const HaruPlatz& vorlage) {
    const Ort heute = setze(element, vorlage, {.breit = stand_.breit});
    if (std::optional<Ort> ort = freiOderDarunter(element, vorlage, heute, false)) {
        return std::move(*ort);
    }
    // Its constraint may have put it on a page whose free area is too low for it, while a page after that holds it.
    if (const std::int32_t haelt = heute.gesamt > rest() ? seiten_.ersteDieHaelt(stand_.nummer + 1, heute.gesamt) : 0;
        haelt > 0) {
        const Stand anfang = stand_;
        wechsle(haelt);
        if (std::optional<Ort> ort =
                freiOderDarunter(element, vorlage, setze(element, vorlage, {.breit = stand_.breit}), false)) {
            return std::move(*ort);
        }
        stand_ = anfang;
    }
    // Kept clear of on every page on which it may stand, an element counted from the end may leave no room where it is
    // not printed for the count of the plan. A place clear of what is printed there for that count is better than
    // one on it: where the count ends with such an element there after all, it yields to the flow.
    if (seiten_.hatUngewisse()) {
        if (std::optional<Ort> ort = freiOderDarunter(
                element, vorlage, setze(element, vorlage, {.breit = stand_.breit, .nurGewisse = true}), true)) {
            return std::move(*ort);
        }
    }
    return ueberDenFesten(element, heute);
}

std::optional<HaruFluss::Ort> HaruFluss::freiOderDarunter(HaruElement& element, const HaruPlatz& vorlage,
                                                          const Ort& ort, bool nurGewisse) {
    if (ort.platz.befund.frei()) {
        return ort;
    }
    return sucheDarunter(element, vorlage, ort, nurGewisse);
}

std::optional<HaruFluss::Ort> HaruFluss::sucheDarunter(HaruElement& element, const HaruPlatz& vorlage, const Ort& heute,
                                                       bool nurGewisse) {
    // Where the free area is too low for it, no page holds it there, but the room below the fixed ink that it covers
    // on this page may.
    const bool zuHoch = heute.gesamt > rest();
    const Stand anfang = stand_;
    for (Ort ort = heute;;) {
        float unter = ort.platz.befund.unterDemFesten;
        if (!stand_.breit && verengt()) {
            Ort quer = setze(element, vorlage, {.breit = true, .nurGewisse = nurGewisse});
            if (quer.platz.befund.frei()) {
                stand_.breit = true;
                return quer;
            }
            unter = std::max(unter, quer.platz.befund.unterDemFesten);
        }
        // Its ink begins where it is set, or above that by its pen or by the glyphs of its first line.
        const float darunter = stand_.benutzt + unter - ort.tintenOben;
        if (unter < 0 || darunter <= stand_.benutzt) {
            break;  // it covers a margin or leaves the paper wherever it goes, or nothing that it can go below
        }
        stand_.benutzt = darunter;
        if (!zuHoch && ort.gesamt > rest()) {
            // Past the pages that differ from those after them, every page is like the one before.
            const std::int32_t naechste = seiteFuer(ort.gesamt);
            if (naechste <= stand_.nummer || stand_.nummer > std::max(anfang.nummer, seiten_.letzteEigene())) {
                break;
            }
            wechsle(naechste);
        }
        ort = setze(element, vorlage, {.breit = stand_.breit, .nurGewisse = nurGewisse});
        if (ort.platz.befund.frei()) {
            return ort;
        }
    }
    stand_ = anfang;
    return std::nullopt;
}

HaruFluss::Ort HaruFluss::ueberDenFesten(HaruElement& element, const Ort& heute) {
    if (aufDemPapier(heute)) {
        // No free area holds it, but the content area may, as above a mark that the free area begins below.
        if (std::optional<Ort> oben = amKopf(element, heute)) {
            return std::move(*oben);
        }
        return heute;  // it stays where it begins
    }
    Ort ort = heute;
    if (!stand_.breit && verengt()) {
        // Across the content area it is beside the paper only where its own x puts it there.
        Ort quer = setze(element, heute.platz, {.breit = true});
        if (aufDemPapier(quer) || quer.platz.befund.art != HaruBefund::Art::UEBER_SEITE) {
            stand_.breit = true;
            ort = std::move(quer);
        }
        if (aufDemPapier(ort)) {
            return ort;
        }
    }
    using enum HaruBefund::Art;
    const HaruBefund::Art art = ort.platz.befund.art;
    const float hoehe = seite().inhalt.bereich().hoehe;
    if ((art != UEBER_UNTEN && art != UEBERDECKT) || ort.platz.hoehe > hoehe ||
        (stand_.ganzerInhalt && stand_.benutzt <= 0)) {
        return ort;  // beside the paper by its own x, higher than the content area, or at its head already
    }
    // It begins the content area of a page, over what stands fixed there, and the flow goes on below it, clear of
    // fixed ink where it can be. Its spacing at the head of the page yields as far as the element needs.
    if (stand_.seiteHatInhalt) {
        wechsle(stand_.nummer + 1);
    }
    stand_.ganzerInhalt = true;
    stand_.benutzt = -std::clamp(ort.gesamt - hoehe, 0.0F, ort.gesamt - ort.platz.hoehe);
    stand_.breit = false;
    return setze(element, heute.platz, {});
}

std::optional<HaruFluss::Ort> HaruFluss::amKopf(HaruElement& element, const Ort& heute) {
    if (stand_.ganzerInhalt && stand_.benutzt <= 0) {
        return std::nullopt;  // it is there already
    }
    const Stand anfang = stand_;
    if (stand_.seiteHatInhalt) {
        wechsle(stand_.nummer + 1);
    }
    stand_.ganzerInhalt = true;
    stand_.benutzt = 0;
    stand_.breit = false;
    Ort ort = setze(element, heute.platz, {});
    if (ort.platz.befund.frei()) {
        return ort;
    }
    stand_ = anfang;
    return std::nullopt;
}

bool HaruFluss::aufDemPapier(const Ort& ort) const {
    using enum HaruBefund::Art;
    const HaruBefund::Art art = ort.platz.befund.art;
    return art == FREI || (art == UEBERDECKT && ort.platz.platz.y + ort.platz.hoehe <= seite().inhalt.unten + TOLERANZ);
}

HaruFluss::Ort HaruFluss::setze(HaruElement& element, const HaruPlatz& vorlage, Setzung wie) {
    const bool breit = wie.breit;
    // It may reach beyond the content area as far as its own x and width take it across that area.
    HaruSeite::Grenzen erlaubt = seite().inhalt;
    const auto umfasse = [&erlaubt](const HaruBereich& eigen) {
        erlaubt.links = std::min(erlaubt.links, eigen.x);
        erlaubt.rechts = std::max(erlaubt.rechts, eigen.rechts());
    };
    if (!breit && verengt()) {
        HaruTinte quer;
        umfasse(lege(element, vorlage, true, quer).umriss);
    }
    HaruTinte tinte;
    Ort ort = lege(element, vorlage, breit, tinte);
    if (breit || !verengt()) {
        umfasse(ort.umriss);
    }
    ort.platz.befund = seiten_.pruefe(stand_.nummer, tinte, erlaubt, wie.nurGewisse);
    return ort;
}

HaruFluss::Ort HaruFluss::lege(HaruElement& element, const HaruPlatz& vorlage, bool breit, HaruTinte& tinte) {
    Ort ort{vorlage};
    HaruPlatz& platz = ort.platz;
    const HaruBereich raum = bahn(breit);
    const HaruElement::Hoehen hoehen = element.getHoehen(seite(), raum.hoehe, raum.breite);
    // The space kept for the element begins at this y; one aligned at its foot or its middle would otherwise draw
    // above it, over what came before or above the page.
    const float oberhalb = element.getHoeheOberhalb(seite(), raum.hoehe, raum.breite);
    platz.seite = stand_.nummer;
    platz.platz = raum;
    platz.platz.x += punkte(element.getPosInfo().getX(), raum.breite);
    platz.platz.y += hoehen.davor + stand_.benutzt + oberhalb;
    platz.hoehe = hoehen.element;
    ort.gesamt = hoehen.gesamt();
    element.zeichne(seite().mit(tinte), platz.platz);
    ort.umriss = tinte.umrissDerOrte();
    ort.tintenOben = tinte.leer() ? platz.platz.y : tinte.umriss().y;
    return ort;
}

bool HaruFluss::zeichnet(HaruElement& element, const HaruBereich& platz) {
    HaruTinte tinte;
    element.zeichne(seite().mit(tinte), platz);
    return !tinte.leer();
}

HaruBereich HaruFluss::bahn(bool breit) const {
    HaruBereich raum = stand_.ganzerInhalt ? seite().inhalt.bereich() : seite().frei.bereich();
    if (breit) {
        raum.x = seite().inhalt.links;
        raum.breite = seite().inhalt.rechts - seite().inhalt.links;
    }
    return raum;
}

bool HaruFluss::verengt() const {
    return !stand_.ganzerInhalt &&
           (seite().frei.links != seite().inhalt.links || seite().frei.rechts != seite().inhalt.rechts);
}

std::int32_t HaruFluss::verlangteSeite(const DruckPosZwangsbedingung& bedingung, bool zeichnetEtwas) const {
    if (bedingung.mindestSeite > stand_.nummer) {
        return bedingung.mindestSeite;
    }
    return bedingung.neueSeite && stand_.seiteHatInhalt && zeichnetEtwas ? stand_.nummer + 1 : stand_.nummer;
}

std::int32_t HaruFluss::seiteFuer(float hoehe) {
    const std::int32_t naechste = seiten_.naechsteMitPlatz(stand_.nummer + 1);
    if (naechste == 0) {
        // No page after this one takes flow: a new one gives the flow its content area.
        return seite().inhalt.bereich().hoehe > rest() ? stand_.nummer + 1 : stand_.nummer;
    }
    if (const std::int32_t haelt = seiten_.ersteDieHaelt(naechste, hoehe); haelt > 0) {
        return haelt;
    }
    return seiten_.seite(naechste).frei.bereich().hoehe > rest() ? naechste : stand_.nummer;
}

bool HaruFluss::neueSeiteHilft(float hoehe) {
    const std::int32_t naechste = seiten_.naechsteMitPlatz(stand_.nummer + 1);
    return naechste != 0 && hoehe <= seiten_.seite(naechste).frei.bereich().hoehe;
}

std::int32_t HaruFluss::seiteDerKette(std::size_t index, float hoehe) {
    const HaruBereich frei = seite().frei.bereich();
    double summe = hoehe;
    for (std::size_t folgend = index + 1; folgend < elemente_.size(); ++folgend) {
        HaruElement& element = *elemente_[folgend];
        if (!HaruSeitenbereich(element).imFluss()) {
            continue;  // not in the flow
        }
        const DruckPosZwangsbedingung& bedingung = element.getPosInfo().getBedingung();
        if (bedingung.mindestSeite > stand_.nummer) {
            return bedingung.mindestSeite;
        }
        if (bedingung.neueSeite) {
            break;  // an element that begins a page shares it with nothing before it
        }
        summe += element.getGesamtHoehe(seite(), frei.hoehe, frei.breite);
        if (summe > rest() && !neueSeiteHilft(static_cast<float>(summe))) {
            return stand_.nummer;  // the next page does not hold the chain either, so it begins here
        }
        if (!bedingung.zusammenhaengend) {
            break;
        }
    }
    return summe > rest() ? stand_.nummer + 1 : stand_.nummer;
}

}  // namespace vemo::print::druck::haru
