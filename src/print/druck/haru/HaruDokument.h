#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "print/druck/haru/HaruElement.h"
#include "print/druck/haru/HaruFile.h"
#include "print/druck/haru/HaruGliederung.h"

namespace vemo::print::druck::haru {

/// Lays one print document out on pages, which it appends to the PDF.
///
/// Elements are taken in order. One with a page range is printed on those pages and may narrow the area of the flow;
/// it waits until the end if it needs the page count. All others flow (HaruFluss).
class HaruDokument {
public:
    /// `mehrere`: the print file has other documents too.
    HaruDokument(HaruFile& fonts, const DruckDokument& dokument, bool mehrere)
        : HaruDokument(fonts, dokument, mehrere, 0, false) {}

    /// Call it once.
    void render() { layout(); }

    /// Null for an element that cannot be drawn. `tiefe` is the number of containers around it.
    std::unique_ptr<HaruElement> createHaruElement(const DruckElement* element, int tiefe = 0);

    HPDF_Font getFont(DruckText::SchriftArt art, bool fett, bool kursiv) { return fonts_.getFont(art, fett, kursiv); }

    /// The pages that exist so far.
    std::int32_t getSeitenAnzahl() const { return static_cast<std::int32_t>(seiten_.size()); }
    /// The page count that a page text shows: while the flow goes on, the one that it is expected to reach.
    std::int32_t getSeitenGesamt() const;
    /// Creates the pages up to that one, counted from 1. A page stays where it is in memory.
    HaruSeite& getPage(std::int32_t nummer);
    /// What the fixed elements leave of that page for the flow. Of a page that does not exist yet: what a new page
    /// keeps of its content area once it has the elements that every new page gets. Call it once a page exists.
    HaruBereich freierBereich(std::int32_t nummer) const;

    /// Draws a top-level element, notes its place for the bookmarks and throws if libharu has failed.
    HaruBereich zeichne(HaruElement& element, const HaruSeite& seite, const HaruBereich& platz);

private:
    /// `seitenGesamt` is the page count that an earlier layout of the document ended with, or 0. A `probe` is thrown
    /// away after it has told its page count.
    HaruDokument(HaruFile& fonts, const DruckDokument& dokument, bool mehrere, std::int32_t seitenGesamt, bool probe);

    /// False when a page number in the flow needed another height than the flow kept for it, before the page count
    /// was known.
    bool layout();
    /// The page count that the page numbers in the flow are to show, so that each keeps the room that its final text
    /// needs. Found by laying the document out quietly on a PDF of its own until the counts agree.
    std::int32_t zaehleSeiten() const;

    template <class Haru, class Druck>
    std::unique_ptr<HaruElement> createContainer(const Druck& container, int tiefe);

    void createPage();
    /// False as layout().
    bool layoutElements();
    /// The area that the element takes from the flow on each of those pages, if it takes one.
    std::optional<HaruBereich> renderOnPages(HaruElement& element, std::int32_t von, std::int32_t bis);
    std::optional<HaruBereich> renderStaticElement(HaruElement& element, HaruSeite& seite);

    HaruFile& fonts_;
    HaruPdf& pdf_;
    const DruckDokument& dokument_;
    const bool mehrere_;
    const bool probe_;
    std::int32_t erwarteteSeiten_;  // 0 once the flow has ended

    std::deque<HaruSeite> seiten_;
    std::vector<std::unique_ptr<HaruElement>> elemente_;
    /// An element whose range is open, so that every new page gets it. It takes the same area from each page.
    struct Statisch {
        HaruElement* element;
        std::optional<HaruBereich> belegt;  // none before it is drawn, or when the flow may cover it
    };
    std::vector<Statisch> statischeElemente_;
    HaruGliederung gliederung_;
};

}  // namespace vemo::print::druck::haru
