/*
 * Maps command names to class names and creates the snippets through the global objectFactory.
 * Registration stores only the name; whether the class exists and has the right type shows when a
 * snippet is allocated.
 */
#include "print/output/assembled/snippet/FragmentSnippetFactoryRegistry.h"

#include "print/util/PrintException.h"

namespace vemo::print::output::assembled::snippet {

void FragmentSnippetFactoryRegistry::registerClassForCommand(std::string_view command, std::string_view className) {
    commandClasses_[VEmOString(command)] = className;
}

BaseIntrusivePtr<FragmentSnippetDynamic> FragmentSnippetFactoryRegistry::allocateSnippetForCommand(
    std::string_view command) const {
    const auto registered = commandClasses_.find(command);
    if (registered == commandClasses_.end()) {
        // The one case that returns null without a log entry.
        return nullptr;
    }
    const BaseIntrusivePtr<BaseObject> object = objectFactory->allocateObjectForClassname(registered->second);
    auto snippet = dynamicPointerCast<FragmentSnippetDynamic>(object);
    // The object is tested first because the cast gives null both for a missing object and for one
    // of the wrong type.
    if (!object) {
        PRINT_ERROR("Kann kein Snippet fuer Kommando \"%s\" erstellen - wird ignoriert", command);
    } else if (!snippet) {
        PRINT_FATAL("Ein als Kommando deklariertes Snippet \"%s\" enthaelt kein dynamisches Snippet- wird ignoriert",
                    command);
    }
    return snippet;
}

BaseIntrusivePtr<FragmentSnippetStatic> FragmentSnippetFactoryRegistry::allocateSnippetForStaticContent() const {
    const BaseIntrusivePtr<BaseObject> object = objectFactory->allocateObjectForClassname(staticContentClass_);
    auto snippet = dynamicPointerCast<FragmentSnippetStatic>(object);
    // A wrong type throws here, while a missing object is passed on as null and left to the
    // caller, such as FragmentSnippetDynamic::replaceByText(), which throws for it.
    if (object && !snippet) {
        PRINT_FATAL(
            "Die fuer statische Kommandoes eingetragene SnippetFactory liefert "
            "keineFragmentSnippetStatic-Instanzen - Abbruch");
        PRINT_THROW(IllegalStateException,
                    "Die fuer statische Kommandoes eingetragene SnippetFactory liefert "
                    "keine FragmentSnippetStatic-Instanzen - Abbruch");
    }
    return snippet;
}

}  // namespace vemo::print::output::assembled::snippet
