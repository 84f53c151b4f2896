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
    const Bezug bezug{refHoehe, refBreite, hatSeitenText_ ? seite.nummer : 0,
                      hatSeitenText_ ? dokument_.getSeitenAnzahl() : 0};
    if (gemessenFuer_ != bezug) {
        hoehe_ = messeHoehe(seite, refHoehe, refBreite);
        gemessenFuer_ = bezug;
    }
    return hoehe_;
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

float HaruContainer::hoeheGestapelt(const HaruSeite& seite, float refHoehe, float refBreite) {
    const float breite = innenBreite(refBreite);
    float hoehe = 0;
    for (const auto& kind : kinder_) {
        const DruckPosition& y = kind->getPosInfo().getY();
        hoehe += kind->getHoehe(seite, refHoehe, breite) + (y.isRelativ() ? 0 : punkte(y, refHoehe));
    }
    return hoehe;
}

HaruBereich HaruContainer::zeichneKind(HaruElement& kind, const HaruSeite& seite, HaruBereich innen,
                                       float refHoeheFuerY) {
    const DruckPosInfo& position = kind.getPosInfo();
    innen.x += punkte(position.getX(), innen.breite);
    innen.y += punkte(position.getY(), refHoeheFuerY);
    return kind.zeichne(seite, innen);
}

float HaruZeile::getBreite(const HaruSeite& seite, float refBreite) {
    return breiteDerKinder(seite, refBreite, zeile_.getZwischenraum());
}

float HaruZeile::innenHoehe(const HaruSeite& seite, float refHoehe, float breite) {
    if (!zeile_.getHoehe().isNull()) {
        return punkte(zeile_.getHoehe(), refHoehe);
    }
    float hoehe = 0;
    for (const auto& kind : kinder_) {
        if (const DruckPosition& y = kind->getPosInfo().getY(); !y.isRelativ()) {
            hoehe = std::max(hoehe, punkte(y, refHoehe) + kind->getHoeheUnterhalb(seite, refHoehe, breite));
        }
    }
    return hoehe;
}

float HaruZeile::messeHoehe(const HaruSeite& seite, float refHoehe, float refBreite) {
    const float breite = innenBreite(refBreite);
    const float innen = innenHoehe(seite, refHoehe, breite);
    if (!zeile_.getHoehe().isNull()) {
        return innen;
    }
    float hoehe = innen;
    for (const auto& kind : kinder_) {
        if (const DruckPosition& y = kind->getPosInfo().getY(); y.isRelativ()) {
            hoehe = std::max(hoehe, punkte(y, innen) + kind->getHoehe(seite, refHoehe, breite));
        }
    }
    return hoehe;
}

HaruBereich HaruZeile::zeichne(const HaruSeite& seite, const HaruBereich& platz) {
    const HaruBereich innen{platz.x, platz.y, innenBreite(platz.breite), platz.hoehe};
    const float hoehe = innenHoehe(seite, platz.hoehe, innen.breite);
    HaruBereich bereich{platz.x, platz.y};
    for (const auto& kind : kinder_) {
        bereich.vereinige(zeichneKind(*kind, seite, innen, hoehe));
    }
    return bereich;
}

float HaruSpalte::getBreite(const HaruSeite& seite, float refBreite) {
    return breiteDerKinder(seite, refBreite, spalte_.getZwischenraum());
}

float HaruSpalte::messeHoehe(const HaruSeite& seite, float refHoehe, float refBreite) {
    const DruckPosition& fixeHoehe = spalte_.getHoehe();
    return fixeHoehe.isNull() ? hoeheGestapelt(seite, refHoehe, refBreite) : punkte(fixeHoehe, refHoehe);
}

HaruBereich HaruSpalte::zeichne(const HaruSeite& seite, const HaruBereich& platz) {
    const float breite = innenBreite(platz.breite);
    const float hoehe = getHoehe(seite, platz.hoehe, breite);
    HaruBereich bereich{platz.x, platz.y};
    for (const auto& kind : kinder_) {
        bereich.vereinige(zeichneKind(*kind, seite, {platz.x, platz.y + bereich.hoehe, breite, platz.hoehe}, hoehe));
    }
    return bereich;
}

float HaruFliesstextBox::getBreite(const HaruSeite& seite, float refBreite) {
    return breiteDerKinder(seite, refBreite, DruckPosition());
}

float HaruFliesstextBox::getHoeheOberhalb(const HaruSeite& seite, float refHoehe, float refBreite) {
    return box_.getAusrichtung() & DruckAttribute::UNTEN ? getHoehe(seite, refHoehe, refBreite) : 0;
}

float HaruFliesstextBox::messeHoehe(const HaruSeite& seite, float refHoehe, float refBreite) {
    return std::max(hoeheGestapelt(seite, refHoehe, refBreite), punkte(box_.getMinHoehe(), refHoehe));
}

HaruBereich HaruFliesstextBox::zeichne(const HaruSeite& seite, const HaruBereich& platz) {
    const float breite = innenBreite(platz.breite);
    const float hoehe = getHoehe(seite, platz.hoehe, platz.breite);
    const float y = platz.y - getHoeheOberhalb(seite, platz.hoehe, platz.breite);

    HaruBereich bereich{platz.x, y};
    for (const auto& kind : kinder_) {
        const float kindHoehe = kind->getHoehe(seite, platz.hoehe, breite);
        const float davor = punkte(kind->getDruckElement().getPlatzDavor(), kindHoehe);
        const float danach = punkte(kind->getDruckElement().getPlatzDanach(), kindHoehe);
        HaruBereich belegt =
            zeichneKind(*kind, seite, {platz.x, y + bereich.hoehe + davor, breite, platz.hoehe}, hoehe);
        belegt.hoehe += std::max(danach, 0.0F);
        bereich.vereinige(belegt);
    }
    if (box_.getRahmen() != DruckAttribute::KEIN_RAHMEN) {
        HaruRahmen(box_).zeichne(seite, {platz.x, y, breite, hoehe});
    }
    bereich.hoehe = std::max(bereich.hoehe, hoehe);
    return bereich;
}

}  // namespace vemo::print::druck::haru
