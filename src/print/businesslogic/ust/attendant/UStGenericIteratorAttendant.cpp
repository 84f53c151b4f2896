/*
 * Keeps a running number of the fields with a Kennzahl in a global variable of the format state,
 * on top of what the base attendant does at each field. Without global variables, the base step is
 * skipped too.
 */
#include "print/businesslogic/ust/attendant/UStGenericIteratorAttendant.h"

#include "print/util/Log.h"

void UStGenericIteratorAttendant::beginField(FormatState* state, FormatTemplateInstanceField* instance,
                                             DataField* field) {
    PRINT_TRACE("UStGenericIteratorAttendant::beginField");
    Variables global;
    if (!getVariables(state, FormatState::SCOPE_GLOBAL, global)) {
        PRINT_TRACE_OMIT_END();
        return;
    }
    BasicIteratorAttendant::beginField(state, instance, field);
    if (!field->hasKennzahl()) {
        return;
    }
    // Stays 0 while the variable is absent or not an INT, so the first such field sets it to 1.
    std::int32_t count = 0;
    if (global->getEntryType(CONTEXT_KEY_FELDMITKZ_NUMMER) == SimplyTypedMap::INT) {
        global->getIntVariable(CONTEXT_KEY_FELDMITKZ_NUMMER, count);
    }
    PRINT_DEBUG("Setze %s auf: %d", CONTEXT_KEY_FELDMITKZ_NUMMER, count + 1);
    global->setIntVariable(CONTEXT_KEY_FELDMITKZ_NUMMER, count + 1);
}
