/*
 * Reduces four pairs of events to the two hooks declBegin and declEnd, handing each a fixed word
 * for the kind of element. Events not overridden here keep the empty defaults of the base class
 * and set no variable.
 */
#pragma once

#include "print/formatting/attendant/IteratorAttendant.h"
#include "print/util/ObjectFactory.h"

namespace vemo::print::formatting::attendant {

/// Writes the kind of each element into its variables "IteratorAttendantDebug.dump.element.begin" and "….end".
class IteratorAttendantDebug : public IteratorAttendant {
public:
    using Group = FormatTemplateInstanceGroupAbstract;
    using Field = FormatTemplateInstanceField;

    void beginIteration(FormatState* state, Group*) override { declBegin(state, "Iteration"); }
    void endIteration(FormatState* state, Group*) override { declEnd(state, "Iteration"); }
    // Static blocks raise this event too, so "block" does not tell the two apart.
    void beginBlock(FormatState* state, Group*) override { declBegin(state, "block"); }
    void endBlock(FormatState* state, Group*) override { declEnd(state, "block"); }
    void beginField(FormatState* state, Field*, DataField*) override { declBegin(state, "field"); }
    void endField(FormatState* state, Field*, DataField*) override { declEnd(state, "field"); }
    // The number is dropped: printouts 1 and 2 both give "printout".
    void beginPrintout(FormatState* state, Group*, std::uint32_t) override { declBegin(state, "printout"); }
    void endPrintout(FormatState* state, Group*, std::uint32_t) override { declEnd(state, "printout"); }

protected:
    // A subclass that overrides these two hooks changes what all eight events above record.
    virtual void declBegin(FormatState* state, std::string_view element);
    virtual void declEnd(FormatState* state, std::string_view element);
};

using AllocatorIteratorAttendantDebug = Allocator<IteratorAttendantDebug>;

}  // namespace vemo::print::formatting::attendant
