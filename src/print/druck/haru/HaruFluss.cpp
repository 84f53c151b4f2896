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

HaruFluss::Stand HaruFluss::auf(std::int32_t nummer) const {
    const std::int32_t mitPlatz = seiten_.naechsteMitPlatz(nummer);
    // Where no page takes it, the flow takes the content area of this one, over what stands there.
    const std::int32_t ziel = mitPlatz > 0 ? mitPlatz : nummer;
    return {.nummer = ziel, .seite = &seiten_.seite(ziel), .ganzerInhalt = mitPlatz == 0};
}

void HaruFluss::platziere(std::size_t index) {
    if (!stand_.seite) {
        stand_ = auf(1);
    }
    HaruElement& element = *elemente_[index];
    const DruckPosInfo& position = element.getPosInfo();
    const DruckPosZwangsbedingung& bedingung = position.getBedingung();
    HaruPlatz platz;
    platz.index = index;
    platz.vorher = stand_.nummer;

    const HaruBereich frei = bahn(stand_, stand_.breit);
    const HaruElement::Hoehen hoehen = element.getHoehen(*stand_.seite, frei.hoehe, frei.breite);
    const bool zeichnetEtwas = hoehen.element > 0 || zeichnet(element, frei);  // as a line of no thickness does
    if (zeichnetEtwas && !stand_.seiteHatInhalt && hoehen.gesamt() > rest(stand_)) {
        stand_.benutzt = 0;  // spacing alone at the head of a page yields
    }
    std::int32_t ziel = verlangteSeite(bedingung, zeichnetEtwas);
    if (ziel != stand_.nummer) {
        platz.grund = ziel == bedingung.mindestSeite ? HaruPlatz::Grund::MINDESTSEITE : HaruPlatz::Grund::NEUE_SEITE;
    } else if (!zeichnetEtwas) {
        // it stays where it is, however far its spacing reaches
    } else if (hoehen.gesamt() > rest(stand_)) {
        ziel = std::max(ziel, seiteFuer(stand_, hoehen.gesamt()));
    } else if (bedingung.zusammenhaengend && !ketteLaeuft_) {
        ziel = seiteDerKette(index, hoehen.gesamt());
    }
    if (ziel != stand_.nummer) {
        stand_ = auf(ziel);
    }

    // What draws nothing covers nothing, wherever its spacing puts it.
    Kandidat gefunden = zeichnetEtwas ? findePlatz(element, platz)
                                      : Kandidat{setze(element, platz, stand_, {.breit = stand_.breit}), stand_};
    const Ort& ort = gefunden.ort;
    plan_.push_back(ort.platz);
    if (!zeichnetEtwas) {
        plan_.back().befund = {};
    }

    stand_ = gefunden.stand;
    stand_.benutzt += ort.gesamt;
    stand_.seiteHatInhalt = stand_.seiteHatInhalt || zeichnetEtwas;
    // Once a chain has its page, the elements chained to it follow without being weighed again: either they fit, or
    // the chain is longer than a page and flows on. An element that draws nothing passes the chain on.
    ketteLaeuft_ = zeichnetEtwas ? bedingung.zusammenhaengend : ketteLaeuft_ && bedingung.zusammenhaengend;
}

HaruFluss::Kandidat HaruFluss::findePlatz(HaruElement& element, const HaruPlatz& vorlage) const {
    const Kandidat heute{setze(element, vorlage, stand_, {.breit = stand_.breit}), stand_};
    // The places to try, in their order: the first that holds the element clear of fixed ink is taken.
    using Versuch = std::optional<Kandidat> (HaruFluss::*)(HaruElement&, const HaruPlatz&, const Kandidat&) const;
    static constexpr Versuch VERSUCHE[] = {&HaruFluss::hierOderDarunter, &HaruFluss::aufDerErstenDieHaelt,
                                           &HaruFluss::nurDasGewisse};
    for (const Versuch versuch : VERSUCHE) {
        if (std::optional<Kandidat> kandidat = (this->*versuch)(element, vorlage, heute)) {
            return std::move(*kandidat);
        }
    }
    return ueberDenFesten(element, heute);
}

std::optional<HaruFluss::Kandidat> HaruFluss::hierOderDarunter(HaruElement& element, const HaruPlatz& vorlage,
                                                               const Kandidat& heute) const {
    return freiOderDarunter(element, vorlage, heute, false);
}

std::optional<HaruFluss::Kandidat> HaruFluss::aufDerErstenDieHaelt(HaruElement& element, const HaruPlatz& vorlage,
                                                                   const Kandidat& heute) const {
    // Its constraint may have put it on a page whose free area is too low for it, while a page after that holds it.
    const std::int32_t haelt =
        heute.ort.gesamt > rest(heute.stand) ? seiten_.ersteDieHaelt(heute.stand.nummer + 1, heute.ort.gesamt) : 0;
    if (haelt <= 0) {
        return std::nullopt;
    }
    const Stand dort = auf(haelt);
    return freiOderDarunter(element, vorlage, {setze(element, vorlage, dort, {.breit = dort.breit}), dort}, false);
}

std::optional<HaruFluss::Kandidat> HaruFluss::nurDasGewisse(HaruElement& element, const HaruPlatz& vorlage,
                                                            const Kandidat& heute) const {
    // Kept clear of on every page on which it may stand, an element counted from the end may leave no room where it is
    // not printed for the count of the plan. A place clear of what is printed there for that count is better than
    // one on it: where the count ends with such an element there after all, it yields to the flow.
    if (!seiten_.hatUngewisse()) {
        return std::nullopt;
    }
    const Stand& von = heute.stand;
    return freiOderDarunter(element, vorlage,
                            {setze(element, vorlage, von, {.breit = von.breit, .nurGewisse = true}), von}, true);
}

std::optional<HaruFluss::Kandidat> HaruFluss::freiOderDarunter(HaruElement& element, const HaruPlatz& vorlage,
                                                               const Kandidat& hier, bool nurGewisse) const {
    if (hier.ort.platz.befund.frei()) {
        return hier;
    }
    return darunter(element, vorlage, hier, nurGewisse);
}

std::optional<HaruFluss::Kandidat> HaruFluss::darunter(HaruElement& element, const HaruPlatz& vorlage,
                                                       const Kandidat& heute, bool nurGewisse) const {
    // Where the free area is too low for it, no page holds it there, but the room below the fixed ink that it covers
    // on this page may.
    const Stand& anfang = heute.stand;
    const bool zuHoch = heute.ort.gesamt > rest(anfang);
    Stand stand = anfang;
    for (Ort ort = heute.ort;;) {
        float unter = ort.platz.befund.unterDemFesten;
        if (!stand.breit && verengt(stand)) {
            Ort quer = setze(element, vorlage, stand, {.breit = true, .nurGewisse = nurGewisse});
            if (quer.platz.befund.frei()) {
                stand.breit = true;
                return Kandidat{std::move(quer), stand};
            }
            unter = std::max(unter, quer.platz.befund.unterDemFesten);
        }
        // Its ink begins where it is set, or above that by its pen or by the glyphs of its first line.
        const float tiefer = stand.benutzt + unter - ort.tintenOben;
        if (unter < 0 || tiefer <= stand.benutzt) {
            return std::nullopt;  // it covers a margin or leaves the paper wherever it goes, or nothing to go below
        }
        stand.benutzt = tiefer;
        if (!zuHoch && ort.gesamt > rest(stand)) {
            // Past the pages that differ from those after them, every page is like the one before.
            const std::int32_t naechste = seiteFuer(stand, ort.gesamt);
            if (naechste <= stand.nummer || stand.nummer > std::max(anfang.nummer, seiten_.letzteEigene())) {
                return std::nullopt;
            }
            stand = auf(naechste);
        }
        ort = setze(element, vorlage, stand, {.breit = stand.breit, .nurGewisse = nurGewisse});
        if (ort.platz.befund.frei()) {
            return Kandidat{std::move(ort), stand};
        }
    }
}

HaruFluss::Kandidat HaruFluss::ueberDenFesten(HaruElement& element, const Kandidat& hier) const {
    const Ort& heute = hier.ort;
    const Stand& von = hier.stand;
    if (aufDemPapier(heute, von)) {
        // No free area holds it, but the content area may, as above a mark that the free area begins below.
        if (std::optional<Kandidat> oben = amKopf(element, heute, von)) {
            return std::move(*oben);
        }
        return hier;  // it stays where it begins
    }
    Kandidat kandidat = hier;
    Stand& stand = kandidat.stand;
    if (!stand.breit && verengt(stand)) {
        // Across the content area it is beside the paper only where its own x puts it there.
        Ort quer = setze(element, heute.platz, stand, {.breit = true});
        if (aufDemPapier(quer, stand) || quer.platz.befund.art != HaruBefund::Art::UEBER_SEITE) {
            stand.breit = true;
            kandidat.ort = std::move(quer);
        }
        if (aufDemPapier(kandidat.ort, stand)) {
            return kandidat;
        }
    }
    using enum HaruBefund::Art;
    const Ort& ort = kandidat.ort;
    const HaruBefund::Art art = ort.platz.befund.art;
    const float hoehe = stand.seite->inhalt.bereich().hoehe;
    if ((art != UEBER_UNTEN && art != UEBERDECKT) || ort.platz.hoehe > hoehe ||
        (stand.ganzerInhalt && stand.benutzt <= 0)) {
        return kandidat;  // beside the paper by its own x, higher than the content area, or at its head already
    }
    // It begins the content area of a page, over what stands fixed there, and the flow goes on below it, clear of
    // fixed ink where it can be. Its spacing at the head of the page yields as far as the element needs.
    Stand kopf = stand.seiteHatInhalt ? auf(stand.nummer + 1) : stand;
    kopf.ganzerInhalt = true;
    kopf.benutzt = -std::clamp(ort.gesamt - hoehe, 0.0F, ort.gesamt - ort.platz.hoehe);
    kopf.breit = false;
    return {setze(element, heute.platz, kopf, {}), kopf};
}

std::optional<HaruFluss::Kandidat> HaruFluss::amKopf(HaruElement& element, const Ort& heute, const Stand& von) const {
    if (von.ganzerInhalt && von.benutzt <= 0) {
        return std::nullopt;  // it is there already
    }
    Stand kopf = von.seiteHatInhalt ? auf(von.nummer + 1) : von;
    kopf.ganzerInhalt = true;
    kopf.benutzt = 0;
    kopf.breit = false;
    Ort ort = setze(element, heute.platz, kopf, {});
    if (ort.platz.befund.frei()) {
        return Kandidat{std::move(ort), kopf};
    }
    return std::nullopt;
}

bool HaruFluss::aufDemPapier(const Ort& ort, const Stand& stand) const {
    using enum HaruBefund::Art;
    const HaruBefund::Art art = ort.platz.befund.art;
    return art == FREI ||
           (art == UEBERDECKT && ort.platz.platz.y + ort.platz.hoehe <= stand.seite->inhalt.unten + TOLERANZ);
}

HaruFluss::Ort HaruFluss::setze(HaruElement& element, const HaruPlatz& vorlage, const Stand& stand, Setzung wie) const {
    const bool breit = wie.breit;
    // It may reach beyond the content area as far as its own x and width take it across that area.
    HaruSeite::Grenzen erlaubt = stand.seite->inhalt;
    const auto umfasse = [&erlaubt](const HaruBereich& eigen) {
        erlaubt.links = std::min(erlaubt.links, eigen.x);
        erlaubt.rechts = std::max(erlaubt.rechts, eigen.rechts());
    };
    if (!breit && verengt(stand)) {
        HaruTinte quer;
        umfasse(lege(element, vorlage, stand, true, quer).umriss);
    }
    HaruTinte tinte;
    Ort ort = lege(element, vorlage, stand, breit, tinte);
    if (breit || !verengt(stand)) {
        umfasse(ort.umriss);
    }
    ort.platz.befund = seiten_.pruefe(stand.nummer, tinte, erlaubt, wie.nurGewisse);
    return ort;
}

HaruFluss::Ort HaruFluss::lege(HaruElement& element, const HaruPlatz& vorlage, const Stand& stand, bool breit,
                               HaruTinte& tinte) const {
    Ort ort{vorlage};
    HaruPlatz& platz = ort.platz;
    const HaruSeite& seite = *stand.seite;
    const HaruBereich raum = bahn(stand, breit);
    const HaruElement::Hoehen hoehen = element.getHoehen(seite, raum.hoehe, raum.breite);
    // The space kept for the element begins at this y; one aligned at its foot or its middle would otherwise draw
    // above it, over what came before or above the page.
    const float oberhalb = element.getHoeheOberhalb(seite, raum.hoehe, raum.breite);
    platz.seite = stand.nummer;
    platz.platz = raum;
    platz.platz.x += punkte(element.getPosInfo().getX(), raum.breite);
    platz.platz.y += hoehen.davor + stand.benutzt + oberhalb;
    platz.hoehe = hoehen.element;
    ort.gesamt = hoehen.gesamt();
    element.zeichne(seite.mit(tinte), platz.platz);
    ort.umriss = tinte.umrissDerOrte();
    ort.tintenOben = tinte.leer() ? platz.platz.y : tinte.umriss().y;
    return ort;
}

bool HaruFluss::zeichnet(HaruElement& element, const HaruBereich& platz) const {
    HaruTinte tinte;
    element.zeichne(stand_.seite->mit(tinte), platz);
    return !tinte.leer();
}

HaruBereich HaruFluss::bahn(const Stand& stand, bool breit) {
    const HaruSeite& seite = *stand.seite;
    HaruBereich raum = stand.ganzerInhalt ? seite.inhalt.bereich() : seite.frei.bereich();
    if (breit) {
        raum.x = seite.inhalt.links;
        raum.breite = seite.inhalt.rechts - seite.inhalt.links;
    }
    return raum;
}

bool HaruFluss::verengt(const Stand& stand) {
    const HaruSeite& seite = *stand.seite;
    return !stand.ganzerInhalt && (seite.frei.links != seite.inhalt.links || seite.frei.rechts != seite.inhalt.rechts);
}

std::int32_t HaruFluss::verlangteSeite(const DruckPosZwangsbedingung& bedingung, bool zeichnetEtwas) const {
    if (bedingung.mindestSeite > stand_.nummer) {
        return bedingung.mindestSeite;
    }
    return bedingung.neueSeite && stand_.seiteHatInhalt && zeichnetEtwas ? stand_.nummer + 1 : stand_.nummer;
}

std::int32_t HaruFluss::seiteFuer(const Stand& stand, float hoehe) const {
    const std::int32_t naechste = seiten_.naechsteMitPlatz(stand.nummer + 1);
    if (naechste == 0) {
        // No page after this one takes flow: a new one gives the flow its content area.
        return stand.seite->inhalt.bereich().hoehe > rest(stand) ? stand.nummer + 1 : stand.nummer;
    }
    if (const std::int32_t haelt = seiten_.ersteDieHaelt(naechste, hoehe); haelt > 0) {
        return haelt;
    }
    return seiten_.seite(naechste).frei.bereich().hoehe > rest(stand) ? naechste : stand.nummer;
}

bool HaruFluss::neueSeiteHilft(float hoehe) const {
    const std::int32_t naechste = seiten_.naechsteMitPlatz(stand_.nummer + 1);
    return naechste != 0 && hoehe <= seiten_.seite(naechste).frei.bereich().hoehe;
}

std::int32_t HaruFluss::seiteDerKette(std::size_t index, float hoehe) const {
    const HaruSeite& seite = *stand_.seite;
    const HaruBereich frei = seite.frei.bereich();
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
        summe += element.getGesamtHoehe(seite, frei.hoehe, frei.breite);
        if (summe > rest(stand_) && !neueSeiteHilft(static_cast<float>(summe))) {
            return stand_.nummer;  // the next page does not hold the chain either, so it begins here
        }
        if (!bedingung.zusammenhaengend) {
            break;
        }
    }
    return summe > rest(stand_) ? stand_.nummer + 1 : stand_.nummer;
}

}  // namespace vemo::print::druck::haru
