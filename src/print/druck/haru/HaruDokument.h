#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "print/druck/haru/HaruElement.h"
#include "print/druck/haru/HaruFile.h"
#include "print/druck/haru/HaruFluss.h"
#include "print/druck/haru/HaruGliederung.h"
#include "print/druck/haru/HaruLeinwand.h"

namespace vemo::print::druck::haru {

/// Lays one print document out on pages, which it appends to the PDF.
///
/// Elements are taken in order. One with a page range is printed on those pages (HaruSeitenbereich), and the flow
/// (HaruFluss) keeps clear of its ink unless it is a watermark. All others flow.
///
/// The layout is planned before anything is drawn, and drawing walks the plan. Where the page count changes what the
/// pages hold (page numbers in the flow, fixed elements on pages counted from the end or showing the count), plans are
/// made for counts that a search chooses, and the smallest count whose plan ends with it is taken: a few plans, their
/// number growing with the logarithm of the count. Where none does, the flow keeps clear of the elements counted from
/// the end on every page on which they may stand, and is laid out as it can be; such an element is not drawn on a page
/// where the flow meets it even so, and one ERROR says so.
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
        std::int32_t flussSeiten = 0;   ///< the pages that the flow takes
        /// Where no count holds: the pages, in their order, on which an element counted from the end yields to the
        /// flow, by the element's index.
        std::map<std::size_t, std::vector<std::int32_t>> weicht;

        /// How many pages more the plan ends with than it was made for.
        std::int32_t abweichung() const { return seitenGesamt - seiten.getSeitenGesamt(); }
    };

    template <class Haru, class Druck>
    std::unique_ptr<HaruElement> createContainer(const Druck& container, int tiefe);

    /// A page as it is made, before fixed elements are put on it.
    HaruSeite neueSeite() const;
    /// The plan of the fewest pages whose count holds, by a search over the count. Planning measures the elements,
    /// whose measurements are cached.
    Plan sucheZahl();
    /// `haelt`, or the plan for the fewest pages below it whose counts all hold; none at or below `haeltNicht`, a count
    /// planned already that does not hold, or 0.
    Plan wenigerSeiten(Plan haelt, std::int32_t haeltNicht = 0);
    /// How a plan keeps the flow clear of the fixed elements.
    struct Planung {
        bool jedeZahl = false;                ///< as HaruSeitenplan has it
        std::span<const std::size_t> ohne{};  ///< the indices of elements that the flow does not keep clear of
    };
    /// The plan for a document that ends up with `seitenGesamt` pages.
    Plan plane(std::int32_t seitenGesamt, const Planung& wie);
    Plan plane(std::int32_t seitenGesamt) { return plane(seitenGesamt, Planung{}); }
    /// Where no count holds, `naechster` coming nearest: the plan in which the flow keeps clear of fixed elements on
    /// every page on which they may stand, for the count that it ends with. It logs the one ERROR that says so.
    Plan ohneSeitenzahl(const Plan& naechster);
    /// In such a plan, an element counted from the end yields on each page of the count that the plan ends with where
    /// the flow meets its ink; what the flow covers is what the other fixed elements draw there.
    void weicheDemFluss(Plan& plan);
    /// The plan lacks pages, and so does the plan of every count above its own.
    bool mitteBleibtLeer(const Plan& plan) const;
    /// Finds a count between `zuWenig`, whose plan ends with more pages, and `genug`, whose plan `oben` ends with no
    /// more, that holds, or else the one that comes nearest; below a count that holds, as `wenigerSeiten` has it.
    Plan suche(std::int32_t zuWenig, Plan oben);
    /// What the flow is given depends on the page count.
    bool zaehltSeiten() const;
    /// The pages that the document has whatever the flow does.
    std::int32_t mindestSeiten() const;
    /// Every element, fixed ones on each of their pages but those where they yield, in the order in which they are
    /// drawn: those that need no page count in the order of the elements, then fixed elements that need it, then page
    /// texts of the flow.
    std::vector<HaruPlatz> zuege() const;
    bool nurFeste() const { return !elemente_.empty() && feste_.size() == elemente_.size(); }
    /// The elements with a page range, in their order, but those of the indices `ohne`.
    std::vector<HaruElement*> feste(std::span<const std::size_t> ohne = {}) const;
    /// Where the element of that index stands among those of the print document, counted from 1.
    int stelleImDokument(std::size_t index) const;
    /// In a document of fixed elements alone, each is meant to be printed: says which stand on no page.
    void meldeFesteOhneSeite() const;

    /// Makes every page of the plan and draws its steps.
    void zeichne();
    void zeichneImFluss(HaruElement& element, const HaruPlatz& platz);
    void zeichneFest(HaruElement& element, const HaruPlatz& platz);
    /// Says what is wrong with the ink of a flowing element where it is drawn.
    void melde(const HaruBefund& befund, const HaruSeite& seite) const;
    /// The page as a reader of the PDF finds it, and the document where the PDF has several.
    VEmOString ort(const HaruSeite& seite) const;
    /// Makes the pages up to that one.
    HaruSeite& getPage(std::int32_t nummer);
    /// Draws a top-level element, notes its place for the bookmarks and throws if libharu has failed.
    HaruBereich zeichne(HaruElement& element, const HaruSeite& seite, const HaruBereich& platz);

    HaruFile& fonts_;
    HaruPdf& pdf_;
    const DruckDokument& dokument_;
    const bool mehrere_;

    std::vector<std::unique_ptr<HaruElement>> elemente_;
    std::vector<std::size_t> feste_;  // the indices of those with a page range
    std::optional<Plan> plan_;
    std::int32_t seitenzahl_ = 0;  // that the pages are drawn for
    std::int32_t vorher_ = 0;      // pages of the PDF before the first of this document
    std::deque<HaruSeite> seiten_;
    std::deque<HaruPapier> papier_;  // of each page
    HaruGliederung gliederung_;
};

}  // namespace vemo::print::druck::haru
