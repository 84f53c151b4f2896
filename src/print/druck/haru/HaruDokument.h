#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "print/druck/haru/HaruElement.h"
#include "print/druck/haru/HaruFile.h"
#include "print/druck/haru/HaruFluss.h"
#include "print/druck/haru/HaruGliederung.h"

namespace vemo::print::druck::haru {

/// Lays one print document out on pages, which it appends to the PDF.
///
/// Elements are taken in order. One with a page range is printed on those pages, and the flow (HaruFluss) keeps clear
/// of it unless it is a watermark; it waits until every page exists if it needs the page count. All others flow.
///
/// The layout is planned before anything is drawn. Where the page count changes what the pages hold (page numbers in
/// the flow, fixed elements on pages counted from the end or showing the count), the plan is made again for the count
/// that the one before it ended with, until the count holds.
class HaruDokument {
public:
    /// `mehrere`: the print file has other documents too.
    HaruDokument(HaruFile& fonts, const DruckDokument& dokument, bool mehrere)
        : fonts_(fonts), pdf_(fonts.getHaruPdf()), dokument_(dokument), mehrere_(mehrere), gliederung_(dokument) {}

    /// Call it once.
    void render();

    /// Null for an element that cannot be drawn. `tiefe` is the number of containers around it.
    std::unique_ptr<HaruElement> createHaruElement(const DruckElement* element, int tiefe = 0);

    HPDF_Font getFont(DruckText::SchriftArt art, bool fett, bool kursiv) { return fonts_.getFont(art, fett, kursiv); }

private:
    /// The flow and the pages as they will be drawn.
    struct Plan {
        HaruSeitenplan seiten;
        std::vector<HaruPlatz> fluss;
        std::int32_t seitenGesamt = 0;  ///< that the plan ends with
    };

    template <class Haru, class Druck>
    std::unique_ptr<HaruElement> createContainer(const Druck& container, int tiefe);

    /// A page as it is made, before fixed elements are put on it.
    HaruSeite neueSeite() const;
    /// The plan whose page count holds.
    Plan plane() const;
    /// The plan for a document that ends up with `seitenGesamt` pages.
    Plan plane(std::int32_t seitenGesamt) const;
    /// The pages that the document has whatever the flow does.
    std::int32_t mindestSeiten() const;
    bool nurFeste() const { return !elemente_.empty() && feste_.size() == elemente_.size(); }
    /// In a document of fixed elements alone, each is meant to be printed: says which stand on no page.
    void meldeFesteOhneSeite() const;

    /// Draws the plan in the order of the elements: each element with a page range on the pages that exist, and on
    /// each page that is made later where its range is open; each flowing element on its page. Those that need the
    /// page count follow once every page exists.
    void zeichne();
    void zeichneImFluss(HaruElement& element, const HaruPlatz& platz);
    HaruSeite& getPage(std::int32_t nummer);
    void renderOnPages(HaruElement& element, std::int32_t von, std::int32_t bis);
    void renderStaticElement(HaruElement& element, HaruSeite& seite);
    /// Draws a top-level element, notes its place for the bookmarks and throws if libharu has failed.
    HaruBereich zeichne(HaruElement& element, const HaruSeite& seite, const HaruBereich& platz);

    HaruFile& fonts_;
    HaruPdf& pdf_;
    const DruckDokument& dokument_;
    const bool mehrere_;

    std::vector<std::unique_ptr<HaruElement>> elemente_;
    std::vector<HaruElement*> feste_;  // those with a page range
    std::optional<Plan> plan_;
    std::deque<HaruSeite> seiten_;
    /// Elements whose range is open, so that every page made from now on gets them.
    std::vector<HaruElement*> statischeElemente_;
    HaruGliederung gliederung_;
};

}  // namespace vemo::print::druck::haru
