#pragma once

#include "print/businesslogic/BasicIteratorAttendant.h"

namespace vemo::print::businesslogic::anmst::attendant {

/// The attendant of payroll-tax registrations. Some church taxes and chamber contributions go by a different name in
/// each federal state; their fields get the name that holds for the case's tax office as "feldtext".
class LStAIteratorAttendant final : public BasicIteratorAttendant {
public:
    /// Replaces the event of the base: none of its field variables is published.
    void beginField(FormatState* state, FormatTemplateInstanceField* instance, DataField* field) override;
};

using AllocatorLStAIteratorAttendant = Allocator<LStAIteratorAttendant>;

}  // namespace vemo::print::businesslogic::anmst::attendant
