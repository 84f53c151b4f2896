// Rows, columns and flowing-text boxes.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "print/druck/DruckFliesstextBox.h"
#include "print/druck/DruckZeile.h"
#include "print/druck/haru/HaruElement.h"

namespace vemo::print::druck::haru {

class HaruDokument;

/// Owns the drawing elements of its children. It remembers its height, so that drawing nested containers does not
/// measure the inner ones again at every level.
class HaruContainer : public HaruElement {
public:
    /// Null is refused.
    bool add(std::unique_ptr<HaruElement> kind);

    float getHoehe(const HaruSeite& seite, float refHoehe, float refBreite) final;
    bool hatSeitenText() const final { return hatSeitenText_; }

protected:
    /// `breite` is 0 for a container that takes the width it is given.
    HaruContainer(const HaruDokument& dokument, const DruckPosition& breite) : dokument_(dokument), breite_(breite) {}

    virtual float messeHoehe(const HaruSeite& seite, float refHoehe, float refBreite) = 0;

    /// The reference width of the children.
    float innenBreite(float refBreite) const;
    float breiteDerKinder(const HaruSeite& seite, float refBreite, const DruckPosition& zwischenraum);
    float hoeheGestapelt(const HaruSeite& seite, float refHoehe, float refBreite);

    /// Draws the child at its own offsets from the corner of `innen`; a y in percent refers to `refHoeheFuerY`.
    static HaruBereich zeichneKind(HaruElement& kind, const HaruSeite& seite, HaruBereich innen, float refHoeheFuerY);

    std::vector<std::unique_ptr<HaruElement>> kinder_;

private:
    /// All that the height depends on.
    struct Bezug {
        float refHoehe;
        float refBreite;
        std::int32_t seite;
        std::int32_t seitenAnzahl;

        bool operator==(const Bezug&) const = default;
    };

    const HaruDokument& dokument_;
    const DruckPosition& breite_;
    bool hatSeitenText_ = false;
    std::optional<Bezug> gemessenFuer_;
    float hoehe_ = 0;
};

class HaruZeile : public HaruContainer {
public:
    HaruZeile(const HaruDokument& dokument, const DruckZeile& zeile)
        : HaruContainer(dokument, zeile.getBreite()), zeile_(zeile) {}

    const DruckElement& getDruckElement() const override { return zeile_; }
    HaruBereich zeichne(const HaruSeite& seite, const HaruBereich& platz) override;
    float getBreite(const HaruSeite& seite, float refBreite) override;

private:
    float messeHoehe(const HaruSeite& seite, float refHoehe, float refBreite) override;
    /// The height without the children whose y is a percentage of it.
    float innenHoehe(const HaruSeite& seite, float refHoehe, float breite);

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
    float messeHoehe(const HaruSeite& seite, float refHoehe, float refBreite) override;

    const DruckSpalte& spalte_;
};

class HaruFliesstextBox : public HaruContainer {
public:
    HaruFliesstextBox(const HaruDokument& dokument, const DruckFliesstextBox& box)
        : HaruContainer(dokument, box.getBreite()), box_(box) {}

    const DruckElement& getDruckElement() const override { return box_; }
    HaruBereich zeichne(const HaruSeite& seite, const HaruBereich& platz) override;
    float getBreite(const HaruSeite& seite, float refBreite) override;
    /// A row still measures a box aligned at its foot as if it hung below its y.
    float getHoeheOberhalb(const HaruSeite& seite, float refHoehe, float refBreite) override;

private:
    float messeHoehe(const HaruSeite& seite, float refHoehe, float refBreite) override;

    const DruckFliesstextBox& box_;
};

}  // namespace vemo::print::druck::haru
