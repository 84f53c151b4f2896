#include "print/businesslogic/formatter/DefaultFormatter.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "host/ruduzaziz/FeldFormat.h"
#include "host/vemoutil/StringUtil.h"
#include "print/data/DataField.h"
#include "print/util/Log.h"

namespace vemo::print::businesslogic::formatter {
namespace {

VEmOString digitsOf(VEmOString text) {
    std::erase_if(text, [](char c) { return !vemo::util::isDigit(c); });
    return text;
}

constexpr std::string_view TAG_MONAT = "TT.MM.";
constexpr std::string_view MONAT = "MM";

/// Takes a number of one or two digits from 1 to `hoechstens` off the front of `rest`; nothing when there is none.
std::optional<std::int32_t> takeNumber(std::string_view& rest, std::int32_t hoechstens) {
    const std::size_t length = std::min(rest.find_first_not_of("0123456789"), rest.size());
    const std::string_view digits = rest.substr(0, length);
    rest.remove_prefix(length);
    if (length < 1 || length > 2) {
        return std::nullopt;  // before summing up, which a long run of digits would overflow
    }
    std::int32_t number = 0;
    for (const char digit : digits) {
        number = number * 10 + (digit - '0');
    }
    return number >= 1 && number <= hoechstens ? std::optional(number) : std::nullopt;
}

bool takePoint(std::string_view& rest) {
    const bool found = rest.starts_with('.');
    rest.remove_prefix(found ? 1 : 0);
    return found;
}

/// A date of a format that leaves out the year: its day and month, or its month alone, as they are written, and the
/// year if the value holds one all the same.
struct Datum {
    std::string_view ohneJahr;
    std::string_view jahr;
    std::array<std::int32_t, 2> teile;  ///< day and month, or the month alone
};

/// Each part is a number of one or two digits, and a "." parts them; after them may stand a ".", and after that a
/// year of two or four digits. So "15.03", "15.03." and "15.03.2010" are dates of "TT.MM.", as "3", "03." and
/// "03.2010" are of "MM".
std::optional<Datum> parseDatum(std::string_view wert, std::initializer_list<std::int32_t> hoechstwerte) {
    std::string_view rest = wert;
    std::array<std::int32_t, 2> teile{};
    std::size_t count = 0;
    for (const std::int32_t hoechstens : hoechstwerte) {
        const bool parted = count == 0 || takePoint(rest);
        const std::optional<std::int32_t> teil = parted ? takeNumber(rest, hoechstens) : std::nullopt;
        if (!teil || count == teile.size()) {
            return std::nullopt;
        }
        teile[count++] = *teil;
    }
    const std::string_view ohneJahr = wert.substr(0, wert.size() - rest.size());
    takePoint(rest);
    const bool isYear = (rest.size() == 2 || rest.size() == 4) && std::ranges::all_of(rest, vemo::util::isDigit);
    if (!rest.empty() && !isYear) {
        return std::nullopt;
    }
    return Datum{ohneJahr, rest, teile};
}

/// A year of two digits lies in this century; nothing for what is no year.
std::optional<std::int32_t> yearOf(std::string_view jahr) {
    if ((jahr.size() != 2 && jahr.size() != 4) || !std::ranges::all_of(jahr, vemo::util::isDigit)) {
        return std::nullopt;
    }
    const std::int32_t year = vemo::util::string2Int(jahr);
    return jahr.size() == 2 ? 2000 + year : year;
}

/// Without a year that is known, the 29th of February may be a day.
bool isDayOfMonth(std::int32_t tag, std::int32_t monat, std::optional<std::int32_t> year) {
    constexpr std::int32_t DAYS[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool isLeapYear = !year || (*year % 4 == 0 && (*year % 100 != 0 || *year % 400 == 0));
    return tag <= DAYS[monat - 1] && (monat != 2 || tag < 29 || isLeapYear);
}

/// The date with the assessment year where it has none, and never with two. What is no date of the format prints as
/// it stands, and is said, for the field may hold a date that reads wrong: the 31st of April too, and the 29th of
/// February of a year that has none. A value of blanks alone is empty.
std::optional<VEmOString> mitJahr(const DataField& field, std::string_view format, std::string_view vz) {
    const VEmOString wert = vemo::util::trim(field.getWert());
    if (wert.empty()) {
        return VEmOString();
    }
    std::optional<Datum> datum = format == TAG_MONAT ? parseDatum(wert, {31, 12}) : parseDatum(wert, {12});
    if (datum && format == TAG_MONAT &&
        !isDayOfMonth(datum->teile[0], datum->teile[1], yearOf(datum->jahr.empty() ? vz : datum->jahr))) {
        datum.reset();
    }
    if (!datum) {
        PRINT_WARN("Der Wert von Feld %s ist kein Datum der Form %s und wird unveraendert gedruckt", field.describe(),
                   format);
        PRINT_DEBUG("Wert von Feld %s: >%s<", field.describe(), field.getWert());
        return std::nullopt;
    }
    return datum->jahr.empty() ? VEmOString(datum->ohneJahr) + '.' + VEmOString(vz) : wert;
}

}  // namespace

VEmOString DefaultFormatter::format(const FieldContext* context, VEmOString* kzWert) const {
    const VEmOString& wert = context->getDataField()->getWert();
    store(kzWert, wert);
    return wert;
}

VEmOString DatumFormatter::format(const FieldContext* context, VEmOString* kzWert) const {
    const DataField& field = *context->getDataField();
    const VEmOString& wert = field.getWert();
    const auto datum = std::dynamic_pointer_cast<const FeldFormatDatum>(field.getFeldFormat());
    if (!datum) {
        PRINT_ERROR("Illegales Feldformat für DatumFormatter: %s", field.getId());
        store(kzWert, "");
        return wert;
    }
    const VEmOString& format = datum->getFormat();
    if (format != TAG_MONAT && format != MONAT) {
        store(kzWert, digitsOf(wert));
        return wert;
    }
    const std::optional<VEmOString> gedruckt = mitJahr(field, format, context->getVZ());
    if (!gedruckt) {
        store(kzWert, wert);
        return wert;
    }
    // Beside the Kennzahl stand the digits of a day and month as they are keyed in, and a month with its year.
    store(kzWert, format == MONAT ? *gedruckt : digitsOf(wert));
    return *gedruckt;
}

VEmOString DatumBereichFormatter::format(const FieldContext* context, VEmOString* kzWert) const {
    const VEmOString& wert = context->getDataField()->getWert();
    store(kzWert, digitsOf(wert));
    return wert;
}

VEmOString VordefiniertFormatter::format(const FieldContext* context, VEmOString* kzWert) const {
    const DataField& field = *context->getDataField();
    const VEmOString& wert = field.getWert();
    if (const auto vordefiniert = std::dynamic_pointer_cast<const FeldFormatVordefiniert>(field.getFeldFormat())) {
        const VEmOString& name = vordefiniert->getVordefiniert();
        store(kzWert, name == "DATUM_MMJJ" || name == "DATUM_TTMMJJ" ? digitsOf(wert) : wert);
    } else {
        PRINT_ERROR("Illegales Feldformat für VordefiniertFormatter: %s", field.getId());
        store(kzWert, "");
    }
    return wert;
}

}  // namespace vemo::print::businesslogic::formatter
