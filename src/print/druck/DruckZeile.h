// Rows and columns. Neither is ever split over two pages.
#pragma once

#include "print/druck/DruckContainer.h"

/// What rows and columns have in common.
class DruckReihe : public DruckElement, public DruckContainer {
public:
    /// `zwischenraum` counts towards the measured width only; it does not move the children.
    explicit DruckReihe(const DruckPosInfo& posInfo, DruckPosition zwischenraum = {})
        : DruckElement(posInfo), zwischenraum_(zwischenraum) {}

    const DruckPosition& getZwischenraum() const { return zwischenraum_; }
    const DruckPosition& getBreite() const { return posInfo_.getFixeBreite(); }
    const DruckPosition& getHoehe() const { return posInfo_.getFixeHoehe(); }

protected:
    std::ostream& dumpAs(std::ostream& os, std::string_view className) const;

private:
    DruckPosition zwischenraum_;
};

/// Places each child at its own x and y from the row's corner. A y in percent refers to the height of the others. A
/// child without a y that is aligned at its foot or middle ends at the foot of the others or is centred on them.
class DruckZeile : public DruckReihe {
public:
    using DruckReihe::DruckReihe;

    std::ostream& dump(std::ostream& os) const override { return dumpAs(os, "DruckZeile"); }
};

/// Places each child below the one before it. A y in percent is that part of what is stacked above the child.
class DruckSpalte : public DruckReihe {
public:
    using DruckReihe::DruckReihe;

    std::ostream& dump(std::ostream& os) const override { return dumpAs(os, "DruckSpalte"); }
};
