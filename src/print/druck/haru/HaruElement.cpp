#include "print/druck/haru/HaruElement.h"

namespace vemo::print::druck::haru {

float HaruElement::getHoeheUnterhalb(const HaruSeite& seite, float refHoehe, float refBreite) {
    return getHoehe(seite, refHoehe, refBreite);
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
