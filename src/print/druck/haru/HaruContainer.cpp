/*
 * Measures rows, columns and flowing-text boxes and draws their children where the measurement put
 * them. Rows place their children through ortVon(), columns and boxes through staple(), and each
 * drawing method uses the same one as its measuring, which keeps the two in step. Results pass
 * through messung(), which calls messe() only when the reference sizes or, for page texts, the
 * page numbers differ from the last call.
 */
#include "print/druck/haru/HaruContainer.h"

#include <algorithm>

#include "print/druck/haru/atome/HaruFiguren.h"

namespace vemo::print::druck::haru {

bool HaruContainer::add(std::unique_ptr<HaruElement> kind) {
    if (!kind) {
        return false;
    }
    // The flag is taken over once, at this moment, so a nested container needs its own children
    // before it is added to its parent.
    hatSeitenText_ = hatSeitenText_ || kind->hatSeitenText();
    gemessenFuer_.reset();
    kinder_.push_back(std::move(kind));
    return true;
}

// Without page texts both page numbers enter the key as 0, so one measurement serves all pages;
// with them, page 2 is measured anew after page 1. Only the last key is kept. Whatever else
// messe() reads from `seite` would have to join the key. The reference returned is overwritten by
// the next measurement.
const HaruContainer::Messung& HaruContainer::messung(const HaruSeite& seite, float refHoehe, float refBreite) {
    const Bezug bezug{refHoehe, refBreite, hatSeitenText_ ? seite.nummer : 0, hatSeitenText_ ? seite.seitenGesamt : 0};
    if (gemessenFuer_ != bezug) {
        messung_ = messe(seite, refHoehe, refBreite);
        gemessenFuer_ = bezug;
    }
    return messung_;
}

float HaruContainer::innenBreite(float refBreite) const {
    const float breite = punkte(breite_, refBreite);
    return breite > 0 ? breite : refBreite;
}

// Adds up the children's widths and one gap fewer than there are children: three children of 50
// with a gap of 10 give 170. A fixed width is only the reference here and does not cap the sum.
// The early return for no children also keeps size() - 1 from wrapping around.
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

// With a stack from 0 to 40, a child with y 50% begins at 20, over the stack, and one with y 5
// begins at 45, before any space of its own is added. The y handed to `jedes` lies lower by what
// the child draws above its own y, so that its top edge meets `oben`. The stack grows only after
// the call, so a percentage never includes the child itself.
template <class Jedes>
HaruBand HaruContainer::staple(const HaruSeite& seite, float refHoehe, float breite, bool mitAbstand, float ursprung,
                               Jedes jedes) {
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

// The child gets the full inner size even when its x moves it, since its percentages have to refer
// to the same size as in the measurement. At x 30 in a width of 100 its place runs from 30 to 130.
HaruBereich HaruContainer::zeichneKind(HaruElement& kind, const HaruSeite& seite, const HaruBereich& innen, float y) {
    return kind.zeichne(seite,
                        {innen.x + punkte(kind.getPosInfo().getX(), innen.breite), y, innen.breite, innen.hoehe});
}

float HaruZeile::getBreite(const HaruSeite& seite, float refBreite) {
    return breiteDerKinder(seite, refBreite, zeile_.getZwischenraum());
}

// A fixed height settles the band without a look at the children.
HaruBand HaruZeile::messeInnen(const HaruSeite& seite, float refHoehe, float breite) {
    if (!zeile_.getHoehe().isNull()) {
        return {0, punkte(zeile_.getHoehe(), refHoehe)};
    }
    HaruBand innen;
    float ausgerichtet = 0;
    for (const auto& kind : kinder_) {
        const DruckPosition& y = kind->getPosInfo().getY();
        if (y.isRelativ()) {
            continue;
        }
        // Such a child takes its place from the finished band, so for now only its height counts.
        if (y.isNull() && kind->getVertikal() != Vertikal::OBEN) {
            ausgerichtet = std::max(ausgerichtet, kind->getHoehe(seite, refHoehe, breite));
        } else {
            umfasse(innen, *kind, ortVon(*kind, innen, seite, refHoehe, breite), seite, refHoehe, breite);
        }
    }
    // The band grows at its foot until the tallest aligned child fits: 0 to 20 becomes 0 to 30 for
    // a child of 30, and stays as it is for one of 15.
    innen.unten = std::max(innen.unten, innen.oben + ausgerichtet);
    return innen;
}

void HaruZeile::umfasse(HaruBand& band, HaruElement& kind, float ort, const HaruSeite& seite, float refHoehe,
                        float breite) {
    const HaruBand eigenes = kind.getBand(seite, refHoehe, breite);
    band.umfasse(ort + eigenes.oben, ort + eigenes.unten);
}

// The child's own band is relative to its y. In a row band from 0 to 40, a child that reaches from
// -10 to 2 gets y 38 at the foot, so that it ends at 40; y 24 in the middle, where it covers 14 to
// 26; and y 10 at the top, where it begins at the row's y.
float HaruZeile::ortVon(HaruElement& kind, const HaruBand& innen, const HaruSeite& seite, float refHoehe,
                        float breite) {
    const DruckPosition& y = kind.getPosInfo().getY();
    if (y.isRelativ()) {
        return punkte(y, innen.unten);
    }
    if (!y.isNull()) {
        return punkte(y, refHoehe);
    }
    const HaruBand eigenes = kind.getBand(seite, refHoehe, breite);
    switch (kind.getVertikal()) {
        case Vertikal::UNTEN:
            return innen.unten - eigenes.unten;
        case Vertikal::MITTE:
            return (innen.oben + innen.unten) / 2 - (eigenes.hoehe() / 2 + eigenes.oben);
        case Vertikal::OBEN:
            break;
    }
    return -eigenes.oben;
}

// Children with a y in percent come second, because their place needs the finished inner band.
// They widen only the outer one, so no percentage depends on itself: with an inner band of 0 to
// 40, a child of 30 at 50% lies at 20 to 50, and the outer band becomes 0 to 50.
HaruContainer::Messung HaruZeile::messe(const HaruSeite& seite, float refHoehe, float refBreite) {
    const float breite = innenBreite(refBreite);
    const HaruBand innen = messeInnen(seite, refHoehe, breite);
    if (!zeile_.getHoehe().isNull()) {
        return {.band = innen, .innen = innen, .rahmen = 0};
    }
    HaruBand band = innen;
    for (const auto& kind : kinder_) {
        if (kind->getPosInfo().getY().isRelativ()) {
            umfasse(band, *kind, ortVon(*kind, innen, seite, refHoehe, breite), seite, refHoehe, breite);
        }
    }
    return {.band = band, .innen = innen, .rahmen = 0};
}

HaruBereich HaruZeile::zeichne(const HaruSeite& seite, const HaruBereich& platz) {
    const HaruBereich innen{platz.x, platz.y, innenBreite(platz.breite), platz.hoehe};
    // Takes the width of the place, not the narrowed one, since messe() narrows it itself: a row
    // of 50% in 200 would otherwise shrink to 100 and then to 50.
    const HaruBand band = messung(seite, platz.hoehe, platz.breite).innen;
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

// A fixed height replaces the measured stack, but zeichne() still stacks the children as it would
// without one.
HaruContainer::Messung HaruSpalte::messe(const HaruSeite& seite, float refHoehe, float refBreite) {
    if (const DruckPosition& fixeHoehe = spalte_.getHoehe(); !fixeHoehe.isNull()) {
        return {.band = {0, punkte(fixeHoehe, refHoehe)}, .innen = {}, .rahmen = 0};
    }
    const HaruBand stapel = staple(seite, refHoehe, innenBreite(refBreite), false, 0, [](const HaruElement&, float) {});
    return {.band = stapel, .innen = {}, .rahmen = 0};
}

HaruBereich HaruSpalte::zeichne(const HaruSeite& seite, const HaruBereich& platz) {
    const HaruBereich innen{platz.x, platz.y, innenBreite(platz.breite), platz.hoehe};
    HaruBereich bereich{platz.x, platz.y};
    // The same stacking as in messe(), now from the real y, with drawing in place of the empty
    // callback.
    staple(seite, innen.hoehe, innen.breite, false, innen.y,
           [&](HaruElement& kind, float y) { bereich.vereinige(zeichneKind(kind, seite, innen, y)); });
    return bereich;
}

float HaruFliesstextBox::getBreite(const HaruSeite& seite, float refBreite) {
    return breiteDerKinder(seite, refBreite, DruckPosition());
}

// The alignment is a set of bits, so the foot is tested by mask. It decides whether the box hangs
// below its y or stands on it, and a row reads it too when it aligns the box.
HaruElement::Vertikal HaruFliesstextBox::getVertikal() const {
    return box_.getAusrichtung() & DruckAttribute::UNTEN ? Vertikal::UNTEN : Vertikal::OBEN;
}

// The children stack from the top of the frame, which is at least as high as the box's least height.
HaruContainer::Messung HaruFliesstextBox::messe(const HaruSeite& seite, float refHoehe, float refBreite) {
    const HaruBand stapel = staple(seite, refHoehe, innenBreite(refBreite), true, 0, [](const HaruElement&, float) {});
    const float rahmen = std::max(stapel.unten, punkte(box_.getMinHoehe(), refHoehe));
    // A box aligned at its foot lies above its y: a stack of 30 with a least height of 50 gives a
    // frame of 50 and a band from -50 to 0. A child that reaches above the frame widens the band
    // upwards, but not the frame.
    const float ecke = getVertikal() == Vertikal::UNTEN ? -rahmen : 0;
    return {.band = {ecke + std::min(stapel.oben, 0.0F), ecke + rahmen}, .innen = {}, .rahmen = rahmen};
}

HaruBereich HaruFliesstextBox::zeichne(const HaruSeite& seite, const HaruBereich& platz) {
    const float breite = innenBreite(platz.breite);
    const float hoehe = messung(seite, platz.hoehe, platz.breite).rahmen;
    const HaruBereich innen{platz.x, platz.y - (getVertikal() == Vertikal::UNTEN ? hoehe : 0), breite, platz.hoehe};

    // Starts with the height of the frame, so that the result covers the least height even when
    // the children are shorter.
    HaruBereich bereich{innen.x, innen.y, 0, hoehe};
    staple(seite, innen.hoehe, breite, true, innen.y,
           [&](HaruElement& kind, float y) { bereich.vereinige(zeichneKind(kind, seite, innen, y)); });
    // Drawn after the children, so the frame's lines lie over them.
    if (box_.getRahmen() != DruckAttribute::KEIN_RAHMEN) {
        HaruRahmen(box_).zeichne(seite, {innen.x, innen.y, breite, hoehe});
    }
    return bereich;
}

}  // namespace vemo::print::druck::haru
