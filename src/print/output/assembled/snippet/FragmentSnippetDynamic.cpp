#include "print/output/assembled/snippet/FragmentSnippetDynamic.h"

#include "print/output/StringFormatMapForOutputContext.h"
#include "print/output/assembled/runtime/FragmentSnippetRuntime.h"
#include "print/util/PrintException.h"
#include "print/util/StringFormat.h"

namespace vemo::print::output::assembled::snippet {

void FragmentSnippetDynamic::setParameterInfo(std::vector<VEmOString> names, ParameterValues values) {
    parameterNames_ = std::move(names);
    parameterValues_ = std::move(values);
}

const VEmOString* FragmentSnippetDynamic::findParameter(std::string_view name) const {
    return common::findValue(parameterValues_, name);
}

std::string_view FragmentSnippetDynamic::getParameter(std::string_view name) const {
    const VEmOString* value = findParameter(name);
    return value ? std::string_view(*value) : std::string_view();
}

VEmOString FragmentSnippetDynamic::evaluateParameter(std::string_view name, Runtime& runtime, const Step& step) const {
    return substituteVariables(getParameter(name), runtime.getRuntimeVariables(), step->getOutputNode().get());
}

VEmOString FragmentSnippetDynamic::substituteVariables(std::string_view text, const common::VemoTypedMap& variables,
                                                       const OutputNode* node) {
    const auto contextLookup = makeIntrusive<StringFormatMapForOutputContext>();
    contextLookup->setOutputContext(node ? node->getContext() : nullptr);
    const auto variablesLookup = makeIntrusive<util::VEmOTypedMapAsStringFormatMap>();
    variablesLookup->setMap(&variables);
    util::ListOfStringFormatMaps lookups;
    lookups.setListOfStringFormatMaps({contextLookup, variablesLookup});

    VEmOString substituted;
    StringFormat().substitute(text, substituted, &lookups);
    return substituted;
}

void FragmentSnippetDynamic::replaceByText(Runtime& runtime, const Step& step, VEmOString text) {
    const auto snippet = runtime.getSnippetFactoryRegistry()->allocateSnippetForStaticContent();
    if (!snippet) {
        PRINT_FATAL_THROW(IllegalStateException, "Kann kein statisches Snippet allokieren - Abbruch");
    }
    snippet->setContent(std::move(text));
    runtime.insertBeforeStep(step, snippet);
    runtime.removeStep(step);
}

}  // namespace vemo::print::output::assembled::snippet
