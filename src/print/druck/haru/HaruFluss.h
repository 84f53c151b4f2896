#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "print/druck/haru/HaruElement.h"
#include "print/druck/haru/HaruLeinwand.h"
#include "print/druck/haru/HaruSeitenplan.h"

namespace vemo::print::druck::haru {

/// Where the flow puts one of its elements.
struct HaruPlatz {
    /// Why the element is not on the page of the element before it, when its constraint moved it.
    enum class Grund : std::uint8_t { KEINER, MINDESTSEITE, NEUE_SEITE };

    std::size_t index = 0;  ///< of the element among the document's
    std::int32_t seite = 0;
    HaruBereich platz;  ///< to draw it at
    float hoehe = 0;    ///< as measured, without the space before and after
    Grund grund = Grund::KEINER;
    std::int32_t vorher = 0;  ///< the page that the flow was on before
    HaruBefund befund;        ///< of its ink there
};

/// Sets the flowing elements of a document one below the other and breaks the pages, on the pages that a
/// HaruSeitenplan plans. It draws nothing: the plan is drawn once the page count is settled.
///
/// An element is never split: one that is higher than a page runs off it. A page whose free area is empty takes no
/// flow. An element that draws nothing, whatever its spacing, neither makes a page used nor breaks one; and spacing
/// alone at the head of a page yields to an element that would not fit below it.
///
/// Each element goes where its ink is clear of the ink of every fixed element, on the paper, and inside the content
/// area unless its own x or width put it outside. Where the free area holds it, it stays there. Where that area is
/// narrowed from a side and the element does not fit in it so, the page's flow takes the whole width of the content
/// area from there on; where it covers fixed ink even so, it goes below the lowest that it covers, on the same page
/// if it fits there and else on the next one. Where no place holds it, it stays where it began.
///
/// The flow leaves no page behind on which it has placed nothing yet, unless a new one holds more of what comes. A
/// chain of elements that are kept together is weighed once, at its first element: it moves to a new page as a whole
/// when it does not fit, and one that the next page cannot hold either begins where it is and breaks where the page is
/// full.
class HaruFluss {
public:
    /// `elemente` are all top-level elements of the document, flowing or not.
    HaruFluss(std::span<const std::unique_ptr<HaruElement>> elemente, const HaruSeitenplan& seiten)
        : elemente_(elemente), seiten_(seiten) {}

    /// Places every flowing element, in order.
    std::vector<HaruPlatz> plane();
    /// The last page that the flow is on, or 0 when nothing flows. Call it after plane().
    std::int32_t getSeitenAnzahl() const { return stand_.nummer; }

private:
    /// Where the flow has reached.
    struct Stand {
        std::int32_t nummer = 0;
        const HaruSeite* seite = nullptr;
        float benutzt = 0;
        bool seiteHatInhalt = false;  ///< the flow has placed something that draws on this page
        bool breit = false;           ///< the flow on this page takes the whole width of the content area
        bool ganzerInhalt = false;    ///< the flow takes the content area of this page: no page takes it, or it holds
                                      ///< an element that no free area holds
    };
    /// A place of an element, and what it takes of the flow there with its spacing.
    struct Ort {
        HaruPlatz platz;
        float gesamt = 0;
        float tintenOben = 0;     ///< where its ink begins
        HaruBereich umriss = {};  ///< that the places of its ink lie in
    };
    /// A place that a search found, and where the flow stands when the element goes there.
    struct Kandidat {
        Ort ort;
        Stand stand;
    };
    /// How an element is set where the flow has reached.
    struct Setzung {
        bool breit = false;       ///< across the content area, not in the free area
        bool nurGewisse = false;  ///< as for HaruSeitenplan::pruefe
    };

    void platziere(std::size_t index);
    /// Where the element goes from the height that the flow has reached: the first of the places that the searches
    /// below find, in their order, where its ink is clear; else what ueberDenFesten gives. No search changes the flow.
    Kandidat findePlatz(HaruElement& element, const HaruPlatz& vorlage) const;
    /// `heute`, where the flow has reached, where it is clear there, else below the lowest fixed ink that it covers, on
    /// this page or the next.
    std::optional<Kandidat> hierOderDarunter(HaruElement& element, const HaruPlatz& vorlage,
                                             const Kandidat& heute) const;
    /// Where the free area is too low for it, the first later page whose free area holds it, there or below the fixed
    /// ink that it covers.
    std::optional<Kandidat> aufDerErstenDieHaelt(HaruElement& element, const HaruPlatz& vorlage,
                                                 const Kandidat& heute) const;
    /// Where some fixed element stands on pages of the plan only for another count than its own: clear of the ink of
    /// those that stand there for the plan's own count, there or below it.
    std::optional<Kandidat> nurDasGewisse(HaruElement& element, const HaruPlatz& vorlage, const Kandidat& heute) const;
    /// `hier` where it is clear, else what darunter finds from it.
    std::optional<Kandidat> freiOderDarunter(HaruElement& element, const HaruPlatz& vorlage, const Kandidat& hier,
                                             bool nurGewisse) const;
    /// From `heute`, which covers fixed ink, below the lowest that it covers, on this page or the next, until a place
    /// is clear; none where no place is. `nurGewisse` as for HaruSeitenplan::pruefe.
    std::optional<Kandidat> darunter(HaruElement& element, const HaruPlatz& vorlage, const Kandidat& heute,
                                     bool nurGewisse) const;
    /// Where no free area holds the element clear of fixed ink: the head of the content area where it is clear there;
    /// else `hier`, where the flow has reached, if that is on the paper and ends in the content area; else there
    /// across the content area; else the head of the content area of this page, or of the next where this one holds
    /// flow already.
    Kandidat ueberDenFesten(HaruElement& element, const Kandidat& hier) const;
    /// The head of the content area of this page, or of the next where this one has content, where the element is
    /// clear there.
    std::optional<Kandidat> amKopf(HaruElement& element, const Ort& heute, const Stand& von) const;
    /// It lies on the paper and ends in the content area, on fixed ink or not.
    bool aufDemPapier(const Ort& ort, const Stand& stand) const;
    /// The element at the height that the flow has reached on its page, as `wie` says, with what its ink finds there.
    Ort setze(HaruElement& element, const HaruPlatz& vorlage, const Stand& stand, Setzung wie) const;
    /// The element at the height that the flow has reached, drawn on `tinte`, unchecked.
    Ort lege(HaruElement& element, const HaruPlatz& vorlage, const Stand& stand, bool breit, HaruTinte& tinte) const;
    /// Whether the element leaves ink at `platz` on the page that the flow is on.
    bool zeichnet(HaruElement& element, const HaruBereich& platz) const;
    /// The free area, or, `breit`, the content area as high as the free area; the content area where no page takes
    /// flow.
    static HaruBereich bahn(const Stand& stand, bool breit);
    static bool verengt(const Stand& stand);
    static float rest(const Stand& stand) { return bahn(stand, false).hoehe - stand.benutzt; }
    /// The page that the element's own constraint asks for. One that draws nothing asks for no new page, but it may
    /// ask for a page by its number.
    std::int32_t verlangteSeite(const DruckPosZwangsbedingung& bedingung, bool zeichnetEtwas) const;
    /// The page on which the element that begins a chain stays together with the elements chained to it.
    std::int32_t seiteDerKette(std::size_t index, float hoehe) const;
    /// The page for an element `hoehe` high that does not fit into the rest of the page of `stand`: the first after it
    /// whose free area holds it, else the next that takes flow where more of it fits there, else that page.
    std::int32_t seiteFuer(const Stand& stand, float hoehe) const;
    /// Whether the next page that takes flow holds all of a chain `hoehe` high that may break between its elements.
    bool neueSeiteHilft(float hoehe) const;
    /// The flow at the head of that page, or past it at the first that takes flow.
    Stand auf(std::int32_t nummer) const;

    std::span<const std::unique_ptr<HaruElement>> elemente_;
    const HaruSeitenplan& seiten_;
    std::vector<HaruPlatz> plan_;
    Stand stand_;               ///< changed only as an element is placed
    bool ketteLaeuft_ = false;  // the element to be placed is chained to the one before it
};

}  // namespace vemo::print::druck::haru
