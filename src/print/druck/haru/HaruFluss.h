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
    /// The elements from `anfang` to before `ende` are known to fit on one page together. They then do so on every
    /// later page with the same free area too, so a keep-together chain is looked through only once.
    struct Vorschau {
        std::size_t anfang = 0;
        std::size_t ende = 0;
        double hoehe = 0;
        float freieBreite = 0;
        float freieHoehe = 0;
    };

    /// The page that the element's own constraint asks for.
    std::int32_t verlangteSeite(const DruckPosZwangsbedingung& bedingung) const;
    /// The page on which the element stays together with those that it is chained to.
    std::int32_t seiteDerKette(std::size_t index, float hoehe, const HaruBereich& frei);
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
    Vorschau vorschau_;
    std::vector<SeitenText> seitenTexte_;
};

}  // namespace vemo::print::druck::haru
