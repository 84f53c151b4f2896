/*
 * Lines, rectangles and frames are drawn here in the same three steps: set the pen on the page's
 * canvas, add the path, stroke it. A line and a rectangle take their position from `platz` and
 * their size from their own measures, which may refer to the size of `platz`. A frame instead
 * follows the rectangle it is given and has only its pen thickness from the element.
 */
#include "print/druck/haru/atome/HaruFiguren.h"

#include "print/druck/haru/HaruLeinwand.h"
#include "print/util/Log.h"

namespace vemo::print::druck::haru {
namespace {

/// Each side is longer by `ueberstand` at both ends, so that the corners close.
void addSides(HaruLeinwand& leinwand, DruckAttribute::RahmenArt art, const HaruBereich& r, float ueberstand) {
    // With a pen of 4, `ueberstand` is 2, so the left side of a frame from y 10 to 30 runs from 8
    // to 32 and fills both corners.
    if (art & DruckAttribute::RAHMEN_LINKS) {
        leinwand.addLine(r.x, r.y - ueberstand, r.x, r.unten() + ueberstand);
    }
    if (art & DruckAttribute::RAHMEN_RECHTS) {
        leinwand.addLine(r.rechts(), r.y - ueberstand, r.rechts(), r.unten() + ueberstand);
    }
    if (art & DruckAttribute::RAHMEN_OBEN) {
        leinwand.addLine(r.x - ueberstand, r.y, r.rechts() + ueberstand, r.y);
    }
    if (art & DruckAttribute::RAHMEN_UNTEN) {
        leinwand.addLine(r.x - ueberstand, r.unten(), r.rechts() + ueberstand, r.unten());
    }
}

}  // namespace

// The length of a vertical line counts as its height, so its width is the thickness.
float HaruLinie::getBreite(const HaruSeite& /*seite*/, float refBreite) {
    return punkte(linie_.isSenkrecht() ? linie_.getDicke() : linie_.getLaenge(), refBreite);
}

HaruBand HaruLinie::getBand(const HaruSeite& /*seite*/, float refHoehe, float /*refBreite*/) {
    return {0, punkte(linie_.isSenkrecht() ? linie_.getLaenge() : linie_.getDicke(), refHoehe)};
}

HaruBereich HaruLinie::zeichne(const HaruSeite& seite, const HaruBereich& platz) {
    PRINT_TRACE("HaruLinie::zeichne");
    const HaruBereich b{platz.x, platz.y, getBreite(seite, platz.breite), getHoehe(seite, platz.hoehe, platz.breite)};
    HaruLeinwand& leinwand = *seite.leinwand;
    if (linie_.isSenkrecht()) {
        leinwand.setPen(b.breite, linie_.getLinienArt(), DruckFarbe::SCHWARZ);
        leinwand.addLine(b.x + b.breite / 2, b.y, b.x + b.breite / 2, b.unten());
    } else {
        leinwand.setPen(b.hoehe, linie_.getLinienArt(), DruckFarbe::SCHWARZ);
        leinwand.addLine(b.x, b.y + b.hoehe / 2, b.rechts(), b.y + b.hoehe / 2);
    }
    leinwand.stroke();
    return b;
}

float HaruRechteck::getBreite(const HaruSeite& /*seite*/, float refBreite) {
    return punkte(rechteck_.getBreite(), refBreite);
}

HaruBand HaruRechteck::getBand(const HaruSeite& /*seite*/, float refHoehe, float /*refBreite*/) {
    return {0, punkte(rechteck_.getHoehe(), refHoehe)};
}

HaruBereich HaruRechteck::zeichne(const HaruSeite& seite, const HaruBereich& platz) {
    const HaruBereich b{platz.x, platz.y, getBreite(seite, platz.breite), getHoehe(seite, platz.hoehe, platz.breite)};
    seite.leinwand->setPen(1, DruckLinie::DURCHGEZOGEN, DruckFarbe::SCHWARZ);
    seite.leinwand->addRectangle(b);
    seite.leinwand->stroke();
    return b;
}

HaruBereich HaruRahmen::zeichne(const HaruSeite& seite, const HaruBereich& platz) {
    const DruckAttribute::RahmenArt art = element_.getRahmen();
    const float dicke = punkte(element_.getRahmenDicke(), 0);
    HaruLeinwand& leinwand = *seite.leinwand;
    leinwand.setPen(dicke, element_.getLinienArt(), DruckFarbe::SCHWARZ);
    // The whole mask is compared, because a frame with only some of its sides must go to
    // addSides().
    if ((art & DruckAttribute::RAHMEN_GESCHLOSSEN) == DruckAttribute::RAHMEN_GESCHLOSSEN) {
        leinwand.addRectangle(platz);
    } else {
        addSides(leinwand, art, platz, dicke / 2);
    }
    leinwand.stroke();
    // The outer half of the pen is added at the right and the bottom only: a place of 100 by 50
    // with a pen of 2 gives 101 by 51 from the same corner.
    return {platz.x, platz.y, platz.breite + dicke / 2, platz.hoehe + dicke / 2};
}

}  // namespace vemo::print::druck::haru
