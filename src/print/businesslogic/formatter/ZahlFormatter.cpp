#include "print/businesslogic/formatter/ZahlFormatter.h"

#include <algorithm>
#include <optional>

#include "host/ruduzaziz/FeldFormat.h"
#include "host/vemoutil/StringUtil.h"
#include "print/data/DataField.h"
#include "print/util/Log.h"

namespace vemo::print::businesslogic::formatter {
namespace {

constexpr std::string_view SONDERDRUCK_FLAECHE = "ha/a/m";
constexpr std::size_t CENT_DIGITS = 2;

/// A number as its digits, so that none is ever lost to a numeric type.
struct Number {
    VEmOString sign;
    VEmOString whole;
    std::optional<VEmOString> decimals;
};

bool isDigits(std::string_view text) {
    return std::ranges::all_of(text, vemo::util::isDigit);
}

/// Leading zeros are no part of the number: "0012" is 12, and "00" is 0.
std::string_view withoutLeadingZeros(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? digits.substr(digits.empty() ? 0 : digits.size() - 1)
                                           : digits.substr(first);
}

/// A plain number is digits with an optional sign and at most one "," or ".", with or without blanks around it, which
/// are no part of it. The empty value counts as one, and so do blanks alone.
std::optional<Number> parse(std::string_view value) {
    const VEmOString trimmed = vemo::util::trim(value);
    const std::string_view wert = trimmed;
    const std::size_t signLength = wert.starts_with('-') || wert.starts_with('+') ? 1 : 0;
    const std::size_t separator = std::min(wert.find_first_of(",."), wert.size());
    const std::string_view whole = wert.substr(signLength, separator - signLength);
    const std::string_view decimals = wert.substr(std::min(separator + 1, wert.size()));
    if (!isDigits(whole) || !isDigits(decimals) || (whole.empty() && decimals.empty() && !wert.empty())) {
        return std::nullopt;
    }
    return Number{VEmOString(wert.substr(0, signLength)), VEmOString(withoutLeadingZeros(whole)),
                  separator < wert.size() ? std::optional<VEmOString>(decimals) : std::nullopt};
}

void padToCents(Number& number) {
    if (!number.decimals) {
        number.whole = vemo::util::formatRight(number.whole, CENT_DIGITS + 1, '0');
        number.decimals = vemo::util::right(number.whole, CENT_DIGITS);
        number.whole.resize(number.whole.size() - CENT_DIGITS);
    } else {
        if (number.whole.empty()) {
            number.whole = "0";  // ",5" is half a unit, and prints as 0,50
        }
        if (number.decimals->size() < CENT_DIGITS) {
            number.decimals->resize(CENT_DIGITS, '0');
        }
    }
}

VEmOString inGermanNotation(const Number& number) {
    VEmOString text = number.sign;
    std::size_t remaining = number.whole.size();
    for (const char digit : number.whole) {
        text += digit;
        --remaining;
        if (remaining > 0 && remaining % 3 == 0) {
            text += '.';
        }
    }
    if (number.decimals) {
        text.append(1, ',').append(*number.decimals);
    }
    return text;
}

/// Square metres as hectares, ares and square metres.
VEmOString asArea(const Number& squareMetres) {
    VEmOString text = vemo::util::formatRight(squareMetres.whole, 5, '0');
    const std::size_t length = text.size();
    text.insert(length - 2, 1, '/');
    text.insert(length - 4, 1, '/');
    return squareMetres.sign + text;
}

/// What cannot be printed as a number is printed as it stands, and said, for it may be an amount that reads wrong.
VEmOString asGiven(const DataField& field) {
    PRINT_WARN("Der Wert von Feld %s ist keine Zahl und wird unveraendert gedruckt", field.describe());
    PRINT_DEBUG("Wert von Feld %s: >%s<", field.describe(), field.getWert());
    return field.getWert();
}

VEmOString numberText(const DataField& field, const FeldFormatZahl& format) {
    std::optional<Number> number = parse(field.getWert());
    if (!number) {
        return asGiven(field);
    }
    if (field.getSonderDruck() == SONDERDRUCK_FLAECHE) {
        return number->decimals ? asGiven(field) : asArea(*number);
    }
    if (format.getAnzahlNachkommastellen() == CENT_DIGITS) {
        padToCents(*number);
    }
    return inGermanNotation(*number);
}

}  // namespace

VEmOString ZahlFormatter::format(const FieldContext* context, VEmOString* kzWert) const {
    const DataField& field = *context->getDataField();
    const auto zahl = std::dynamic_pointer_cast<const FeldFormatZahl>(field.getFeldFormat());
    if (!zahl) {
        PRINT_ERROR("Illegales Feldformat für ZahlFormatter: %s", field.getId());
        return field.getWert();
    }
    VEmOString text = numberText(field, *zahl);
    store(kzWert, text);
    return text;
}

}  // namespace vemo::print::businesslogic::formatter
