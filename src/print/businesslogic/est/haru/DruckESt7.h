#pragma once

#include "print/druck/DruckText.h"
#include "print/druck/DruckZeile.h"

/// One line of an income-tax form, for callers that build a print model themselves; no page-description element makes
/// it. From left to right: a short label, two texts above dotted lines, a bold "99" if wanted, and up to three codes.
class DruckESt7 final : public DruckZeile {
public:
    /// `text6` is printed only together with `text5`.
    DruckESt7(const DruckPosInfo& posInfo, std::string_view text1, std::string_view text2, std::string_view text3,
              bool mit99, std::string_view text4, std::string_view text5, std::string_view text6);

private:
    DruckText& write(double x, std::string_view text, float groesse, DruckText::SchriftSchnitt schnitt);
    void punktlinie(double x, double laenge);
};
