#include "print/druck/haru/HaruSeite.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace vemo::print::druck::haru {

float punkte(const DruckPosition& laenge, float referenz) {
    constexpr double farOffThePage = 1e12;
    if (laenge.isNull()) {
        return 0;
    }
    const double wert = laenge.get(referenz, DruckPosition::PUNKT);
    return std::isnan(wert) ? 0 : static_cast<float>(std::clamp(wert, -farOffThePage, farOffThePage));
}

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

namespace {

HPDF_RGBColor rgb(DruckFarbe::Farbe farbe) {
    return {farbe == DruckFarbe::ROT ? 1.0F : 0.0F, farbe == DruckFarbe::GRUEN ? 1.0F : 0.0F, 0};
}

bool operator!=(const HPDF_RGBColor& a, const HPDF_RGBColor& b) {
    return a.r != b.r || a.g != b.g || a.b != b.b;
}

}  // namespace

// Nearly all text and lines are black, and setting a colour costs a third of drawing a short text.
void HaruSeite::setTextColour(DruckFarbe::Farbe farbe) const {
    if (const HPDF_RGBColor wanted = rgb(farbe); HPDF_Page_GetRGBFill(page) != wanted) {
        HPDF_Page_SetRGBFill(page, wanted.r, wanted.g, wanted.b);
    }
}

void HaruSeite::setPen(float dicke, DruckLinie::LinienArt art, DruckFarbe::Farbe farbe) const {
    if (const HPDF_RGBColor wanted = rgb(farbe); HPDF_Page_GetRGBStroke(page) != wanted) {
        HPDF_Page_SetRGBStroke(page, wanted.r, wanted.g, wanted.b);
    }
    using Length = std::remove_extent_t<decltype(HPDF_DashMode::ptn)>;  // differs between versions of libharu
    static constexpr Length dashed[] = {5};
    static constexpr Length dotted[] = {1, 2};

    HPDF_Page_SetLineWidth(page, dicke);
    if (art == DruckLinie::GESTRICHELT) {
        HPDF_Page_SetDash(page, dashed, std::size(dashed), 0);
    } else if (art == DruckLinie::GEPUNKTET) {
        HPDF_Page_SetDash(page, dotted, std::size(dotted), 0);
    } else if (HPDF_Page_GetDash(page).num_ptn > 0) {
        HPDF_Page_SetDash(page, nullptr, 0, 0);
    }
}

void HaruSeite::addLine(float x1, float y1, float x2, float y2) const {
    HPDF_Page_MoveTo(page, x1, -y1);
    HPDF_Page_LineTo(page, x2, -y2);
}

void HaruSeite::addRectangle(const HaruBereich& rechteck) const {
    HPDF_Page_Rectangle(page, rechteck.x, -rechteck.y, rechteck.breite, -rechteck.hoehe);
}

}  // namespace vemo::print::druck::haru
