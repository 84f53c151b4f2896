#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "print/druck/haru/HaruElement.h"

namespace vemo::print::druck::haru {

/// The pages of one document as its layout plans them for a page count, each with the free area that the fixed
/// elements on it leave of its content area for the flow. A planned page has no libharu page; nothing is drawn.
///
/// This is the one place that says what a page leaves to the flow: the flow asks it while it breaks the pages, and the
/// pages that are drawn take their free area from it.
class HaruSeitenplan {
public:
    /// The pages of a range. `von` is below 1 when the range has none.
    struct Seiten {
        std::int32_t von = 0;
        std::int32_t bis = 0;

        bool enthaelt(std::int32_t nummer) const { return von >= 1 && von <= nummer && nummer <= bis; }
    };
    /// The pages on which an element at that position is printed in a document of `seitenGesamt` pages. Pages counted
    /// from the end are counted from that count; a range from a page on runs to the end of the document, however long.
    static Seiten seitenVon(const DruckPosInfo& position, std::int32_t seitenGesamt);
    /// Where an element with a page range is drawn on that page.
    static HaruBereich platzAuf(const HaruElement& element, const HaruSeite& seite);

    /// `neu` is a page as it is made, with its whole content area free. `feste` are the document's elements with a
    /// page range, in their order; they outlive the plan.
    HaruSeitenplan(const HaruSeite& neu, std::span<HaruElement* const> feste, std::int32_t seitenGesamt);

    std::int32_t getSeitenGesamt() const { return seitenGesamt_; }
    /// Page `nummer`, counted from 1. The reference stays valid for as long as the plan.
    const HaruSeite& seite(std::int32_t nummer);
    /// The first page from `nummer` on whose free area can take the flow, or 0 when none can.
    std::int32_t naechsteMitPlatz(std::int32_t nummer);

private:
    HaruSeite neu_;
    std::vector<HaruElement*> feste_;  // those that the flow keeps clear of
    std::int32_t seitenGesamt_;
    std::int32_t letzteBenannte_ = 0;  // the pages after it are alike
    std::map<std::int32_t, HaruSeite> seiten_;
};

}  // namespace vemo::print::druck::haru
