// Rows, columns and flowing-text boxes.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "print/druck/DruckFliesstextBox.h"
#include "print/druck/DruckZeile.h"
#include "print/druck/haru/HaruElement.h"

namespace vemo::print::druck::haru {

/// Owns the drawing elements of its children, and draws each of them within the band that it measured for it, so that
/// the container draws where it measured at any depth. It remembers what it measured, so that neither drawing nor
/// nested containers measure again.
class HaruContainer : public HaruElement {
public:
    /// Null is refused.
    bool add(std::unique_ptr<HaruElement> kind);

    HaruBand getBand(const HaruSeite& seite, float refHoehe, float refBreite) final {
        return messung(seite, refHoehe, refBreite).band;
    }
    bool hatSeitenText() const final { return hatSeitenText_; }

protected:
    struct Messung {
        HaruBand band;
        HaruBand innen;    ///< of a row: the band within which its children align
        float rahmen = 0;  ///< of a box: the height of its frame
    };
    /// `breite` is 0 for a container that takes the width it is given.
    explicit HaruContainer(const DruckPosition& breite) : breite_(breite) {}

    virtual Messung messe(const HaruSeite& seite, float refHoehe, float refBreite) = 0;
    const Messung& messung(const HaruSeite& seite, float refHoehe, float refBreite);

    /// The reference width of the children.
    float innenBreite(float refBreite) const;
    float breiteDerKinder(const HaruSeite& seite, float refBreite, const DruckPosition& zwischenraum);

    /// Sets the children one below the other from `ursprung`: the band of each begins where those above it end, after
    /// the child's y offset and, `mitAbstand`, its space before. A y in percent is that part of what is stacked above
    /// the child. Calls `jedes(kind, y)` with the y to draw each child at, and returns where the stack reaches from
    /// `ursprung`.
    template <class Jedes>
    HaruBand staple(const HaruSeite& seite, float refHoehe, float breite, bool mitAbstand, float ursprung, Jedes jedes);

    /// Draws the child at `y` and at its x offset within `innen`, whose size is the reference of the child.
    static HaruBereich zeichneKind(HaruElement& kind, const HaruSeite& seite, const HaruBereich& innen, float y);

    std::vector<std::unique_ptr<HaruElement>> kinder_;

private:
    /// All that the measurement depends on.
    struct Bezug {
        float refHoehe;
        float refBreite;
        std::int32_t seite;
        std::int32_t seitenGesamt;

        bool operator==(const Bezug&) const = default;
    };

    const DruckPosition& breite_;
    bool hatSeitenText_ = false;
    std::optional<Bezug> gemessenFuer_;
    Messung messung_;
};

class HaruZeile : public HaruContainer {
public:
    explicit HaruZeile(const DruckZeile& zeile) : HaruContainer(zeile.getBreite()), zeile_(zeile) {}

    const DruckElement& getDruckElement() const override { return zeile_; }
    float getBreite(const HaruSeite& seite, float refBreite) override;

private:
    Messung messe(const HaruSeite& seite, float refHoehe, float refBreite) override;
    HaruBereich zeichne(const HaruSeite& seite, const HaruBereich& platz) override;
    /// The band of the children whose y is no percentage of it.
    HaruBand messeInnen(const HaruSeite& seite, float refHoehe, float breite);
    /// How far below the row's y the child's y lies. A child with a y of its own lies on it as its alignment says, as
    /// at a fixed place; one without aligns within `innen`: at its top, its middle or its foot.
    static float ortVon(HaruElement& kind, const HaruBand& innen, const HaruSeite& seite, float refHoehe, float breite);
    /// Widens `band` by the band of a child whose y lies at `ort`.
    static void umfasse(HaruBand& band, HaruElement& kind, float ort, const HaruSeite& seite, float refHoehe,
                        float breite);

    const DruckZeile& zeile_;
};

class HaruSpalte : public HaruContainer {
public:
    explicit HaruSpalte(const DruckSpalte& spalte) : HaruContainer(spalte.getBreite()), spalte_(spalte) {}

    const DruckElement& getDruckElement() const override { return spalte_; }
    float getBreite(const HaruSeite& seite, float refBreite) override;

private:
    Messung messe(const HaruSeite& seite, float refHoehe, float refBreite) override;
    HaruBereich zeichne(const HaruSeite& seite, const HaruBereich& platz) override;

    const DruckSpalte& spalte_;
};

class HaruFliesstextBox : public HaruContainer {
public:
    explicit HaruFliesstextBox(const DruckFliesstextBox& box) : HaruContainer(box.getBreite()), box_(box) {}

    const DruckElement& getDruckElement() const override { return box_; }
    float getBreite(const HaruSeite& seite, float refBreite) override;
    Vertikal getVertikal() const override;

private:
    Messung messe(const HaruSeite& seite, float refHoehe, float refBreite) override;
    HaruBereich zeichne(const HaruSeite& seite, const HaruBereich& platz) override;

    const DruckFliesstextBox& box_;
};

}  // namespace vemo::print::druck::haru
