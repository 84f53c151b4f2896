#include "print/formatting/StateLookup.h"

#include "print/data/vemodata/DataSetServiceVEmODataImpl.h"
#include "print/util/Log.h"

namespace vemo::print::formatting {
namespace {

const char* consequenceFor(Requester requester) {
    switch (requester) {
        case Requester::FIXATION:
            return "Fixierung wird ignoriert";
        case Requester::CONDITION:
            return "Bedingung wird ignoriert";
        case Requester::ATTENDANT:
            break;
    }
    return "wird ignoriert";
}

}  // namespace

bool lookUpVariables(Requester requester, const FormatState* state, FormatState::variable_scope_t scope,
                     BaseIntrusivePtr<FormatStateVariables>& variables) {
    if (state->getVariables(variables, scope)) {
        return true;
    }
    PRINT_FATAL("Kann auf den Variablenspeciher mit Gueltigkeitsbereich %u nicht zugreifen - %s!", scope,
                consequenceFor(requester));
    return false;
}

bool lookUpLocalVariables(const FormatState* state, BaseIntrusivePtr<FormatStateVariables>& variables) {
    if (state->getVariables(variables, FormatState::SCOPE_LOCAL)) {
        return true;
    }
    PRINT_FATAL("Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch");
    return false;
}

bool lookUpDataSetService(Requester requester, const FormatState* state,
                          BaseIntrusivePtr<DataSetServiceVEmODataImpl>& service) {
    if (state->getService(DataSetServiceVEmODataImpl::SERVICE_NAME, service)) {
        return true;
    }
    PRINT_FATAL("Kann Service %s zum Zugriff auf VEmOData nicht auffinden - %s",
                DataSetServiceVEmODataImpl::SERVICE_NAME, consequenceFor(requester));
    return false;
}

}  // namespace vemo::print::formatting
