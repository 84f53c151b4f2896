#pragma once

#include "print/formatting/fixations/FormatFixation.h"

class FormatFixationExternalClass;

/// <fixierungsklasse>: calls the preparation "klassenname" with the element's variables and adds what it exports to the
/// current context. A preparation that fails is logged and skipped.
class FormatFixationExternalCall final : public FormatFixation {
public:
    explicit FormatFixationExternalCall(std::string_view tagname);

    void evaluate(FormatEngineState* state) const override;
    void finalize(FormatEngineState* state) const override;
    bool hasToBeRendered() const override { return false; }

private:
    BaseIntrusivePtr<FormatFixationExternalClass> createInstance() const;
    void performCall(FormatEngineState& state, FormatFixationExternalClass& instance) const;

    VEmOString className_;
    VEmOString exportNames_;  // separated by commas
};
