/*
 * Works out where an element lies around the y it is drawn at, and splits the height it takes in
 * the flow into space before, element and space after.
 */
#include "print/druck/haru/HaruElement.h"

#include <algorithm>

namespace vemo::print::druck::haru {

void HaruBand::umfasse(float von, float bis) {
    oben = std::min(oben, von);
    unten = std::max(unten, bis);
}

HaruBand HaruElement::band(Vertikal vertikal, float hoehe) {
    switch (vertikal) {
        case Vertikal::UNTEN:
            return {-hoehe, 0};
        case Vertikal::MITTE:
            return {-hoehe / 2, hoehe / 2};
        case Vertikal::OBEN:
            break;
    }
    return {0, hoehe};
}

HaruElement::Hoehen HaruElement::getHoehen(const HaruSeite& seite, float refHoehe, float refBreite) {
    const float hoehe = getHoehe(seite, refHoehe, refBreite);
    if (isText()) {
        // The band of a text already includes that space, so adding it here would count it twice.
        return {.element = hoehe};
    }
    const DruckElement& element = getDruckElement();
    // The space refers to the element's own height; refHoehe stands in where that is 0.
    const float referenz = hoehe > 0 ? hoehe : refHoehe;
    return {punkte(element.getPlatzDavor(), referenz), hoehe, punkte(element.getPlatzDanach(), referenz)};
}

}  // namespace vemo::print::druck::haru
