// A page and the areas on it. All lengths of the PDF layer are points, and y runs down from the top edge of the page.
#pragma once

#include <algorithm>

#include <hpdf.h>

#include "print/druck/DruckAttribute.h"
#include "print/druck/DruckLinie.h"

namespace vemo::print::druck::haru {

/// `referenz` is the length of 100 percent. The result is finite whatever a page description asks for.
float punkte(const DruckPosition& laenge, float referenz);

/// The area that an element covers, or the space that it is given.
struct HaruBereich {
    /// Lengths, in points, that differ by no more are taken for the same: what the rounding of sums leaves.
    static constexpr float TOLERANZ = 0.001F;

    float x = 0;
    float y = 0;
    float breite = 0;
    float hoehe = 0;

    float rechts() const { return x + breite; }
    float unten() const { return y + hoehe; }

    /// Grows until it covers the other area too.
    void vereinige(const HaruBereich& anderer);
    /// The two share more than the rounding of lengths leaves between areas that touch.
    bool ueberschneidet(const HaruBereich& anderer) const { return ueberschneiden(x, y, rechts(), unten(), anderer); }
    /// The same for the area of these edges, taken as they are: edges that come from other areas are not rounded
    /// again by a width or height.
    static bool ueberschneiden(float links, float oben, float rechts, float unten, const HaruBereich& anderer) {
        return std::min(rechts, anderer.rechts()) - std::max(links, anderer.x) > TOLERANZ &&
               std::min(unten, anderer.unten()) - std::max(oben, anderer.y) > TOLERANZ;
    }
};

class HaruLeinwand;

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

    std::int32_t nummer = 0;           ///< from 1 within its document
    std::int32_t seitenGesamt = 0;     ///< the pages of the document that the layout is made for
    HPDF_Page page = nullptr;          ///< null on a page that is only planned
    HaruLeinwand* leinwand = nullptr;  ///< what its elements draw on; not owned
    HaruBereich blatt;                 ///< the whole page
    Grenzen inhalt;                    ///< without the margins
    Grenzen frei;                      ///< what fixed elements have left of `inhalt` for the flow

    /// Moves that edge of the free area past `belegt` on whose side of the centre it lies. An area across the centre
    /// leaves the part above it, or below it where it lies higher. One outside the free area leaves it as it is.
    void belege(const HaruBereich& belegt);

    /// The same page, on which the elements draw on `auf`.
    HaruSeite mit(HaruLeinwand& auf) const {
        HaruSeite seite = *this;
        seite.leinwand = &auf;
        return seite;
    }
};

}  // namespace vemo::print::druck::haru
