// The tax office's boxes: fixed forms that its officials fill in by hand. Lengths are millimetres from the top left
// corner of the box, with y downward; font sizes are points.
#pragma once

#include "print/druck/DruckText.h"
#include "print/druck/DruckZeile.h"

namespace vemo::print::businesslogic {

/// A row that draws itself in its constructor, with the primitives below. It keeps 10 mm from what is before it and
/// 2 mm from what follows. Nothing in it moves to make room: a text that is too long runs over what lies below.
class Kasten : public DruckZeile {
public:
    /// What the primitives below add to the x and the y that they are given, unless the box says otherwise.
    static constexpr int xOffset = 1;
    static constexpr int yOffset = 1;
    static constexpr int fontsmall = 6;
    static constexpr int fontbig = 8;
    static constexpr float DICK = 0.3F;
    static constexpr float DUENN = 0.1F;

protected:
    explicit Kasten(const DruckPosInfo& posInfo, int xOffsetOfBox = xOffset, int yOffsetOfBox = yOffset);

    // These add the offsets to x and y.
    void linieWaagerecht(double x, double y, double laenge, float dicke);
    void linieSenkrecht(double x, double y, double laenge, float dicke);
    void rechteck(double x, double y, double breite, double hoehe, float dicke);
    /// The text wraps within `breite`.
    void write(double x, double y, std::string_view text, double breite, int groesse);
    void checkbox(double x, double y);
    /// `breite` is that of the text alone where the number has one digit; a longer number starts its text further
    /// right, by the width of its further digits, and takes that from `breite`.
    void nummerierterText(double x, double y, std::string_view nummer, std::string_view text, double breite,
                          bool mitCheckbox);

    // These draw exactly at x and y.
    DruckText& beschriftung(double x, double y, std::string_view text, int groesse, DruckText::SchriftSchnitt schnitt);
    /// One bold line that is centred on y.
    void titel(double x, double y, std::string_view text);
    void zelle(double x, double y, double breite, double hoehe);

private:
    int xOffset_;
    int yOffset_;
};

}  // namespace vemo::print::businesslogic
