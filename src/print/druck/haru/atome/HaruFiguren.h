// Lines, rectangles and frames. All of them are black.
#pragma once

#include "print/druck/DruckGerahmt.h"
#include "print/druck/DruckRechteck.h"
#include "print/druck/haru/HaruElement.h"

namespace vemo::print::druck::haru {

/// The thickness of the line lies within its area: below y, or right of x.
class HaruLinie : public HaruElement {
public:
    explicit HaruLinie(const DruckLinie& linie) : linie_(linie) {}

    const DruckElement& getDruckElement() const override { return linie_; }
    HaruBereich zeichne(const HaruSeite& seite, const HaruBereich& platz) override;
    float getBreite(const HaruSeite& seite, float refBreite) override;
    HaruBand getBand(const HaruSeite& seite, float refHoehe, float refBreite) override;

private:
    const DruckLinie& linie_;
};

/// A solid outline of one point.
class HaruRechteck : public HaruElement {
public:
    explicit HaruRechteck(const DruckRechteck& rechteck) : rechteck_(rechteck) {}

    const DruckElement& getDruckElement() const override { return rechteck_; }
    HaruBereich zeichne(const HaruSeite& seite, const HaruBereich& platz) override;
    float getBreite(const HaruSeite& seite, float refBreite) override;
    HaruBand getBand(const HaruSeite& seite, float refHoehe, float refBreite) override;

private:
    const DruckRechteck& rechteck_;
};

/// The frame of a text or a box. It takes no room, and `platz` is the rectangle to frame.
class HaruRahmen : public HaruElement {
public:
    explicit HaruRahmen(const DruckGerahmt& element) : element_(element) {}

    const DruckElement& getDruckElement() const override { return element_; }
    HaruBereich zeichne(const HaruSeite& seite, const HaruBereich& platz) override;
    float getBreite(const HaruSeite& /*seite*/, float /*refBreite*/) override { return 0; }
    HaruBand getBand(const HaruSeite& /*seite*/, float /*refHoehe*/, float /*refBreite*/) override { return {}; }

private:
    const DruckGerahmt& element_;
};

}  // namespace vemo::print::druck::haru
