#pragma once

#include "print/formatting/fixations/FormatFixation.h"

/// <ausgabe>: declares variables and prints the format template "vorlageRef" once with them. The variables end with
/// the element unless "lokalevariablen" is false.
class FormatGenericFixation : public FormatFixation {
public:
    static constexpr AllocateFunction allocate = allocateElement<FormatGenericFixation>;
    explicit FormatGenericFixation(std::string_view tagname);

    void evaluate(FormatEngineState* state) const override;
    void finalize(FormatEngineState* state) const override;
    bool hasToBeRendered() const override;

    void enableVariablesGlobally(bool global) { localVariables_ = !global; }

private:
    bool localVariables_ = true;
};
