#pragma once

#include "print/output/assembled/snippet/FragmentSnippetDynamic.h"
#include "print/util/ObjectFactory.h"

namespace vemo::print::output::assembled::snippet {

/// @@@<set varname="x" varvalue="1"/>@@@ sets a runtime variable for the rest of the document. The value is stored as
/// it is written, and a variable of an output node hides one of the same name.
class FragmentSnippetSetVariable : public FragmentSnippetDynamic {
public:
    static constexpr std::string_view COMMAND_NAME = "set";

    std::string_view getCommandName() const override { return COMMAND_NAME; }
    bool execute(Runtime& runtime, const Step& step) const override;

private:
    static constexpr std::string_view PARAMETER_VAR_NAME = "varname";
    static constexpr std::string_view PARAMETER_VAR_VALUE = "varvalue";
};

using AllocatorFragmentSnippetSetVariable = Allocator<FragmentSnippetSetVariable>;

}  // namespace vemo::print::output::assembled::snippet
