#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

/// A length of the print model: a number with a unit.
class DruckPosition {
public:
    enum PosEinheit : std::int32_t { MILLIMETER = 0, ZENTIMETER = 1, PUNKT = 2, PROZENT = 3 };
    /// Travels with the value; the layout does not depend on it.
    enum DruckPosModus : std::int32_t { STANDARD = 0 };

    constexpr DruckPosition() = default;
    constexpr explicit DruckPosition(DruckPosModus modus) : modus_(modus) {}

    /// A template, so that a literal 0 is a number and not a null text.
    template <class Zahl, class = std::enable_if_t<std::is_arithmetic_v<Zahl>>>
    constexpr explicit DruckPosition(Zahl wert, PosEinheit einheit = MILLIMETER, DruckPosModus modus = STANDARD)
        : wert_(static_cast<double>(wert)), einheit_(einheit), modus_(modus) {}

    /// Reads texts such as "12.5mm", "-2,5cm", "12pt" and "100%". Only the first letter of the unit counts, and the
    /// default is millimetres. Reading never fails: it ends at the first character that makes no sense.
    explicit DruckPosition(std::string_view text, DruckPosModus modus = STANDARD) : modus_(modus) { parse(text); }
    /// Null is 0.
    explicit DruckPosition(const char* text, DruckPosModus modus = STANDARD)
        : DruckPosition(std::string_view(text ? text : ""), modus) {}

    DruckPosModus getModus() const { return modus_; }
    bool isNull() const { return wert_ == 0.0; }
    bool isRelativ() const { return einheit_ == PROZENT; }

    /// `referenz` is the length of 100 percent, in whichever of the two units is not percent.
    double get(double referenz, PosEinheit einheit) const;

private:
    void parse(std::string_view text);

    double wert_ = 0.0;
    PosEinheit einheit_ = MILLIMETER;
    DruckPosModus modus_ = STANDARD;
};

/// A distance from something else, such as the space before an element.
class DruckPositionRel : public DruckPosition {
public:
    using DruckPosition::DruckPosition;
    constexpr DruckPositionRel(const DruckPosition& laenge) : DruckPosition(laenge) {}
};
