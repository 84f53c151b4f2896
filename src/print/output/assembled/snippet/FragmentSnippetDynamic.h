#pragma once

#include <vector>

#include "print/output/assembled/snippet/FragmentSnippet.h"

class OutputNode;

namespace vemo::common {
class VemoTypedMap;
}

namespace vemo::print::output::assembled::runtime {
class FragmentSnippetRuntime;
class FragmentSnippetRuntimeStep;
}  // namespace vemo::print::output::assembled::runtime

namespace vemo::print::output::assembled::snippet {

/// Base of the commands. A command never writes to the output: it changes the runtime's sequence of steps.
///
/// To add one, derive from this class, register its allocator in OutputChannelAssembled::init and enter it in the
/// channel's command table.
class FragmentSnippetDynamic : public FragmentSnippet {
public:
    using Runtime = runtime::FragmentSnippetRuntime;
    using Step = BaseIntrusivePtr<runtime::FragmentSnippetRuntimeStep>;
    using ParameterValues = common::VemoHashmap<VEmOString, VEmOString>;

    bool isStatic() const final { return false; }

    /// That of a closing command begins with the slash.
    virtual std::string_view getCommandName() const = 0;

    /// Has to remove `step`, the command's own, before it returns. The runtime does not look at the result.
    virtual bool execute(Runtime& runtime, const Step& step) const = 0;

    void setParameterInfo(std::vector<VEmOString> names, ParameterValues values);
    /// In text order, with repetitions.
    const std::vector<VEmOString>& getParameterNames() const { return parameterNames_; }

protected:
    /// The value as it is written in the fragment; null when the parameter is absent.
    const VEmOString* findParameter(std::string_view name) const;
    /// Empty when the parameter is absent.
    std::string_view getParameter(std::string_view name) const;

    /// The value with each "${name}" replaced from the step's output node or else from the runtime variables.
    VEmOString evaluateParameter(std::string_view name, Runtime& runtime, const Step& step) const;
    /// The same for a text that is printed: a reference that has no value there prints as nothing, and so does one that
    /// the output tree has left in a value of the node (print/util/DrawnText.h), each with a WARN.
    VEmOString drawnParameter(std::string_view name, Runtime& runtime, const Step& step) const;
    /// `node` may be null. What is inserted is not searched for references again.
    static VEmOString substituteVariables(std::string_view text, const common::VemoTypedMap& variables,
                                          const OutputNode* node);

    /// Puts static text in the place of the step.
    static void replaceByText(Runtime& runtime, const Step& step, VEmOString text);

private:
    std::vector<VEmOString> parameterNames_;
    ParameterValues parameterValues_;
};

}  // namespace vemo::print::output::assembled::snippet
