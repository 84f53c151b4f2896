#include "print/druck/haru/HaruFluss.h"

namespace vemo::print::druck::haru {

std::vector<HaruPlatz> HaruFluss::plane() {
    for (std::size_t index = 0; index < elemente_.size(); ++index) {
        if (elemente_[index]->getPosInfo().getVon() == 0) {
            platziere(index);
        }
    }
    return std::move(plan_);
}

void HaruFluss::wechsle(std::int32_t nummer) {
    const std::int32_t mitPlatz = seiten_.naechsteMitPlatz(nummer);
    nummer_ = mitPlatz > 0 ? mitPlatz : nummer;  // where no page takes it, the flow runs over this one
    seite_ = &seiten_.seite(nummer_);
    benutzt_ = 0;
    seiteHatInhalt_ = false;
}

void HaruFluss::platziere(std::size_t index) {
    if (!seite_) {
        wechsle(1);
    }
    HaruElement& element = *elemente_[index];
    const DruckPosInfo& position = element.getPosInfo();
    const DruckPosZwangsbedingung& bedingung = position.getBedingung();
    HaruPlatz platz;
    platz.index = index;
    platz.vorher = nummer_;

    HaruBereich frei = seite().frei.bereich();
    HaruElement::Hoehen hoehen = element.getHoehen(seite(), frei.hoehe, frei.breite);
    const bool zeichnetEtwas = hoehen.element > 0;
    std::int32_t ziel = verlangteSeite(bedingung, zeichnetEtwas);
    if (ziel != nummer_) {
        platz.grund = ziel == bedingung.mindestSeite ? HaruPlatz::Grund::MINDESTSEITE : HaruPlatz::Grund::NEUE_SEITE;
    } else if (!zeichnetEtwas) {
        // it stays where it is, however far its spacing reaches
    } else if (hoehen.gesamt() > rest()) {
        ziel += neueSeiteHilft(hoehen.gesamt(), false) ? 1 : 0;
    } else if (bedingung.zusammenhaengend && !ketteLaeuft_) {
        ziel = seiteDerKette(index, hoehen.gesamt());
    }
    if (ziel != nummer_) {
        wechsle(ziel);
        frei = seite().frei.bereich();
        if (element.hatSeitenText()) {  // it shows the number of its own page
            hoehen = element.getHoehen(seite(), frei.hoehe, frei.breite);
        }
    }

    // The space kept for the element begins at this y; one aligned at its foot or its middle would otherwise draw
    // above it, over what came before or above the page.
    const float oberhalb = element.getHoeheOberhalb(seite(), frei.hoehe, frei.breite);
    platz.seite = nummer_;
    platz.platz = frei;
    platz.platz.x += punkte(position.getX(), frei.breite);
    platz.platz.y += hoehen.davor + benutzt_ + oberhalb;
    platz.hoehe = hoehen.element;
    plan_.push_back(platz);

    benutzt_ += hoehen.gesamt();
    seiteHatInhalt_ = seiteHatInhalt_ || zeichnetEtwas;
    // Once a chain has its page, the elements chained to it follow without being weighed again: either they fit, or
    // the chain is longer than a page and flows on. An element that draws nothing passes the chain on.
    ketteLaeuft_ = zeichnetEtwas ? bedingung.zusammenhaengend : ketteLaeuft_ && bedingung.zusammenhaengend;
}

std::int32_t HaruFluss::verlangteSeite(const DruckPosZwangsbedingung& bedingung, bool zeichnetEtwas) const {
    if (bedingung.mindestSeite > nummer_) {
        return bedingung.mindestSeite;
    }
    return bedingung.neueSeite && seiteHatInhalt_ && zeichnetEtwas ? nummer_ + 1 : nummer_;
}

bool HaruFluss::neueSeiteHilft(float hoehe, bool teilbar) {
    const std::int32_t naechste = seiten_.naechsteMitPlatz(nummer_ + 1);
    if (naechste == 0) {
        return false;
    }
    const float dort = seiten_.seite(naechste).frei.bereich().hoehe;
    return teilbar ? hoehe <= dort : dort > rest();
}

std::int32_t HaruFluss::seiteDerKette(std::size_t index, float hoehe) {
    const HaruBereich frei = seite().frei.bereich();
    double summe = hoehe;
    for (std::size_t folgend = index + 1; folgend < elemente_.size(); ++folgend) {
        HaruElement& element = *elemente_[folgend];
        if (element.getPosInfo().getVon() != 0) {
            continue;  // not in the flow
        }
        const DruckPosZwangsbedingung& bedingung = element.getPosInfo().getBedingung();
        if (bedingung.mindestSeite > nummer_) {
            return bedingung.mindestSeite;
        }
        if (bedingung.neueSeite) {
            break;  // an element that begins a page shares it with nothing before it
        }
        summe += element.getGesamtHoehe(seite(), frei.hoehe, frei.breite);
        if (summe > rest() && !neueSeiteHilft(static_cast<float>(summe), true)) {
            return nummer_;  // the next page does not hold the chain either, so it begins here
        }
        if (!bedingung.zusammenhaengend) {
            break;
        }
    }
    return summe > rest() ? nummer_ + 1 : nummer_;
}

}  // namespace vemo::print::druck::haru
