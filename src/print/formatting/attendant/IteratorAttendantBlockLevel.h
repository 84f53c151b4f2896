#pragma once

#include "print/formatting/attendant/IteratorAttendant.h"

namespace vemo::print::formatting::attendant {

/// Gives every block the int variable "blockLevel": 1 for an outermost block, 2 for one inside it, and so on.
/// It has no allocator, so a page description cannot name it.
class IteratorAttendantBlockLevel : public IteratorAttendant {
public:
    void beginBlock(FormatState* state, FormatTemplateInstanceGroupAbstract* block) override;
    void endBlock(FormatState*, FormatTemplateInstanceGroupAbstract*) override { --blockLevel_; }

private:
    std::int32_t blockLevel_ = 0;
};

}  // namespace vemo::print::formatting::attendant
