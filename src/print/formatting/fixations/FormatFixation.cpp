#include "print/formatting/fixations/FormatFixation.h"

#include "print/description/xml/interpreter/XDVariableInterpreter.h"
#include "print/formatting/FormatContextAsStringFormatMap.h"
#include "print/formatting/FormatEngineState.h"

BaseIntrusivePtr<SimplyTypedMap> FormatFixation::readVariables(const FormatEngineState& state) const {
    const XDVariableInterpreter interpreter;
    const auto context = state.topContext();
    if (!context) {
        return interpreter.getVariables(*this, /*withAttributes=*/true, /*quiet=*/false);
    }
    const FormatContextAsStringFormatMap lookup(*context);
    return interpreter.getVariablesWithSubstitutation(*this, &lookup, /*withAttributes=*/true);
}
