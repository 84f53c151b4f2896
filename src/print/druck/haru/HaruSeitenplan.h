#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "print/druck/haru/HaruElement.h"
#include "print/druck/haru/HaruLeinwand.h"
#include "print/druck/haru/HaruSeitenbereich.h"

namespace vemo::print::druck::haru {

/// How the ink of a flowing element lies on its page.
struct HaruBefund {
    enum class Art : std::uint8_t {
        FREI,
        UEBER_OBEN,   ///< above the paper
        UEBER_UNTEN,  ///< below the paper
        UEBER_SEITE,  ///< beside the paper
        UEBERDECKT,   ///< on the ink of a fixed element, or in a margin where it fits inside the content area
    };
    Art art = Art::FREI;
    /// Where it covers fixed ink, the foot of the lowest that it covers; below 0 where it covers none.
    float unterDemFesten = -1;
    bool imRand = false;  ///< in a margin where it fits inside the content area

    bool frei() const { return art == Art::FREI; }
};

/// The pages of one document as its layout plans them for a page count, each with the free area that the fixed
/// elements on it leave of its content area for the flow, and the ink that they draw there. A planned page has no
/// libharu page; nothing is drawn.
///
/// This is the one place that says what a page leaves to the flow: the flow asks it while it breaks the pages, and the
/// pages that are drawn take their free area from it. What a fixed element covers is the ink that it draws, recorded
/// by drawing it on a HaruTinte, together with the area that it takes in the layout.
class HaruSeitenplan {
public:
    /// Where an element with a page range is drawn on that page.
    static HaruBereich platzAuf(const HaruElement& element, const HaruSeite& seite);

    /// `neu` is a page as it is made, with its whole content area free. `feste` are the document's elements with a
    /// page range, in their order; they outlive the plan. `jedeZahl`: each stands on every page on which it may stand
    /// for any page count, so that the flow keeps clear of it whatever count the document ends with.
    HaruSeitenplan(const HaruSeite& neu, std::span<HaruElement* const> feste, std::int32_t seitenGesamt,
                   bool jedeZahl = false);

    std::int32_t getSeitenGesamt() const { return seitenGesamt_; }
    /// Made where no count holds, for every count.
    bool fuerJedeZahl() const { return jedeZahl_; }
    /// Page `nummer`, counted from 1. The reference stays valid for as long as the plan.
    const HaruSeite& seite(std::int32_t nummer) const { return eintrag(nummer).seite; }
    /// The last page that may differ from the page after it: all pages after it are alike.
    std::int32_t letzteEigene() const { return letzteBenannte_; }
    /// The first page from `nummer` on whose free area is at least `hoehe` high, or 0 when none is.
    std::int32_t ersteDieHaelt(std::int32_t nummer, float hoehe) const;
    /// The first page from `nummer` on whose free area can take the flow, or 0 when none can.
    std::int32_t naechsteMitPlatz(std::int32_t nummer) const;

    /// How `tinte`, the ink of a flowing element on page `nummer`, lies: clear of the ink of every fixed element that
    /// the flow keeps clear of, and placed on the paper and inside `erlaubt`. `nurGewisse`: of the ink of those only
    /// that stand on that page for the plan's own page count, where the plan keeps clear of every page on which an
    /// element may stand.
    HaruBefund pruefe(std::int32_t nummer, const HaruTinte& tinte, const HaruSeite::Grenzen& erlaubt,
                      bool nurGewisse = false) const;
    /// Some fixed element stands on pages of the plan only for another page count than its own.
    bool hatUngewisse() const { return hatUngewisse_; }
    /// The fixed elements that the flow keeps clear of whose ink on page `nummer` `flecken` meet, in their order.
    std::vector<const HaruElement*> festeUnter(std::int32_t nummer, std::span<const HaruBereich> flecken) const;

private:
    HaruSeitenbereich::Seiten seitenVon(const HaruElement& element) const;

    struct Eintrag {
        HaruSeite seite;
        /// A blot of the ink of a fixed element that the flow keeps clear of.
        struct Fleck {
            HaruBereich bereich;
            std::size_t stelle;  // of the element that drew it, among those the flow keeps clear of
            bool ungewiss;       // drawn on this page only for another page count
            float tiefsterFuss;  // the lowest foot of this blot and those before it
        };
        /// By their tops, so that a flowing element meets only the blots across its own height.
        std::vector<Fleck> flecken;
    };

    /// Made when it is first asked for: the pages are a cache, and asking changes nothing else.
    const Eintrag& eintrag(std::int32_t nummer) const;

    HaruSeite neu_;
    std::vector<HaruElement*> feste_;  // those that the flow keeps clear of
    std::int32_t seitenGesamt_;
    bool jedeZahl_;
    bool hatUngewisse_ = false;
    std::int32_t letzteBenannte_ = 0;    // the pages after it are alike
    std::vector<std::int32_t> wechsel_;  // the pages on which the fixed elements differ from the page before, in order
    mutable std::map<std::int32_t, Eintrag> seiten_;
};

}  // namespace vemo::print::druck::haru
