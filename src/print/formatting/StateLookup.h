// How preparations, conditions and attendants reach the variables and the data of the run. A lookup that fails
// reports what is skipped because of it, answers false and leaves it to the caller to return.
#pragma once

#include "print/formatting/FormatState.h"

class DataSetServiceVEmODataImpl;

namespace vemo::print::formatting {

/// Who asks. It only decides the wording of the error line.
enum class Requester { FIXATION, CONDITION, ATTENDANT };

bool lookUpVariables(Requester requester, const FormatState* state, FormatState::variable_scope_t scope,
                     BaseIntrusivePtr<FormatStateVariables>& variables);

/// For the events that can do nothing at all without the scope of their element.
bool lookUpLocalVariables(const FormatState* state, BaseIntrusivePtr<FormatStateVariables>& variables);

bool lookUpDataSetService(Requester requester, const FormatState* state,
                          BaseIntrusivePtr<DataSetServiceVEmODataImpl>& service);

}  // namespace vemo::print::formatting
