#pragma once

#include "print/businesslogic/formatter/Formatter.h"

namespace vemo::print::businesslogic::formatter {

/// Prints a number in German notation ("1.234,50"), or as an area ("1/23/45") if its Sonderdruck is "ha/a/m".
///
/// In a format with two decimal places, a value without a decimal separator is hundredths. Nothing is ever rounded or
/// cut. Blanks around a number are dropped; a value that is no plain number prints as it is, with a warning.
class ZahlFormatter : public Formatter {
public:
    VEmOString format(const FieldContext* context, VEmOString* kzWert) const override;
};

class GeldMitCentFormatter : public ZahlFormatter {};
class GeldOhneCentFormatter : public ZahlFormatter {};

}  // namespace vemo::print::businesslogic::formatter
