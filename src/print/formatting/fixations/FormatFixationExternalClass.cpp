#include "print/formatting/fixations/FormatFixationExternalClass.h"

#include "print/data/vemodata/DataSetServiceVEmODataImpl.h"
#include "print/formatting/StateLookup.h"
#include "print/util/Log.h"

using vemo::print::formatting::Requester;

bool FormatFixationExternalClass::getVariables(const FormatState* state, FormatState::variable_scope_t scope,
                                               BaseIntrusivePtr<FormatStateVariables>& variables) {
    return lookUpVariables(Requester::FIXATION, state, scope, variables);
}

bool FormatFixationExternalClass::getDataSetService(const FormatState* state,
                                                    BaseIntrusivePtr<DataSetServiceVEmODataImpl>& service) {
    return lookUpDataSetService(Requester::FIXATION, state, service);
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
