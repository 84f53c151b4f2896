#include "print/formatting/fixations/FormatFixationExternalClass.h"

#include "print/data/vemodata/DataSetServiceVEmODataImpl.h"
#include "print/util/Log.h"

bool FormatFixationExternalClass::getVariables(const FormatState* state, FormatState::variable_scope_t scope,
                                               BaseIntrusivePtr<FormatStateVariables>& variables) {
    const bool found = state->getVariables(variables, scope);
    if (!found) {
        PRINT_FATAL(
            "Kann auf den Variablenspeciher mit Gueltigkeitsbereich %u nicht zugreifen - Fixierung wird ignoriert!",
            scope);
    }
    return found;
}

bool FormatFixationExternalClass::getDataSetService(const FormatState* state,
                                                    BaseIntrusivePtr<DataSetServiceVEmODataImpl>& service) {
    const bool found = state->getService(DataSetServiceVEmODataImpl::SERVICE_NAME, service);
    if (!found) {
        PRINT_FATAL("Kann Service %s zum Zugriff auf VEmOData nicht auffinden - Fixierung wird ignoriert",
                    DataSetServiceVEmODataImpl::SERVICE_NAME);
    }
    return found;
}

bool FormatFixationExternalClass::exportDataField(const FormatState* state, std::string_view fieldId,
                                                  SimplyTypedMap* target, std::string_view variableName, bool quiet,
                                                  const VariableText& prefix) {
    BaseIntrusivePtr<DataSetServiceVEmODataImpl> service;
    if (!getDataSetService(state, service)) {
        return false;
    }
    BaseIntrusivePtr<DataField> field;
    if (!service->getDataField(fieldId, field)) {
        if (!quiet) {
            PRINT_ERROR("Das Feld %s konnte nicht als Variable %s exportiert werden!", fieldId, variableName);
        }
        return false;
    }
    target->setStringVariable(variableName, prefix + literalText(field->getWert()));
    return true;
}
