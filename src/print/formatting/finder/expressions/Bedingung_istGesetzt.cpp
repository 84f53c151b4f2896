#include "print/formatting/finder/expressions/Bedingung_istGesetzt.h"

#include "print/formatting/finder/expressions/ConditionSupport.h"

namespace vemo::print::formatting::finder::expressions {

bool Bedingung_istGesetzt::evaluate(FormatState* state, const Parameters* /*extra*/) {
    PRINT_TRACE("Bedingung_istGesetzt::evaluate");
    const auto variables = getLocalVariables(*state);
    if (!variables) {
        PRINT_TRACE_OMIT_END();
        return false;
    }
    VEmOString name;
    if (!getParameter(XML_ATTRIBUTE_variable, name)) {
        PRINT_ERROR("Attribut >%s< ist nicht gesetzt!", XML_ATTRIBUTE_variable);
        return logResult(false);
    }
    const bool isSet = variables->hasEntry(name);
    PRINT_DEBUG("Variable >%s< %s", name, isSet ? "ist gesetzt" : "ist nicht gesetzt!");
    return logResult(isSet);
}

}  // namespace vemo::print::formatting::finder::expressions
