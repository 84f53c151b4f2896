#include "print/description/xml/interpreter/XDVariableInterpreter.h"

#include "print/description/xml/XDTagId.h"
#include "print/description/xml/XDVariable.h"
#include "print/util/StringFormat.h"

namespace {

const VEmOString* givenValue(const XDVariable& declaration) {
    return declaration.hasVarstringwert() ? &declaration.getVarstringwert() : nullptr;
}

const VEmOString* givenValue(const XDAbstractTextVariable& declaration) {
    return declaration.hasText() ? &declaration.getText() : nullptr;
}

template <class Declaration>
const VEmOString* valueAs(const XDAbstractVariable& declaration) {
    const auto* typed = dynamic_cast<const Declaration*>(&declaration);
    if (!typed) {
        PRINT_ERROR("Interner Fehler: Variablentyp und -instanz stimmen NICHT ueberein fuer Variable mit Namen=\"%s\"",
                    declaration.getVarname());
        return nullptr;
    }
    const VEmOString* value = givenValue(*typed);
    if (!value) {
        PRINT_ERROR("Unvollstaendige Variablenangabe in Seitenbeschreibung. Wert fehlt fuer Varname=\"%s\"",
                    declaration.getVarname());
    }
    return value;
}

/// Null, after a log line, when the declaration yields no value.
const VEmOString* valueOf(const XDAbstractVariable& declaration) {
    switch (declaration.getTagId()) {
        case TAG_VARIABLE:
            return valueAs<XDVariable>(declaration);
        case TAG_TEXTVARIABLE:
            return valueAs<XDTextvariable>(declaration);
        case TAG_UEBERSCHRIFT:
        case TAG_TEXT:
            return valueAs<XDContentVariable>(declaration);
        default:
            PRINT_ERROR("Interner Fehler: Unbekannter Variablentyp fuer Variable mit Namen=\"%s\"",
                        declaration.getVarname());
            return nullptr;
    }
}

VariableText resolve(const XDAbstractVariable& declaration, const VEmOString& value, const StringFormatMap& lookup) {
    VariableText resolved;
    if (StringFormat().substitute(value, resolved, &lookup)) {
        return resolved;
    }
    if (declaration.getTagId() == TAG_VARIABLE) {
        PRINT_WARN("Fehler beim Aufloesen von Variablen in \"%s\"", value);
    } else {
        PRINT_ERROR("Fehler beim Aufloesen von Variablen in \"%s\"", value);
    }
    return value;
}

void handleVariables(const XDAbstractVariable& declaration, const StringFormatMap* lookup, SimplyTypedMap& variables) {
    if (const VEmOString* value = valueOf(declaration)) {
        variables.setStringVariable(declaration.getVarname(), lookup ? resolve(declaration, *value, *lookup) : *value);
    }
}

void declareChild(const XMLConfigObject& child, const StringFormatMap* lookup, bool quiet, SimplyTypedMap& variables) {
    const auto* declaration = dynamic_cast<const XDAbstractVariable*>(&child);
    if (!declaration) {
        if (!quiet) {
            PRINT_ERROR("Nicht-Variablenelement innerhalb eines Variablenblocks - wird ignoriert");
        }
        return;
    }
    if (dynamic_cast<const XDContentVariable*>(declaration)) {
        return;
    }
    if (!declaration->hasVarname()) {
        PRINT_ERROR("Unvollstaendige Variablenangabe in Seitenbeschreibung. Variablenname nicht gesetzt!");
        return;
    }
    PRINT_DEBUG("Hinzufuegung einer Variablen mit Namen=\"%s\"", declaration->getVarname());
    handleVariables(*declaration, lookup, variables);
}

BaseIntrusivePtr<SimplyTypedMap> extractVariables(const XMLConfigObject& element, const StringFormatMap* lookup,
                                                  bool withAttributes, bool quiet) {
    PRINT_TRACE("XDVariableInterpreter::getVariablesWithSubstitutations");
    auto variables = makeIntrusive<SimplyTypedMap>();
    for (const auto& child : element.getChildren()) {
        declareChild(*child, lookup, quiet, *variables);
    }
    if (const auto* declaration = dynamic_cast<const XDAbstractVariable*>(&element)) {
        handleVariables(*declaration, lookup, *variables);
    }
    if (withAttributes) {
        for (const auto& [name, value] : element.getParameters()) {
            PRINT_DEBUG("Hinzufuegen des Attributparameters %s=%s", name, value);
            variables->setStringVariable(name, value);
        }
    }
    return variables;
}

}  // namespace

BaseIntrusivePtr<SimplyTypedMap> XDVariableInterpreter::getVariables(const XMLConfigObject& element,
                                                                     bool withAttributes, bool quiet) const {
    return extractVariables(element, nullptr, withAttributes, quiet);
}

BaseIntrusivePtr<SimplyTypedMap> XDVariableInterpreter::getVariablesWithSubstitutation(const XMLConfigObject& element,
                                                                                       const StringFormatMap* lookup,
                                                                                       bool withAttributes) const {
    PRINT_TRACE("XDVariableInterpreter::getVariablesWithSubstitutation");
    return extractVariables(element, lookup, withAttributes, /*quiet=*/false);
}

void XDVariableInterpreter::getIndexedVariables(const XMLConfigObject& element, IndexedVariables& result,
                                                bool withAttributes) const {
    PRINT_TRACE("XDVariableInterpreter::getIndexedVariables");
    getIndexedVariablesWithSubstitution(element, result, nullptr, withAttributes);
}

void XDVariableInterpreter::getIndexedVariablesWithSubstitution(const XMLConfigObject& element,
                                                                IndexedVariables& result, const StringFormatMap* lookup,
                                                                bool withAttributes) const {
    for (const auto* index : element.getChildrenByTagname<XDIndex>("index")) {
        if (index->hasWert()) {
            result[index->getWert()] = extractVariables(*index, lookup, withAttributes, /*quiet=*/false);
        } else {
            PRINT_ERROR("Angabe eines <index>-Elements ohne \"wert\"-Attribut. Wird ignoriert.");
        }
    }
}
