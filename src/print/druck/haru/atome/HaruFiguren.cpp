#include "print/druck/haru/atome/HaruFiguren.h"

#include "print/util/Log.h"

namespace vemo::print::druck::haru {
namespace {

/// Each side is longer by `ueberstand` at both ends, so that the corners close.
void addSides(const HaruSeite& seite, DruckAttribute::RahmenArt art, const HaruBereich& r, float ueberstand) {
    if (art & DruckAttribute::RAHMEN_LINKS) {
        seite.addLine(r.x, r.y - ueberstand, r.x, r.unten() + ueberstand);
    }
    if (art & DruckAttribute::RAHMEN_RECHTS) {
        seite.addLine(r.rechts(), r.y - ueberstand, r.rechts(), r.unten() + ueberstand);
    }
    if (art & DruckAttribute::RAHMEN_OBEN) {
        seite.addLine(r.x - ueberstand, r.y, r.rechts() + ueberstand, r.y);
    }
    if (art & DruckAttribute::RAHMEN_UNTEN) {
        seite.addLine(r.x - ueberstand, r.unten(), r.rechts() + ueberstand, r.unten());
    }
}

}  // namespace

float HaruLinie::getBreite(const HaruSeite& /*seite*/, float refBreite) {
    return punkte(linie_.isSenkrecht() ? linie_.getDicke() : linie_.getLaenge(), refBreite);
}

HaruBand HaruLinie::getBand(const HaruSeite& /*seite*/, float refHoehe, float /*refBreite*/) {
    return {0, punkte(linie_.isSenkrecht() ? linie_.getLaenge() : linie_.getDicke(), refHoehe)};
}

HaruBereich HaruLinie::bereich(const HaruSeite& seite, const HaruBereich& platz) {
    return {platz.x, platz.y, getBreite(seite, platz.breite), getHoehe(seite, platz.hoehe, platz.breite)};
}

HaruBereich HaruLinie::zeichne(const HaruSeite& seite, const HaruBereich& platz) {
    PRINT_TRACE("HaruLinie::zeichne");
    const HaruBereich b = bereich(seite, platz);
    if (linie_.isSenkrecht()) {
        seite.setPen(b.breite, linie_.getLinienArt());
        seite.addLine(b.x + b.breite / 2, b.y, b.x + b.breite / 2, b.unten());
    } else {
        seite.setPen(b.hoehe, linie_.getLinienArt());
        seite.addLine(b.x, b.y + b.hoehe / 2, b.rechts(), b.y + b.hoehe / 2);
    }
    seite.stroke();
    return b;
}

float HaruRechteck::getBreite(const HaruSeite& /*seite*/, float refBreite) {
    return punkte(rechteck_.getBreite(), refBreite);
}

HaruBand HaruRechteck::getBand(const HaruSeite& /*seite*/, float refHoehe, float /*refBreite*/) {
    return {0, punkte(rechteck_.getHoehe(), refHoehe)};
}

HaruBereich HaruRechteck::bereich(const HaruSeite& seite, const HaruBereich& platz) {
    return {platz.x, platz.y, getBreite(seite, platz.breite), getHoehe(seite, platz.hoehe, platz.breite)};
}

HaruBereich HaruRechteck::zeichne(const HaruSeite& seite, const HaruBereich& platz) {
    const HaruBereich b = bereich(seite, platz);
    seite.setPen(1);
    seite.addRectangle(b);
    seite.stroke();
    return b;
}

HaruBereich HaruRahmen::bereich(const HaruSeite& /*seite*/, const HaruBereich& platz) {
    const float dicke = punkte(element_.getRahmenDicke(), 0);
    return {platz.x, platz.y, platz.breite + dicke / 2, platz.hoehe + dicke / 2};
}

HaruBereich HaruRahmen::zeichne(const HaruSeite& seite, const HaruBereich& platz) {
    const DruckAttribute::RahmenArt art = element_.getRahmen();
    const float dicke = punkte(element_.getRahmenDicke(), 0);
    seite.setPen(dicke, element_.getLinienArt());
    if ((art & DruckAttribute::RAHMEN_GESCHLOSSEN) == DruckAttribute::RAHMEN_GESCHLOSSEN) {
        seite.addRectangle(platz);
    } else {
        addSides(seite, art, platz, dicke / 2);
    }
    seite.stroke();
    return bereich(seite, platz);
}

}  // namespace vemo::print::druck::haru
