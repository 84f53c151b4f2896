/*
 * Turns lengths of a page description into points, joins areas, and shrinks a page's free area
 * around what is already placed on it.
 */
#include "print/druck/haru/HaruSeite.h"

#include <algorithm>
#include <cmath>

namespace vemo::print::druck::haru {

float punkte(const DruckPosition& laenge, float referenz) {
    constexpr double farOffThePage = 1e12;
    if (laenge.isNull()) {
        return 0;
    }
    const double wert = laenge.get(referenz, DruckPosition::PUNKT);
    // The value is limited before the cast, as a double beyond the range of float has no defined
    // conversion. Infinity becomes 1e12.
    return std::isnan(wert) ? 0 : static_cast<float>(std::clamp(wert, -farOffThePage, farOffThePage));
}

// An area of no size still counts as a point: joined to a default one, an area stretches to the
// origin.
void HaruBereich::vereinige(const HaruBereich& anderer) {
    const float links = std::min(x, anderer.x);
    const float oben = std::min(y, anderer.y);
    *this = {links, oben, std::max(rechts(), anderer.rechts()) - links, std::max(unten(), anderer.unten()) - oben};
}

void HaruSeite::belege(const HaruBereich& belegt) {
    if (belegt.rechts() <= frei.links || belegt.x >= frei.rechts || belegt.unten() <= frei.oben ||
        belegt.y >= frei.unten) {
        return;  // in a margin, or where something else has taken the room already
    }
    // Above and below are tested before left and right, so a small area in a top corner takes a
    // strip of full width. With 0 to 100 free, a full-width area from 30 to 60 crosses the centre;
    // its own middle, 45, lies above 50, so the free area begins at 60.
    const float mitteX = (frei.links + frei.rechts) / 2;
    const float mitteY = (frei.oben + frei.unten) / 2;
    // NOLINTNEXTLINE(bugprone-branch-clone): the order of the tests decides which edge moves
    if (belegt.unten() < mitteY) {
        frei.oben = std::max(frei.oben, belegt.unten());
    } else if (belegt.y > mitteY) {
        frei.unten = std::min(frei.unten, belegt.y);
    } else if (belegt.rechts() < mitteX) {
        frei.links = std::max(frei.links, belegt.rechts());
    } else if (belegt.x > mitteX) {
        frei.rechts = std::min(frei.rechts, belegt.x);
    } else if (belegt.y + belegt.hoehe / 2 < mitteY) {
        frei.oben = std::max(frei.oben, belegt.unten());
    } else {
        frei.unten = std::min(frei.unten, belegt.y);
    }
}

}  // namespace vemo::print::druck::haru
