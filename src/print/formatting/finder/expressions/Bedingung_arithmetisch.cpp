/*
 * Evaluates a condition that compares two whole numbers. evaluate fetches the local variables,
 * compare reads the operation and both operands from the element's attributes, and getIntValue
 * replaces variables in an operand before converting it. Whatever is missing or unreadable makes
 * the condition false.
 */
#include "print/formatting/finder/expressions/Bedingung_arithmetisch.h"

#include "host/vemoutil/StringUtil.h"
#include "print/formatting/FormatContextAsStringFormatMap.h"
#include "print/formatting/FormatState.h"
#include "print/output/pdf/OutputChannelPDFUtils.h"
#include "print/util/Log.h"
#include "print/util/StringFormat.h"

namespace vemo::print::formatting::finder::expressions {

namespace {

/// The values of these words in the keyword table.
enum Comparison : std::int32_t { GROESSER = 0, KLEINER = 1, GLEICH = 2, UNGLEICH = 3 };

// The default branch stands for UNGLEICH; compare has already turned away larger values.
bool holds(std::int64_t a, Comparison comparison, std::int64_t b) {
    switch (comparison) {
        case GROESSER:
            return a > b;
        case KLEINER:
            return a < b;
        case GLEICH:
            return a == b;
        default:
            return a != b;
    }
}

}  // namespace

bool Bedingung_arithmetisch::evaluate(FormatState* state, const Parameters* /*extra*/) {
    PRINT_TRACE("Bedingung_arithmetisch::evaluate");
    BaseIntrusivePtr<FormatStateVariables> variables;
    if (!state->getVariables(variables, FormatState::SCOPE_LOCAL)) {
        PRINT_TRACE_OMIT_END();
        return false;
    }
    const bool result = compare(FormatStateVariablesAsStringFormatMap(*variables));
    PRINT_DEBUG("Ergebnis: %s", result ? "wahr" : "nicht erfuellt");
    return result;
}

// False can mean that the comparison failed or that it could not be made. Even UNGLEICH gives
// false when an operand is unreadable.
bool Bedingung_arithmetisch::compare(const StringFormatMap& variables) const {
    VEmOString operation;
    if (!getParameter("operation", operation)) {
        PRINT_ERROR("Keine Operation fuer die Bedingungsklasse angegeben! - wird ignoriert");
        return false;
    }
    Comparison comparison{};
    // Upper case makes the spelling in the attribute irrelevant. Keywords with a value above 3 are
    // no comparisons and are refused. Example: "kleiner" becomes KLEINER with the value 1, so the
    // operands 3 and 5 give true.
    if (!OutputChannelPDFUtils_getKeywordValue(vemo::util::toupper(operation), comparison) || comparison > UNGLEICH) {
        PRINT_ERROR("Nicht unterstützte Operation erhalten: %s - wird ignoriert", operation);
        return false;
    }
    std::int64_t a = 0;
    std::int64_t b = 0;
    // If "wert1" fails, "wert2" is not read, so only the first problem is logged.
    if (!getIntValue("wert1", a, variables) || !getIntValue("wert2", b, variables)) {
        return false;
    }
    PRINT_DEBUG("Operand-A: %d", a);
    PRINT_DEBUG("Operand-B: %d", b);
    PRINT_DEBUG("Operation: %s", operation);
    return holds(a, comparison, b);
}

// Sets the value only on success; each failure is logged here, so the caller need not report it.
bool Bedingung_arithmetisch::getIntValue(std::string_view name, std::int64_t& value,
                                         const StringFormatMap& variables) const {
    VEmOString written;
    if (!getParameter(name, written)) {
        PRINT_ERROR("Attribut '%s' konnte nicht gefunden werden - Abbruch", name);
        return false;
    }
    VEmOString text;
    if (!StringFormat().substitute(written, text, &variables)) {
        PRINT_ERROR("Fehler beim Aufloesen von Variablen in \"%s\" - Abbruch", written);
        return false;
    }
    // Tested after the substitution, because the attribute may hold a variable whose content alone
    // decides whether there is a number to convert.
    if (!vemo::util::isNumeric(text)) {
        PRINT_ERROR("Attribut '%s' hat keinen numerischen Wert: %s - Abbruch", name, text);
        return false;
    }
    value = vemo::util::string2Long(text);
    return true;
}

}  // namespace vemo::print::formatting::finder::expressions
