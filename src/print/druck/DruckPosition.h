#pragma once

#include <cstdint>
#include <string_view>

/// A length of the print model: a number with a unit.
class DruckPosition {
public:
    enum PosEinheit : std::int32_t { MILLIMETER = 0, ZENTIMETER = 1, PUNKT = 2, PROZENT = 3 };

    constexpr DruckPosition() = default;
    constexpr explicit DruckPosition(double wert, PosEinheit einheit = MILLIMETER) : wert_(wert), einheit_(einheit) {}

    /// Reads texts such as "12.5mm", "-2,5cm", "12pt" and "100%". Only the first letter of the unit counts, and the
    /// default is millimetres. Reading never fails: it ends at the first character that makes no sense.
    explicit DruckPosition(std::string_view text);

    bool isNull() const { return wert_ == 0.0; }
    bool isRelativ() const { return einheit_ == PROZENT; }

    /// `referenz` is the length of 100 percent, in whichever of the two units is not percent.
    double get(double referenz, PosEinheit einheit) const;

private:
    double wert_ = 0.0;
    PosEinheit einheit_ = MILLIMETER;
};

/// A distance from something else, such as the space before an element.
class DruckPositionRel : public DruckPosition {
public:
    using DruckPosition::DruckPosition;
    constexpr DruckPositionRel(const DruckPosition& laenge) : DruckPosition(laenge) {}
};
