#include "print/formatting/finder/expressions/Bedingung_einmaligWahr.h"

#include "host/vemoutil/StringUtil.h"
#include "print/formatting/finder/expressions/ConditionSupport.h"

namespace vemo::print::formatting::finder::expressions {

namespace {

constexpr std::string_view SCOPE_ATTRIBUTE = "sperrBereich";
constexpr const char* GLOBAL_SCOPE = "GLOBAL";
constexpr const char* LOCAL_SCOPE = "LOKAL";
constexpr const char* PARENT_SCOPE = "VATER";
constexpr std::int32_t LOCKED = 1;

bool getVariablesOf(const FormatState& state, std::string_view scope,
                    BaseIntrusivePtr<FormatStateVariables>& variables) {
    if (scope == PARENT_SCOPE) {
        return state.getVariablesOfParentScope(FormatState::SCOPE_LOCAL, variables);
    }
    return state.getVariables(variables, scope == LOCAL_SCOPE ? FormatState::SCOPE_LOCAL : FormatState::SCOPE_GLOBAL);
}

}  // namespace

bool Bedingung_einmaligWahr::evaluate(FormatState* state, const Parameters* /*extra*/) {
    PRINT_TRACE("Bedingung_einmaligWahr::evaluate");
    const VEmOString scope = getScopeName();
    BaseIntrusivePtr<FormatStateVariables> variables;
    if (!getVariablesOf(*state, scope, variables)) {
        PRINT_FATAL("Keinen Zugriff auf den Variablenspeicher - Abbruch der Bedingung");
        PRINT_TRACE_OMIT_END();
        return false;
    }
    VEmOString lock;
    if (getParameter("sperrVariable", lock) && variables->hasEntry(lock)) {
        PRINT_DEBUG("SperrVariable >%s< ist bereits gesetzt (VariablenScope: %s)", lock, scope);
        return logResult(false);
    }
    PRINT_DEBUG("Setze SperrVariable >%s< auf >%u< (VariablenScope: %s)", lock, LOCKED, scope);
    variables->setIntVariable(lock, LOCKED);
    return logResult(true);
}

VEmOString Bedingung_einmaligWahr::getScopeName() const {
    VEmOString scope = GLOBAL_SCOPE;
    getParameter(SCOPE_ATTRIBUTE, scope);
    scope = vemo::util::toupper(scope);
    if (scope != GLOBAL_SCOPE && scope != LOCAL_SCOPE && scope != PARENT_SCOPE) {
        PRINT_WARN("Ungueltiger Wert [%s] fuer Attribut [%s]  - ignoriere und verwende GLOBAL", scope, SCOPE_ATTRIBUTE);
        return GLOBAL_SCOPE;
    }
    return scope;
}

}  // namespace vemo::print::formatting::finder::expressions
