/*
 * Implements two canvases with the same operations: one passes them to a libharu page, the other
 * computes where their ink would lie. On both, the pen is set first, lines and rectangles then
 * gather into one path, and stroke() ends it, while text takes effect at once. The recorder keeps
 * two lists in step, one of inked areas and one of the places that the layout counts with, so that
 * an index means the same blot in both.
 */
#include "print/druck/haru/HaruLeinwand.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <type_traits>

namespace vemo::print::druck::haru {
namespace {

// Any colour but ROT and GRUEN comes out black.
HPDF_RGBColor rgb(DruckFarbe::Farbe farbe) {
    return {farbe == DruckFarbe::ROT ? 1.0F : 0.0F, farbe == DruckFarbe::GRUEN ? 1.0F : 0.0F, 0};
}

bool operator!=(const HPDF_RGBColor& a, const HPDF_RGBColor& b) {
    return a.r != b.r || a.g != b.g || a.b != b.b;
}

const HPDF_BYTE* bytesOf(std::string_view text) {
    return reinterpret_cast<const HPDF_BYTE*>(text.data());
}

/// A pen of thickness 0 draws the thinnest line that the device can, a tenth of a millimetre on a common printer.
constexpr float HAARLINIE = 0.1F * 72 / 25.4F;

// Degrees to radians, so 180 gives pi. An angle that is infinite or not a number counts as 0,
// which keeps it out of the text matrix and of the recorded areas.
float bogenVon(float winkel) {
    return std::isfinite(winkel) ? winkel / 180 * 3.1415925F : 0;
}

}  // namespace

// Nearly all text and lines are black, and setting a colour costs a third of drawing a short text.
void HaruPapier::setTextColour(DruckFarbe::Farbe farbe) {
    if (const HPDF_RGBColor wanted = rgb(farbe); HPDF_Page_GetRGBFill(page_) != wanted) {
        HPDF_Page_SetRGBFill(page_, wanted.r, wanted.g, wanted.b);
    }
}

void HaruPapier::setPen(float dicke, DruckLinie::LinienArt art, DruckFarbe::Farbe farbe) {
    if (const HPDF_RGBColor wanted = rgb(farbe); HPDF_Page_GetRGBStroke(page_) != wanted) {
        HPDF_Page_SetRGBStroke(page_, wanted.r, wanted.g, wanted.b);
    }
    using Length = std::remove_extent_t<decltype(HPDF_DashMode::ptn)>;  // differs between versions of libharu
    static constexpr Length dashed[] = {5};
    // One unit on and two off. The single 5 above stands for dashes and gaps of equal length.
    static constexpr Length dotted[] = {1, 2};

    HPDF_Page_SetLineWidth(page_, dicke);
    if (art == DruckLinie::GESTRICHELT) {
        HPDF_Page_SetDash(page_, dashed, std::size(dashed), 0);
    } else if (art == DruckLinie::GEPUNKTET) {
        HPDF_Page_SetDash(page_, dotted, std::size(dotted), 0);
    } else if (HPDF_Page_GetDash(page_).num_ptn > 0) {
        // The dash pattern stays in the page's graphics state, so a solid pen has to remove the
        // one that an earlier pen left.
        HPDF_Page_SetDash(page_, nullptr, 0, 0);
    }
}

void HaruPapier::addLine(float x1, float y1, float x2, float y2) {
    // The origin is the top left corner but PDF's y still runs up, so every y is negated.
    HPDF_Page_MoveTo(page_, x1, -y1);
    HPDF_Page_LineTo(page_, x2, -y2);
}

void HaruPapier::addRectangle(const HaruBereich& rechteck) {
    // The height is negated too, so that the rectangle extends down the page: y 10 and height 20
    // cover -10 to -30.
    HPDF_Page_Rectangle(page_, rechteck.x, -rechteck.y, rechteck.breite, -rechteck.hoehe);
}

void HaruPapier::showText(HPDF_Font font, float groesse, const VEmOString& zeile, float x, float grundlinie,
                          float winkel) {
    // Beginning a text object resets the text matrix, so the position below counts from the origin
    // and not from the previous line of text.
    HPDF_Page_BeginText(page_);
    HPDF_Page_SetFontAndSize(page_, font, groesse);
    if (const float bogen = bogenVon(winkel); bogen != 0) {
        const float cos = std::cos(bogen);
        const float sin = std::sin(bogen);
        // The matrix both turns the text and places the start of its baseline, so no separate move
        // is needed.
        HPDF_Page_SetTextMatrix(page_, cos, sin, -sin, cos, x, -grundlinie);
    } else {
        HPDF_Page_MoveTextPos(page_, x, -grundlinie);
    }
    HPDF_Page_ShowText(page_, zeile.c_str());
    HPDF_Page_EndText(page_);
}

void HaruTinte::umfasse(const HaruBereich& flaeche, const HaruBereich& ort) {
    // The first piece of a path replaces the stale areas of the path before; later ones widen
    // them. Several lines before one stroke() thus become one blot.
    if (pfadOffen_) {
        pfad_.vereinige(flaeche);
        pfadOrt_.vereinige(ort);
    } else {
        pfad_ = flaeche;
        pfadOrt_ = ort;
        pfadOffen_ = true;
    }
}

// The only place that adds to the two lists, always to both, which keeps their indices matched.
void HaruTinte::legeAb(const HaruBereich& fleck, const HaruBereich& ort) {
    flecken_.push_back(fleck);
    orte_.push_back(ort);
}

// A line's pen lies on both sides of it, and ends where the line does: one of no length leaves no ink. The layout
// places one of thickness 0 by its path, and keeps clear of the hairline that it draws.
void HaruTinte::addLine(float x1, float y1, float x2, float y2) {
    const float laenge = std::hypot(x2 - x1, y2 - y1);
    // Also keeps the divisions by the length below from dividing by zero, and the negated test
    // turns away a length that is not a number.
    if (!(laenge > 0)) {
        return;
    }
    const auto mitPen = [&](float dicke) {
        // Half the pen's thickness at right angles to the line. A line from (0, 10) to (100, 10)
        // with thickness 2 gives dx 0 and dy 1, so the area is x 0, y 9, width 100, height 2.
        const float dx = -(y2 - y1) / laenge * dicke / 2;
        const float dy = (x2 - x1) / laenge * dicke / 2;
        HaruBereich linie{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
        linie.vereinige({std::min(x1 + dx, x1 - dx), std::min(y1 + dy, y1 - dy), std::abs(2 * dx), std::abs(2 * dy)});
        linie.vereinige({std::min(x2 + dx, x2 - dx), std::min(y2 + dy, y2 - dy), std::abs(2 * dx), std::abs(2 * dy)});
        return linie;
    };
    // The ink is at least a hairline wide, about 0.28 points, while the place uses the thickness
    // as set, even if it is 0.
    umfasse(mitPen(std::max(dicke_, HAARLINIE)), mitPen(dicke_));
}

// A rectangle's pen lies on both sides of its edges, as a line's does; the layout places it by what it encloses.
void HaruTinte::addRectangle(const HaruBereich& rechteck) {
    const float halb = std::max(dicke_, HAARLINIE) / 2;
    // Negative widths and heights are turned round: x 50 with width -20 becomes x 30 with width
    // 20. With a pen of 2, the ink then starts at 29 and is 22 wide.
    const HaruBereich ort{std::min(rechteck.x, rechteck.rechts()), std::min(rechteck.y, rechteck.unten()),
                          std::abs(rechteck.breite), std::abs(rechteck.hoehe)};
    umfasse({ort.x - halb, ort.y - halb, ort.breite + 2 * halb, ort.hoehe + 2 * halb}, ort);
}

void HaruTinte::stroke() {
    // Without an open path, as after a line of no length, there is nothing to record.
    if (pfadOffen_) {
        legeAb(pfad_, pfadOrt_);
        pfadOffen_ = false;
    }
}

void HaruTinte::showText(HPDF_Font font, float groesse, const VEmOString& zeile, float x, float grundlinie,
                         float winkel) {
    if (zeile.empty()) {
        return;
    }
    const HPDF_Box box = HPDF_Font_GetBBox(font);
    // Font measures are in thousandths of the font size: a top of 900 at size 10 lies 9 points
    // above the baseline.
    const float oben = box.top * groesse / 1000;
    const float unten = box.bottom * groesse / 1000;  // negative
    const HPDF_TextWidth width = HPDF_Font_TextWidth(font, bytesOf(zeile), static_cast<HPDF_UINT>(zeile.size()));
    const float breite = static_cast<float>(width.width) * groesse / 1000;
    const float bogen = bogenVon(winkel);
    const float cos = std::cos(bogen);
    const float sin = std::sin(bogen);
    // Maps a point `u` along the baseline and `v` above it to the page. At 90 degrees, `u` leads
    // straight up, to a smaller y.
    const auto ecke = [&](float u, float v) {
        return HaruBereich{x + u * cos - v * sin, grundlinie - (u * sin + v * cos), 0, 0};
    };
    // All four corners are needed, since in turned text any of them can be the outermost. The
    // result is the upright box around them.
    HaruBereich glyphen = ecke(0, unten);
    glyphen.vereinige(ecke(0, oben));
    glyphen.vereinige(ecke(breite, unten));
    glyphen.vereinige(ecke(breite, oben));
    legeAb(glyphen, glyphen);
}

HaruBereich HaruTinte::umriss(const std::vector<HaruBereich>& bereiche) {
    if (bereiche.empty()) {
        return {};
    }
    // Starts from the first area, because an empty one would stretch the result to the page's
    // origin.
    HaruBereich umriss = bereiche.front();
    for (const HaruBereich& bereich : bereiche) {
        umriss.vereinige(bereich);
    }
    return umriss;
}

void HaruTinte::clear() {
    flecken_.clear();
    orte_.clear();
    // A path that was not stroked is dropped as well; the pen's thickness stays.
    pfadOffen_ = false;
}

}  // namespace vemo::print::druck::haru
