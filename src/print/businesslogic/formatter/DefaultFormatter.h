// The formatters that print a value as it is stored, and those that only add to it.
#pragma once

#include "print/businesslogic/formatter/Formatter.h"

namespace vemo::print::businesslogic::formatter {

/// Both texts are the value.
class DefaultFormatter : public Formatter {
public:
    VEmOString format(const FieldContext* context, VEmOString* kzWert) const override;
};

class JaFormatter : public DefaultFormatter {};
class JaNeinFormatter : public JaFormatter {};
class StringFormatter : public DefaultFormatter {};
class EnumerationFormatter : public DefaultFormatter {};

/// A date of "TT.MM." or "MM" without a year gets the assessment year; one that holds its year keeps it, an empty one
/// stays empty, and one that is no date of its format prints as it stands, with a warning. Beside the Kennzahl stand
/// the digits alone, except for a month.
class DatumFormatter : public DefaultFormatter {
public:
    VEmOString format(const FieldContext* context, VEmOString* kzWert) const override;
};

/// The value, and beside the Kennzahl its digits alone.
class DatumBereichFormatter : public DatumFormatter {
public:
    VEmOString format(const FieldContext* context, VEmOString* kzWert) const override;
};

/// The value; beside the Kennzahl the predefined dates keep their digits alone.
class VordefiniertFormatter : public DefaultFormatter {
public:
    VEmOString format(const FieldContext* context, VEmOString* kzWert) const override;
};

}  // namespace vemo::print::businesslogic::formatter
