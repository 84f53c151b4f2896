#include "print/druck/haru/HaruElement.h"

namespace vemo::print::druck::haru {

float HaruElement::getHoeheOberhalb(const HaruSeite& seite, float refHoehe, float refBreite) {
    const Vertikal vertikal = getVertikal();
    return vertikal == Vertikal::OBEN ? 0 : oberhalb(vertikal, getHoehe(seite, refHoehe, refBreite));
}

float HaruElement::oberhalb(Vertikal vertikal, float hoehe) {
    if (vertikal == Vertikal::UNTEN) {
        return hoehe;
    }
    return vertikal == Vertikal::MITTE ? hoehe / 2 : 0;
}

HaruElement::Hoehen HaruElement::getHoehen(const HaruSeite& seite, float refHoehe, float refBreite) {
    const float hoehe = getHoehe(seite, refHoehe, refBreite);
    if (isText()) {
        return {.element = hoehe};
    }
    const DruckElement& element = getDruckElement();
    const float referenz = hoehe > 0 ? hoehe : refHoehe;
    return {punkte(element.getPlatzDavor(), referenz), hoehe, punkte(element.getPlatzDanach(), referenz)};
}

}  // namespace vemo::print::druck::haru
