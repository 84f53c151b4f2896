/*
 * Decides from two global variables, and is false when the global variables can't be had.
 */
#include "print/businesslogic/fein/expressions/Bedingung_mitSendAuthVersendet.h"

#include "print/businesslogic/est/fixations/EStVorbereitung.h"
#include "print/util/Log.h"

bool Bedingung_mitSendAuthVersendet::evaluate(FormatState* state, const Parameters* /*extra*/) {
    PRINT_TRACE("Bedingung_mitSendAuthVersendet::evaluate");
    Variables global;
    if (!getGlobalVariables(state, global)) {
        PRINT_TRACE_OMIT_END();
        return false;
    }
    VEmOString signiert;
    // The date only has to exist, its value isn't read; signiert is compared only once it has been
    // found.
    return global->hasEntry(EStVorbereitung::EXPORT_meta_datenuebermittlung_datum) &&
           global->findStringVariable(EStVorbereitung::EXPORT_SCHLUESSEL_STEUERFALL_ISTSIGNIERT, signiert) &&
           signiert == EStVorbereitung::EXPORT_WERT_JA;
}
