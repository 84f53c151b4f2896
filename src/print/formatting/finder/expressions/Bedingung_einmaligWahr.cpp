#include "print/formatting/finder/expressions/Bedingung_einmaligWahr.h"

#include "host/vemoutil/StringUtil.h"
#include "print/formatting/finder/expressions/ConditionSupport.h"

namespace vemo::print::formatting::finder::expressions {

namespace {

constexpr std::string_view scopeAttribute = "sperrBereich";
constexpr const char* globalScope = "GLOBAL";
constexpr const char* localScope = "LOKAL";
constexpr const char* parentScope = "VATER";
constexpr std::int32_t locked = 1;

bool getVariablesOf(const FormatState& state, std::string_view scope,
                    BaseIntrusivePtr<FormatStateVariables>& variables) {
    if (scope == parentScope) {
        return state.getVariablesOfParentScope(FormatState::SCOPE_LOCAL, variables);
    }
    return state.getVariables(variables, scope == localScope ? FormatState::SCOPE_LOCAL : FormatState::SCOPE_GLOBAL);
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
    PRINT_DEBUG("Setze SperrVariable >%s< auf >%u< (VariablenScope: %s)", lock, locked, scope);
    variables->setIntVariable(lock, locked);
    return logResult(true);
}

VEmOString Bedingung_einmaligWahr::getScopeName() const {
    VEmOString scope = globalScope;
    getParameter(scopeAttribute, scope);
    scope = vemo::util::toupper(scope);
    if (scope != globalScope && scope != localScope && scope != parentScope) {
        PRINT_WARN("Ungueltiger Wert [%s] fuer Attribut [%s]  - ignoriere und verwende GLOBAL", scope, scopeAttribute);
        return globalScope;
    }
    return scope;
}

}  // namespace vemo::print::formatting::finder::expressions
