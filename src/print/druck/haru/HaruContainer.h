// Rows, columns and flowing-text boxes.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "print/druck/DruckFliesstextBox.h"
#include "print/druck/DruckZeile.h"
#include "print/druck/haru/HaruElement.h"

namespace vemo::print::druck::haru {

class HaruDokument;

/// Owns the drawing elements of its children, and draws each of them within the band that it measured for it, so that
/// the container draws where it measured at any depth. It remembers its band, so that drawing nested containers does
/// not measure the inner ones again at every level.
class HaruContainer : public HaruElement {
public:
    /// Null is refused.
    bool add(std::unique_ptr<HaruElement> kind);

    float getHoehe(const HaruSeite& seite, float refHoehe, float refBreite) final;
    float getHoeheOberhalb(const HaruSeite& seite, float refHoehe, float refBreite) final;
    bool hatSeitenText() const final { return hatSeitenText_; }

protected:
    /// How far something reaches above (negative) and below the y of the container.
    struct Spanne {
        float oben = 0;
        float unten = 0;

        void umfasse(float von, float bis);
    };

    /// `breite` is 0 for a container that takes the width it is given.
    HaruContainer(const HaruDokument& dokument, const DruckPosition& breite) : dokument_(dokument), breite_(breite) {}

    virtual Spanne messe(const HaruSeite& seite, float refHoehe, float refBreite) = 0;

    /// The reference width of the children.
    float innenBreite(float refBreite) const;
    float breiteDerKinder(const HaruSeite& seite, float refBreite, const DruckPosition& zwischenraum);

    /// Sets the children one below the other from `ursprung`: the band of each begins where those above it end, after
    /// the child's y offset and, `mitAbstand`, its space before. A y in percent is that part of what is stacked above
    /// the child. Calls `jedes(kind, y)` with the y to draw each child at, and returns where the stack reaches from
    /// `ursprung`.
    template <class Jedes>
    Spanne staple(const HaruSeite& seite, float refHoehe, float breite, bool mitAbstand, float ursprung, Jedes jedes);

    /// Draws the child at `y` and at its x offset within `innen`, whose size is the reference of the child.
    static HaruBereich zeichneKind(HaruElement& kind, const HaruSeite& seite, const HaruBereich& innen, float y);

    std::vector<std::unique_ptr<HaruElement>> kinder_;

private:
    /// All that the band depends on.
    struct Bezug {
        float refHoehe;
        float refBreite;
        std::int32_t seite;
        std::int32_t seitenAnzahl;

        bool operator==(const Bezug&) const = default;
    };

    const Spanne& band(const HaruSeite& seite, float refHoehe, float refBreite);

    const HaruDokument& dokument_;
    const DruckPosition& breite_;
    bool hatSeitenText_ = false;
    std::optional<Bezug> gemessenFuer_;
    Spanne band_;
};

class HaruZeile : public HaruContainer {
public:
    HaruZeile(const HaruDokument& dokument, const DruckZeile& zeile)
        : HaruContainer(dokument, zeile.getBreite()), zeile_(zeile) {}

    const DruckElement& getDruckElement() const override { return zeile_; }
    HaruBereich zeichne(const HaruSeite& seite, const HaruBereich& platz) override;
    float getBreite(const HaruSeite& seite, float refBreite) override;

private:
    Spanne messe(const HaruSeite& seite, float refHoehe, float refBreite) override;
    /// The band of the children whose y is no percentage of it.
    Spanne messeInnen(const HaruSeite& seite, float refHoehe, float breite);
    /// How far below the row's y the child's y lies. A child with a y of its own lies on it as its alignment says, as
    /// at a fixed place; one without aligns within `innen`: at its top, its middle or its foot.
    static float ortVon(HaruElement& kind, const Spanne& innen, const HaruSeite& seite, float refHoehe, float breite);
    /// Widens `spanne` by the band of a child whose y lies at `ort`.
    static void umfasse(Spanne& spanne, HaruElement& kind, float ort, const HaruSeite& seite, float refHoehe,
                        float breite);

    const DruckZeile& zeile_;
};

class HaruSpalte : public HaruContainer {
public:
    HaruSpalte(const HaruDokument& dokument, const DruckSpalte& spalte)
        : HaruContainer(dokument, spalte.getBreite()), spalte_(spalte) {}

    const DruckElement& getDruckElement() const override { return spalte_; }
    HaruBereich zeichne(const HaruSeite& seite, const HaruBereich& platz) override;
    float getBreite(const HaruSeite& seite, float refBreite) override;

private:
    Spanne messe(const HaruSeite& seite, float refHoehe, float refBreite) override;

    const DruckSpalte& spalte_;
};

class HaruFliesstextBox : public HaruContainer {
public:
    HaruFliesstextBox(const HaruDokument& dokument, const DruckFliesstextBox& box)
        : HaruContainer(dokument, box.getBreite()), box_(box) {}

    const DruckElement& getDruckElement() const override { return box_; }
    HaruBereich zeichne(const HaruSeite& seite, const HaruBereich& platz) override;
    float getBreite(const HaruSeite& seite, float refBreite) override;
    Vertikal getVertikal() const override;

private:
    Spanne messe(const HaruSeite& seite, float refHoehe, float refBreite) override;
    /// The stack of the children, from the top of the frame, and the height of the frame.
    std::pair<Spanne, float> messeRahmen(const HaruSeite& seite, float refHoehe, float breite);

    const DruckFliesstextBox& box_;
};

}  // namespace vemo::print::druck::haru
