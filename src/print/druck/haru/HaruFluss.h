#pragma once

#include <memory>
#include <span>
#include <vector>

#include "print/druck/haru/HaruElement.h"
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
};

/// Sets the flowing elements of a document one below the other and breaks the pages, on the pages that a
/// HaruSeitenplan plans. It draws nothing: the plan is drawn once the page count is settled.
///
/// An element is never split: one that is higher than a page runs off it. A page whose free area is empty takes no
/// flow. An element that draws nothing, whatever its spacing, neither makes a page used nor breaks one.
///
/// The flow leaves no page behind on which it has placed nothing yet, unless a new one holds more of what comes. A
/// chain of elements that are kept together is weighed once, at its first element: it moves to a new page as a whole
/// when it does not fit, and one that the next page cannot hold either begins where it is and breaks where the page is
/// full.
class HaruFluss {
public:
    /// `elemente` are all top-level elements of the document, flowing or not.
    HaruFluss(std::span<const std::unique_ptr<HaruElement>> elemente, HaruSeitenplan& seiten)
        : elemente_(elemente), seiten_(seiten) {}

    /// Places every flowing element, in order.
    std::vector<HaruPlatz> plane();
    /// The last page that the flow is on, or 0 when nothing flows. Call it after plane().
    std::int32_t getSeitenAnzahl() const { return nummer_; }

private:
    void platziere(std::size_t index);
    /// The page that the element's own constraint asks for. One that draws nothing asks for no new page, but it may
    /// ask for a page by its number.
    std::int32_t verlangteSeite(const DruckPosZwangsbedingung& bedingung, bool zeichnetEtwas) const;
    /// The page on which the element that begins a chain stays together with the elements chained to it.
    std::int32_t seiteDerKette(std::size_t index, float hoehe);
    /// Whether the next page that takes flow is the better place for something `hoehe` high that does not fit into
    /// the rest of this one: one element, when more of it fits there; a chain that may break between its elements,
    /// when all of it fits there.
    bool neueSeiteHilft(float hoehe, bool teilbar);
    /// Goes on to that page, or past it to the first that takes flow.
    void wechsle(std::int32_t nummer);

    const HaruSeite& seite() const { return *seite_; }
    float rest() const { return seite().frei.bereich().hoehe - benutzt_; }

    std::span<const std::unique_ptr<HaruElement>> elemente_;
    HaruSeitenplan& seiten_;
    std::vector<HaruPlatz> plan_;
    std::int32_t nummer_ = 0;
    const HaruSeite* seite_ = nullptr;
    float benutzt_ = 0;
    bool seiteHatInhalt_ = false;  // the flow has placed something that draws on this page
    bool ketteLaeuft_ = false;     // the element to be placed is chained to the one before it
};

}  // namespace vemo::print::druck::haru
