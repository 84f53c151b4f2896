// Where, and on which pages, an element is printed.
#pragma once

#include <cstdint>
#include <string_view>

#include "print/druck/DruckPosition.h"

/// A range of pages, counted from 1. The range 0 to 0 is none: the element flows with the content.
class DruckPosInfoSeite {
public:
    static constexpr std::int32_t LETZTE = -1;
    static constexpr std::int32_t VORLETZTE = -2;

    DruckPosInfoSeite() = default;
    explicit DruckPosInfoSeite(std::int32_t seite) : von_(seite), bis_(seite) {}
    DruckPosInfoSeite(std::int32_t von, std::int32_t bis) : von_(von), bis_(bis) {}

    /// Reads texts such as "3", "3-5", "3-" and "-5"; "a" is all pages, "l" the last and "v" the one before it.
    /// Every text yields a range, and numbers saturate.
    explicit DruckPosInfoSeite(std::string_view text);
    /// Null is no range.
    explicit DruckPosInfoSeite(const char* text)
        : DruckPosInfoSeite(text ? DruckPosInfoSeite(std::string_view(text)) : DruckPosInfoSeite()) {}

    std::int32_t getVon() const { return von_; }
    std::int32_t getBis() const { return bis_; }

private:
    std::int32_t von_ = 0;
    std::int32_t bis_ = 0;
};

/// What a flowing element demands of the page breaks.
struct DruckPosZwangsbedingung {
    std::int32_t mindestSeite = 0;  ///< not before this page
    bool zusammenhaengend = false;  ///< on the same page as the next element
    bool neueSeite = false;
};

/// An element without a page range flows: it stands at its x below its predecessor, whatever its mode and y. One with a
/// page range is printed at x, y on each of those pages. Inside a row, column or box, x and y are offsets from the
/// container, and mode and page range do not count. y runs downward.
class DruckPosInfo {
public:
    enum DruckModus : std::int32_t {
        WASSERZEICHEN = 0,  ///< from the corner of the page; the flow runs over it
        ABSOLUT = 1,        ///< from the corner of the page; the flow keeps clear of it
        RELATIV = 2,        ///< from the corner of the content area; the flow keeps clear of it
        AUTOMATISCH = 3,    ///< for flowing elements only
    };

    DruckPosInfo() = default;
    explicit DruckPosInfo(bool zusammenhaengend) : bedingung_{.zusammenhaengend = zusammenhaengend} {}
    DruckPosInfo(DruckPosZwangsbedingung bedingung, DruckPosition x) : x_(x), bedingung_(bedingung) {}
    DruckPosInfo(DruckPosInfoSeite seite, DruckModus modus, DruckPosition x, DruckPosition y)
        : modus_(modus), seite_(seite), x_(x), y_(y) {}

    DruckModus getMode() const { return modus_; }
    bool isAutomatic() const { return modus_ == AUTOMATISCH; }
    bool isAbsolut() const { return modus_ == ABSOLUT || modus_ == WASSERZEICHEN; }
    bool isRelativ() const { return modus_ == RELATIV; }
    bool isWasserzeichen() const { return modus_ == WASSERZEICHEN; }

    std::int32_t getVon() const { return seite_.getVon(); }
    std::int32_t getBis() const { return seite_.getBis(); }

    const DruckPosition& getX() const { return x_; }
    const DruckPosition& getY() const { return y_; }
    double getX(double referenz, DruckPosition::PosEinheit einheit) const { return x_.get(referenz, einheit); }
    double getY(double referenz, DruckPosition::PosEinheit einheit) const { return y_.get(referenz, einheit); }

    const DruckPosZwangsbedingung& getBedingung() const { return bedingung_; }
    void setBedingung(DruckPosZwangsbedingung bedingung) { bedingung_ = bedingung; }

    /// A fixed size of 0 is none.
    const DruckPosition& getFixeBreite() const { return fixeBreite_; }
    const DruckPosition& getFixeHoehe() const { return fixeHoehe_; }
    void setFixeBreite(DruckPosition breite) { fixeBreite_ = breite; }
    void setFixeHoehe(DruckPosition hoehe) { fixeHoehe_ = hoehe; }

private:
    DruckModus modus_ = AUTOMATISCH;
    DruckPosInfoSeite seite_;
    DruckPosition x_;
    DruckPosition y_;
    DruckPosition fixeBreite_;
    DruckPosition fixeHoehe_;
    DruckPosZwangsbedingung bedingung_;
};
