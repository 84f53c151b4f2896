// The lookups in which the substitution of "${name}" finds the text variables of a context, as they are at the moment
// of the question. Asking for a name that holds a number throws IllegalArgumentException.
#pragma once

#include "print/formatting/FormatStateVariables.h"
#include "print/util/StringFormatMap.h"

class FormatContextAsStringFormatMap : public SimplyTypedMapAsStringFormatMap {
public:
    explicit FormatContextAsStringFormatMap(const FormatContext& context)
        : SimplyTypedMapAsStringFormatMap(context.getVariableMap()) {}
};

class FormatStateVariablesAsStringFormatMap : public FormatContextAsStringFormatMap {
public:
    explicit FormatStateVariablesAsStringFormatMap(const FormatStateVariables& variables)
        : FormatContextAsStringFormatMap(*variables.getFormatContext()) {}
};
