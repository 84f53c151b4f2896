#include "print/formatting/finder/expressions/Bedingung_variablenWert.h"

#include "host/vemoutil/StringUtil.h"
#include "print/formatting/finder/expressions/ConditionSupport.h"

namespace vemo::print::formatting::finder::expressions {

namespace {

constexpr std::string_view NAME_ATTRIBUTE = "varname";
constexpr std::string_view VALUE_ATTRIBUTE = "varstringwert";

}  // namespace

bool Bedingung_variablenWert::evaluate(FormatState* state, const Parameters* /*extra*/) {
    PRINT_TRACE("Bedingung_variablenWert::evaluate");
    const auto variables = getLocalVariables(*state);
    if (!variables) {
        PRINT_TRACE_OMIT_END();
        return false;
    }
    VEmOString negation;
    const bool negated = getParameter("negiert", negation) && vemo::util::toupper(negation) == "JA";
    return logResult(hasExpectedValue(*variables) != negated);
}

bool Bedingung_variablenWert::hasExpectedValue(const FormatStateVariables& variables) const {
    VEmOString name;
    VEmOString expected;
    if (!getParameter(NAME_ATTRIBUTE, name) || !getParameter(VALUE_ATTRIBUTE, expected)) {
        PRINT_ERROR("Benoetigter Parameter >%s< ODER >%s< nicht gesetzt!", NAME_ATTRIBUTE, VALUE_ATTRIBUTE);
        return false;
    }
    PRINT_DEBUG("Pruefe Variable >%s< auf den Wert >%s<", name, expected);
    VEmOString value;
    if (!variables.getStringVariable(name, value)) {
        PRINT_ERROR("Variable >%s< nicht gefunden", name);
        return false;
    }
    if (value != expected) {
        PRINT_DEBUG("Wert >%s< entspricht nicht dem erwarteten Wert", value);
        return false;
    }
    PRINT_DEBUG("Erwarteten Wert >%s< gefunden", value);
    return true;
}

}  // namespace vemo::print::formatting::finder::expressions
