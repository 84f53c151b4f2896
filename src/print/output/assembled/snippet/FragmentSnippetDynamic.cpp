/*
 * Gives commands access to their parameters and a way to turn themselves into text. Values are
 * stored as written; evaluateParameter() and drawnParameter() replace the variables at execution
 * time, using the output node and the runtime variables of that moment. replaceByText() then swaps
 * the command's step for a static one.
 */
#include "print/output/assembled/snippet/FragmentSnippetDynamic.h"

#include "print/output/StringFormatMapForOutputContext.h"
#include "print/output/assembled/runtime/FragmentSnippetRuntime.h"
#include "print/util/DrawnText.h"
#include "print/util/PrintException.h"
#include "print/util/StringFormat.h"

namespace vemo::print::output::assembled::snippet {

namespace {

/// Where a command finds the value of a "${name}": at the step's output node, and else among the runtime variables.
struct Lookups {
    // Keeps a pointer to `variables`, which must therefore outlive this object. A null node leaves
    // the context part without an output context.
    Lookups(const common::VemoTypedMap& variables, const OutputNode* node) {
        context->setOutputContext(node ? node->getContext() : nullptr);
        runtime->setMap(&variables);
        both.setListOfStringFormatMaps({context, runtime});
    }

    BaseIntrusivePtr<StringFormatMapForOutputContext> context = makeIntrusive<StringFormatMapForOutputContext>();
    BaseIntrusivePtr<util::VEmOTypedMapAsStringFormatMap> runtime =
        makeIntrusive<util::VEmOTypedMapAsStringFormatMap>();
    util::ListOfStringFormatMaps both;
};

}  // namespace

void FragmentSnippetDynamic::setParameterInfo(std::vector<VEmOString> names, ParameterValues values) {
    parameterNames_ = std::move(names);
    parameterValues_ = std::move(values);
}

const VEmOString* FragmentSnippetDynamic::findParameter(std::string_view name) const {
    return common::findValue(parameterValues_, name);
}

// The view points into parameterValues_ and is valid until setParameterInfo() replaces the values
// or the snippet goes away. Use findParameter() where absent and empty must be told apart.
std::string_view FragmentSnippetDynamic::getParameter(std::string_view name) const {
    const VEmOString* value = findParameter(name);
    return value ? std::string_view(*value) : std::string_view();
}

VEmOString FragmentSnippetDynamic::evaluateParameter(std::string_view name, Runtime& runtime, const Step& step) const {
    return substituteVariables(getParameter(name), runtime.getRuntimeVariables(), step->getOutputNode().get());
}

VEmOString FragmentSnippetDynamic::drawnParameter(std::string_view name, Runtime& runtime, const Step& step) const {
    const std::string_view text = getParameter(name);
    // Has to live as long as `drawn`, which is given plain pointers to its two maps.
    const Lookups lookups(runtime.getRuntimeVariables(), step->getOutputNode().get());
    // What the runtime variables hold is inserted as it is: the tree has not searched it, and some comes from the case.
    const util::DrawnTextLookup drawn(lookups.context.get(), lookups.runtime.get(), text, getPlace());
    VEmOString substituted;
    StringFormat().substitute(text, substituted, &drawn);
    return substituted;
}

VEmOString FragmentSnippetDynamic::substituteVariables(std::string_view text, const common::VemoTypedMap& variables,
                                                       const OutputNode* node) {
    const Lookups lookups(variables, node);
    VEmOString substituted;
    StringFormat().substitute(text, substituted, &lookups.both);
    return substituted;
}

// Throws before the sequence is touched if no static snippet can be made, so the command's step is
// then still in place.
void FragmentSnippetDynamic::replaceByText(Runtime& runtime, const Step& step, VEmOString text) {
    const auto snippet = runtime.getSnippetFactoryRegistry()->allocateSnippetForStaticContent();
    if (!snippet) {
        PRINT_FATAL_THROW(IllegalStateException, "Kann kein statisches Snippet allokieren - Abbruch");
    }
    snippet->setContent(std::move(text));
    // The step is the anchor and must still be in the sequence, so it is removed last: T1,
    // command, T2 becomes T1, text, command, T2 and then T1, text, T2.
    runtime.insertBeforeStep(step, snippet);
    runtime.removeStep(step);
}

}  // namespace vemo::print::output::assembled::snippet
