#pragma once

#include <memory>
#include <span>
#include <vector>

#include "print/druck/haru/HaruElement.h"

namespace vemo::print::druck::haru {

class HaruDokument;

/// Sets the flowing elements of a document one below the other and breaks the pages. An element is never split: one
/// that is higher than a page runs off it, and an ERROR line says so, as it does for one that runs off the side. An
/// element that shows the page count keeps the place that the flow gives it, but is drawn only once all pages exist, so
/// that it shows their final number.
///
/// The flow leaves no page behind on which it has placed nothing yet, unless something fixed narrows that page and a
/// new one holds more of what comes. A chain of elements that are kept together is weighed once, at its first element:
/// it moves to a new page as a whole when it does not fit, and one that the next page cannot hold either begins where
/// it is and breaks where the page is full.
class HaruFluss {
public:
    /// `elemente` are all top-level elements of the document, flowing or not.
    HaruFluss(HaruDokument& dokument, std::span<const std::unique_ptr<HaruElement>> elemente)
        : dokument_(dokument), elemente_(elemente) {}

    /// Call it for each flowing element, in order.
    void platziere(std::size_t index);
    /// Call it once, when no more pages will be created. False when the final page count made an element need another
    /// height than the flow kept for it.
    bool zeichneSeitenTexte();

private:
    /// The page that the element's own constraint asks for.
    std::int32_t verlangteSeite(const DruckPosZwangsbedingung& bedingung) const;
    /// The page on which the element that begins a chain stays together with the elements chained to it.
    std::int32_t seiteDerKette(std::size_t index, float hoehe, const HaruBereich& frei);
    /// Whether a new page holds more of an element that runs off the rest of this one by `ueberstand`.
    bool umbruchHilft(HaruElement& element, float ueberstand) const;
    void zeichne(HaruElement& element, const HaruSeite& seite, const HaruBereich& platz, float berechneteHoehe);

    struct SeitenText {
        std::size_t index;
        std::int32_t seite;
        HaruBereich platz;
        float hoehe;
    };

    HaruDokument& dokument_;
    std::span<const std::unique_ptr<HaruElement>> elemente_;
    const HaruSeite* seite_ = nullptr;
    float benutzteHoehe_ = 0;
    bool seiteHatInhalt_ = false;  // the flow has placed something that takes up room on this page
    bool ketteLaeuft_ = false;     // the element to be placed is chained to the one before it
    std::vector<SeitenText> seitenTexte_;
};

}  // namespace vemo::print::druck::haru
