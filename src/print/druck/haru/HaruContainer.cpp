#include "print/druck/haru/HaruContainer.h"

#include <algorithm>

#include "print/druck/haru/HaruDokument.h"
#include "print/druck/haru/atome/HaruFiguren.h"

namespace vemo::print::druck::haru {

bool HaruContainer::add(std::unique_ptr<HaruElement> kind) {
    if (!kind) {
        return false;
    }
    hatSeitenText_ = hatSeitenText_ || kind->hatSeitenText();
    gemessenFuer_.reset();
    kinder_.push_back(std::move(kind));
    return true;
}

float HaruContainer::getHoehe(const HaruSeite& seite, float refHoehe, float refBreite) {
    const Spanne& spanne = band(seite, refHoehe, refBreite);
    return spanne.unten - spanne.oben;
}

float HaruContainer::getHoeheOberhalb(const HaruSeite& seite, float refHoehe, float refBreite) {
    return -band(seite, refHoehe, refBreite).oben;
}

const HaruContainer::Spanne& HaruContainer::band(const HaruSeite& seite, float refHoehe, float refBreite) {
    const Bezug bezug{refHoehe, refBreite, hatSeitenText_ ? seite.nummer : 0,
                      hatSeitenText_ ? dokument_.getSeitenGesamt() : 0};
    if (gemessenFuer_ != bezug) {
        band_ = messe(seite, refHoehe, refBreite);
        gemessenFuer_ = bezug;
    }
    return band_;
}

void HaruContainer::Spanne::umfasse(float von, float bis) {
    oben = std::min(oben, von);
    unten = std::max(unten, bis);
}

float HaruContainer::innenBreite(float refBreite) const {
    const float breite = punkte(breite_, refBreite);
    return breite > 0 ? breite : refBreite;
}

float HaruContainer::breiteDerKinder(const HaruSeite& seite, float refBreite, const DruckPosition& zwischenraum) {
    if (kinder_.empty()) {
        return punkte(breite_, refBreite);
    }
    const float innen = innenBreite(refBreite);
    float breite = punkte(zwischenraum, innen) * static_cast<float>(kinder_.size() - 1);
    for (const auto& kind : kinder_) {
        breite += kind->getBreite(seite, innen);
    }
    return breite;
}

template <class Jedes>
HaruContainer::Spanne HaruContainer::staple(const HaruSeite& seite, float refHoehe, float breite, bool mitAbstand,
                                            float ursprung, Jedes jedes) {
    HaruBereich stapel{0, ursprung};
    for (const auto& kind : kinder_) {
        const Hoehen hoehen = mitAbstand ? kind->getHoehen(seite, refHoehe, breite)
                                         : Hoehen{.element = kind->getHoehe(seite, refHoehe, breite)};
        const DruckPosition& y = kind->getPosInfo().getY();
        const float oben = y.isRelativ() ? stapel.y + punkte(y, stapel.hoehe) + hoehen.davor
                                         : stapel.unten() + hoehen.davor + punkte(y, refHoehe);
        const float oberhalb = kind->getHoeheOberhalb(seite, refHoehe, breite);
        jedes(*kind, oben + oberhalb);
        // A space after that is negative does not draw the next child back.
        stapel.vereinige({0, oben, 0, hoehen.element + std::max(hoehen.danach, 0.0F)});
    }
    return {stapel.y - ursprung, stapel.unten() - ursprung};
}

HaruBereich HaruContainer::zeichneKind(HaruElement& kind, const HaruSeite& seite, const HaruBereich& innen, float y) {
    return kind.zeichne(seite,
                        {innen.x + punkte(kind.getPosInfo().getX(), innen.breite), y, innen.breite, innen.hoehe});
}

float HaruZeile::getBreite(const HaruSeite& seite, float refBreite) {
    return breiteDerKinder(seite, refBreite, zeile_.getZwischenraum());
}

HaruContainer::Spanne HaruZeile::messeInnen(const HaruSeite& seite, float refHoehe, float breite) {
    if (!zeile_.getHoehe().isNull()) {
        return {0, punkte(zeile_.getHoehe(), refHoehe)};
    }
    Spanne innen;
    float ausgerichtet = 0;
    for (const auto& kind : kinder_) {
        const DruckPosition& y = kind->getPosInfo().getY();
        if (y.isRelativ()) {
            continue;
        }
        if (y.isNull() && kind->getVertikal() != Vertikal::OBEN) {
            ausgerichtet = std::max(ausgerichtet, kind->getHoehe(seite, refHoehe, breite));
        } else {
            umfasse(innen, *kind, ortVon(*kind, innen, seite, refHoehe, breite), seite, refHoehe, breite);
        }
    }
    innen.unten = std::max(innen.unten, innen.oben + ausgerichtet);
    return innen;
}

void HaruZeile::umfasse(Spanne& spanne, HaruElement& kind, float ort, const HaruSeite& seite, float refHoehe,
                        float breite) {
    const float oberhalb = kind.getHoeheOberhalb(seite, refHoehe, breite);
    spanne.umfasse(ort - oberhalb, ort + (kind.getHoehe(seite, refHoehe, breite) - oberhalb));
}

float HaruZeile::ortVon(HaruElement& kind, const Spanne& innen, const HaruSeite& seite, float refHoehe, float breite) {
    const DruckPosition& y = kind.getPosInfo().getY();
    if (y.isRelativ()) {
        return punkte(y, innen.unten);
    }
    if (!y.isNull()) {
        return punkte(y, refHoehe);
    }
    const float oberhalb = kind.getHoeheOberhalb(seite, refHoehe, breite);
    switch (kind.getVertikal()) {
        case Vertikal::UNTEN:
            return innen.unten - (kind.getHoehe(seite, refHoehe, breite) - oberhalb);
        case Vertikal::MITTE:
            return (innen.oben + innen.unten) / 2 - (kind.getHoehe(seite, refHoehe, breite) / 2 - oberhalb);
        case Vertikal::OBEN:
            break;
    }
    return oberhalb;
}

HaruContainer::Spanne HaruZeile::messe(const HaruSeite& seite, float refHoehe, float refBreite) {
    const float breite = innenBreite(refBreite);
    const Spanne innen = messeInnen(seite, refHoehe, breite);
    if (!zeile_.getHoehe().isNull()) {
        return innen;
    }
    Spanne band = innen;
    for (const auto& kind : kinder_) {
        if (kind->getPosInfo().getY().isRelativ()) {
            umfasse(band, *kind, ortVon(*kind, innen, seite, refHoehe, breite), seite, refHoehe, breite);
        }
    }
    return band;
}

HaruBereich HaruZeile::zeichne(const HaruSeite& seite, const HaruBereich& platz) {
    const HaruBereich innen{platz.x, platz.y, innenBreite(platz.breite), platz.hoehe};
    const Spanne band = messeInnen(seite, platz.hoehe, innen.breite);
    HaruBereich bereich{platz.x, platz.y};
    for (const auto& kind : kinder_) {
        const float ort = ortVon(*kind, band, seite, innen.hoehe, innen.breite);
        bereich.vereinige(zeichneKind(*kind, seite, innen, platz.y + ort));
    }
    return bereich;
}

float HaruSpalte::getBreite(const HaruSeite& seite, float refBreite) {
    return breiteDerKinder(seite, refBreite, spalte_.getZwischenraum());
}

HaruContainer::Spanne HaruSpalte::messe(const HaruSeite& seite, float refHoehe, float refBreite) {
    if (const DruckPosition& fixeHoehe = spalte_.getHoehe(); !fixeHoehe.isNull()) {
        return {0, punkte(fixeHoehe, refHoehe)};
    }
    return staple(seite, refHoehe, innenBreite(refBreite), false, 0, [](const HaruElement&, float) {});
}

HaruBereich HaruSpalte::zeichne(const HaruSeite& seite, const HaruBereich& platz) {
    const HaruBereich innen{platz.x, platz.y, innenBreite(platz.breite), platz.hoehe};
    HaruBereich bereich{platz.x, platz.y};
    staple(seite, innen.hoehe, innen.breite, false, innen.y,
           [&](HaruElement& kind, float y) { bereich.vereinige(zeichneKind(kind, seite, innen, y)); });
    return bereich;
}

float HaruFliesstextBox::getBreite(const HaruSeite& seite, float refBreite) {
    return breiteDerKinder(seite, refBreite, DruckPosition());
}

HaruElement::Vertikal HaruFliesstextBox::getVertikal() const {
    return box_.getAusrichtung() & DruckAttribute::UNTEN ? Vertikal::UNTEN : Vertikal::OBEN;
}

std::pair<HaruContainer::Spanne, float> HaruFliesstextBox::messeRahmen(const HaruSeite& seite, float refHoehe,
                                                                       float breite) {
    const Spanne stapel = staple(seite, refHoehe, breite, true, 0, [](const HaruElement&, float) {});
    return {stapel, std::max(stapel.unten, punkte(box_.getMinHoehe(), refHoehe))};
}

HaruContainer::Spanne HaruFliesstextBox::messe(const HaruSeite& seite, float refHoehe, float refBreite) {
    const auto [stapel, hoehe] = messeRahmen(seite, refHoehe, innenBreite(refBreite));
    const float ecke = getVertikal() == Vertikal::UNTEN ? -hoehe : 0;
    return {ecke + std::min(stapel.oben, 0.0F), ecke + hoehe};
}

HaruBereich HaruFliesstextBox::zeichne(const HaruSeite& seite, const HaruBereich& platz) {
    const float breite = innenBreite(platz.breite);
    const float hoehe = messeRahmen(seite, platz.hoehe, breite).second;
    const HaruBereich innen{platz.x, platz.y - (getVertikal() == Vertikal::UNTEN ? hoehe : 0), breite, platz.hoehe};

    HaruBereich bereich{innen.x, innen.y, 0, hoehe};
    staple(seite, innen.hoehe, breite, true, innen.y,
           [&](HaruElement& kind, float y) { bereich.vereinige(zeichneKind(kind, seite, innen, y)); });
    if (box_.getRahmen() != DruckAttribute::KEIN_RAHMEN) {
        HaruRahmen(box_).zeichne(seite, {innen.x, innen.y, breite, hoehe});
    }
    return bereich;
}

}  // namespace vemo::print::druck::haru
