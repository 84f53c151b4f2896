#pragma once

#include "print/formatting/fixations/FormatGenericFixation.h"

/// <globalevariablen>: like <ausgabe>, but its variables last for the rest of the run unless "lokalevariablen" is true.
class FormatFixationVariableDeclarations final : public FormatGenericFixation {
public:
    static constexpr AllocateFunction allocate = allocateElement<FormatFixationVariableDeclarations>;
    explicit FormatFixationVariableDeclarations(std::string_view tagname) : FormatGenericFixation(tagname) {
        enableVariablesGlobally(true);
    }
};
