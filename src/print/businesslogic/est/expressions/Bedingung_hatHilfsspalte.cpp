/*
 * Reads a marker that KStGenericIteratorAttendant leaves in the local variables and compares it
 * with that class's constant for yes. A missing scope, a missing marker and any other value all
 * give false.
 */
#include "print/businesslogic/est/expressions/Bedingung_hatHilfsspalte.h"

#include "print/businesslogic/kst/attendant/KStGenericIteratorAttendant.h"
#include "print/util/Log.h"

namespace vemo::print::businesslogic::est::expressions {

using kst::attendant::KStGenericIteratorAttendant;

bool Bedingung_hatHilfsspalte::evaluate(FormatState* state, const Parameters* /*extra*/) {
    PRINT_TRACE("Bedingung_hatHilfsspalte::evaluate");
    Variables local;
    VEmOString wert;
    return getVariables(state, FormatState::SCOPE_LOCAL, local) &&
           local->getStringVariable(KStGenericIteratorAttendant::ANREICHERUNG_HAT_HILFSSPALTE, wert) &&
           wert == KStGenericIteratorAttendant::ANREICHERUNG_WERT_JA;
}

}  // namespace vemo::print::businesslogic::est::expressions
