#pragma once

#include "print/formatting/fixations/FormatFixation.h"

class FormatFixationExternalClass;

/// <fixierungsklasse>: calls the preparation "klassenname" with the element's variables and adds what it exports to the
/// current context. A preparation that fails is logged and skipped.
class FormatFixationExternalCall final : public FormatFixation {
public:
    static constexpr AllocateFunction allocate = allocateElement<FormatFixationExternalCall>;
    using FormatFixation::FormatFixation;

    void evaluate(FormatEngineState* state) const override;
    void finalize(FormatEngineState* state) const override;
    bool hasToBeRendered() const override { return false; }

private:
    BaseIntrusivePtr<FormatFixationExternalClass> createInstance() const;
    void performCall(FormatEngineState& state, FormatFixationExternalClass& instance) const;

    StringAttribute className_{*this, "klassenname"};
    StringAttribute exportNames_{*this, "exportvariablen"};  // separated by commas
};
