#pragma once

#include "print/output/assembled/snippet/FragmentSnippetDynamic.h"
#include "print/util/ObjectFactory.h"

namespace vemo::print::output::assembled::snippet {

/// @@@<dump message="here" info="sv"/>@@@ leaves an HTML comment on the state of the assembly, for the authors of
/// fragments. Each letter of "info" adds a section.
class FragmentSnippetDump : public FragmentSnippetDynamic {
public:
    static constexpr std::string_view COMMAND_NAME = "dump";
    static constexpr std::string_view PARAMETER_MESSAGE = "message";
    static constexpr std::string_view PARAMETER_INFO = "info";

    /// The format ids of the node's children, then its own.
    static constexpr char PARAMETER_INFO_CHILDREN_DUMP = 'c';
    static constexpr char PARAMETER_INFO_FORMAT_ID_DUMP = 's';
    static constexpr char PARAMETER_INFO_FRAGMENT_ID = 'i';
    static constexpr char PARAMETER_INFO_SERVICE_REGISTRY = 'r';
    /// The runtime variables, then those of the node.
    static constexpr char PARAMETER_INFO_VARIABLES = 'v';

    static BaseIntrusivePtr<FragmentSnippetDump> allocate(ObjectFactory* factory) {
        return factory->create<FragmentSnippetDump>("FragmentSnippetDump");
    }

    std::string_view getCommandName() const override { return COMMAND_NAME; }
    bool execute(Runtime& runtime, const Step& step) const override;
};

using AllocatorFragmentSnippetDump = Allocator<FragmentSnippetDump>;

}  // namespace vemo::print::output::assembled::snippet
