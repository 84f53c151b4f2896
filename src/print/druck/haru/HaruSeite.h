// A page and the areas on it. All lengths of the PDF layer are points, and y runs down from the top edge of the page.
#pragma once

#include <hpdf.h>

#include "print/druck/DruckAttribute.h"
#include "print/druck/DruckLinie.h"

namespace vemo::print::druck::haru {

/// `referenz` is the length of 100 percent. The result is finite whatever a page description asks for.
float punkte(const DruckPosition& laenge, float referenz);

/// The area that an element covers, or the space that it is given.
struct HaruBereich {
    float x = 0;
    float y = 0;
    float breite = 0;
    float hoehe = 0;

    float rechts() const { return x + breite; }
    float unten() const { return y + hoehe; }

    /// Grows until it covers the other area too.
    void vereinige(const HaruBereich& anderer);
};

struct HaruSeite {
    struct Grenzen {
        float links = 0;
        float oben = 0;
        float rechts = 0;
        float unten = 0;

        HaruBereich bereich() const { return {links, oben, rechts - links, unten - oben}; }
        /// Nothing fits into it. The sliver that the rounding of lengths leaves beside an element that fills the
        /// area is nothing too.
        bool leer() const {
            constexpr float splitter = 0.01F;
            return rechts - links < splitter || unten - oben < splitter;
        }
    };

    std::int32_t nummer = 0;        ///< from 1 within its document
    std::int32_t seitenGesamt = 0;  ///< the pages of the document that the layout is made for
    HPDF_Page page = nullptr;       ///< null on a page that is only planned
    HaruBereich blatt;              ///< the whole page
    Grenzen inhalt;                 ///< without the margins
    Grenzen frei;                   ///< what fixed elements have left of `inhalt` for the flow

    /// Moves that edge of the free area past `belegt` on whose side of the centre it lies. An area across the centre
    /// leaves the part above it, or below it where it lies higher. One outside the free area leaves it as it is.
    void belege(const HaruBereich& belegt);

    void setTextColour(DruckFarbe::Farbe farbe) const;

    /// The pen holds for the lines and rectangles that follow; stroke() draws them.
    void setPen(float dicke, DruckLinie::LinienArt art = DruckLinie::DURCHGEZOGEN,
                DruckFarbe::Farbe farbe = DruckFarbe::SCHWARZ) const;
    void addLine(float x1, float y1, float x2, float y2) const;
    void addRectangle(const HaruBereich& rechteck) const;
    void stroke() const { HPDF_Page_Stroke(page); }
};

}  // namespace vemo::print::druck::haru
