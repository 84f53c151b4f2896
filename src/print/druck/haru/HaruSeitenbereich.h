#pragma once

#include <cstdint>
#include <limits>

#include "print/druck/haru/HaruElement.h"

namespace vemo::print::druck::haru {

/// What the page range of a top-level element means. This is the one place that says it: on which pages of a document
/// the element stands, whether the flow keeps clear of it, and what of it depends on the page count.
class HaruSeitenbereich {
public:
    /// The pages of a range. `von` is below 1 when the range has none.
    struct Seiten {
        /// The end of a range that runs to the end of the document, however long.
        static constexpr std::int32_t OFFEN = std::numeric_limits<std::int32_t>::max();

        std::int32_t von = 0;
        std::int32_t bis = 0;

        bool enthaelt(std::int32_t nummer) const { return von >= 1 && von <= nummer && nummer <= bis; }
        bool offen() const { return bis == OFFEN; }
    };

    /// The element has to outlive it.
    explicit HaruSeitenbereich(const HaruElement& element) : element_(element) {}

    /// It has no range: it flows with the content.
    bool imFluss() const { return position().getVon() == 0; }
    /// The pages on which the element is printed in a document of `seitenGesamt` pages. Pages counted from the end are
    /// counted from that count; a range from a page on runs to the end of the document, however long.
    Seiten seiten(std::int32_t seitenGesamt) const;
    /// The pages on which it may stand in a document of `seitenGesamt` pages or of any other count: those of every
    /// count where its range counts from the end.
    Seiten moeglicheSeiten(std::int32_t seitenGesamt) const;
    /// Its pages are counted from the end, so that they move with the page count.
    bool zaehltVomEnde() const;
    /// The flow keeps clear of it: it has a range and is placed from the corner of the page or of the content area. A
    /// watermark is printed over.
    bool haeltFlussFern() const;
    /// What it shows or where it stands depends on the page count, so that it is drawn after all that does not.
    bool brauchtSeitenzahl() const;
    /// What it takes from the flow depends on the page count, so that the layout has to find a count that holds.
    bool zaehltSeiten() const;
    /// The last page that its range names by its number, which every document that holds it has; 0 for none.
    std::int32_t benannteSeiten() const;
    /// It stands on the last page, counted from the end, so that a document planned for a count has that many pages.
    bool stehtAufDerLetzten() const;

private:
    const DruckPosInfo& position() const { return element_.getPosInfo(); }

    const HaruElement& element_;
};

}  // namespace vemo::print::druck::haru
