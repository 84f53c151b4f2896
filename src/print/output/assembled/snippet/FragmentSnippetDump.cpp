/*
 * Replaces the command's step by an HTML comment that describes the assembly at that moment.
 * execute() creates a Dump, adds the message and then one section per letter of "info", in the
 * order of the letters. The sections collect their lines in lines_, and toHtmlComment() wraps them
 * once at the end.
 */
#include "print/output/assembled/snippet/FragmentSnippetDump.h"

#include "host/vemoutil/StringUtil.h"
#include "print/description/xml/XDVorlage.h"
#include "print/output/assembled/runtime/FragmentSnippetRuntime.h"

namespace vemo::print::output::assembled::snippet {

namespace {

/// Collects the comment of one execution.
class Dump {
public:
    Dump(FragmentSnippetDump::Runtime& runtime, const FragmentSnippetDump::Step& step)
        : runtime_(runtime), step_(step) {}

    // Ends each entry with a line break, so the closing mark of the HTML comment stands on a line
    // of its own.
    void addComment(std::string_view text) { lines_.append("\t").append(text).append("\n"); }

    // A letter that is not listed adds nothing, and a repeated letter repeats its section.
    void addSection(char letter) {
        switch (letter) {
            case FragmentSnippetDump::PARAMETER_INFO_CHILDREN_DUMP:
                dumpChildren();
                return dumpFormatIdOfStep();
            case FragmentSnippetDump::PARAMETER_INFO_FORMAT_ID_DUMP:
                return dumpFormatIdOfStep();
            case FragmentSnippetDump::PARAMETER_INFO_FRAGMENT_ID:
                return dumpFragmentId();
            case FragmentSnippetDump::PARAMETER_INFO_SERVICE_REGISTRY:
                return dumpServiceRegistry();
            case FragmentSnippetDump::PARAMETER_INFO_VARIABLES:
                return dumpVariables();
            default:
                return;
        }
    }

    /// The values come from the tax case: what would end the comment early loses its ">".
    VEmOString toHtmlComment() const {
        using vemo::util::replacePattern;
        // Only lines_ is searched, so the closing mark appended afterwards stays intact. A value
        // "a-->b" is written as "a--&gt;b".
        return "<!-- **FragmentSnippetDump**\n" +
               replacePattern(replacePattern(lines_, "-->", "--&gt;"), "--!>", "--!&gt;") + "-->\n";
    }

private:
    void startSection(const VEmOString& title) { addComment(title + ':'); }
    // The tab here comes on top of the one from addComment(), which indents pairs below their
    // title: "formatId" and "7" give two tabs and "formatId=7".
    void addKeyValue(std::string_view key, std::string_view value) {
        addComment(vemo::util::formatString("\t%s=%s", key, value));
    }

    void dumpChildren() {
        PRINT_TRACE("FragmentSnippetDump::dumpChildren");
        for (const auto& child : runtime_.getChildrenOfOutputNodeForStep(step_)) {
            addComment("--------------Childnode--------------");
            dumpFormatIdOfOutputNode(child.get());
        }
    }

    void dumpFormatIdOfStep() {
        PRINT_TRACE("FragmentSnippetDump::dumpFormatIdOfStep");
        dumpFormatIdOfOutputNode(step_->getOutputNode().get());
    }

    // Accepts null, and tells a missing node apart from a node that has no format info.
    void dumpFormatIdOfOutputNode(const OutputNode* node) {
        PRINT_TRACE("FragmentSnippetDump::dumpFormatIdOfOutputNode");
        startSection("OutputNode");
        if (!node) {
            addKeyValue("formatId", "OutputNode NOT set up");
        } else if (node->carriesFormatInfo() && node->getFormatInfo()) {
            addKeyValue("formatId", node->getFormatInfo()->getId());
        } else {
            addKeyValue("formatId", "!!nicht gesetzt!!");
        }
    }

    void dumpFragmentId() {
        const auto& id = step_->getFragment()->getFragmentId();
        addComment("Fragment-ID: " + (id ? id->toString() : "**NICHT GESETZT**"));
    }

    void dumpServiceRegistry() {
        startSection("Service Registry");
        for (const VEmOString& name : runtime_.getServiceNames()) {
            addComment(name);
        }
    }

    void dumpVariables() {
        PRINT_TRACE("FragmentSnippetDump::dumpVariables");
        startSection("Runtime-Variablen");
        for (const auto& [key, entry] : runtime_.getRuntimeVariables()) {
            // Only string values are printed. Any other entry is logged and left out, and the loop
            // goes on with the next one.
            if (const auto* text = entry->as<VEmOString>()) {
                addKeyValue(key, *text);
            } else {
                PRINT_FATAL("Key-Iterator ueber VemoTypedMap liefert fuer key=\"%s\" keinen Wert - wird ignoriert",
                            key);
            }
        }
        // The title depends on the node but the values on the context, so a node without a context
        // leaves a title with nothing below it.
        if (step_->getOutputNode()) {
            startSection("Ausgabe-Variablen, teils interne Variablen");
        }
        if (const auto context = step_->getOutputContext()) {
            dumpContext(*context);
        }
    }

    // Unlike a runtime variable that is no string, an entry of an unsupported type keeps its line
    // here, with a placeholder as its value.
    void dumpContext(const OutputContext& context) {
        for (const auto& entry : context.getVariableMap()->getEntries()) {
            if (const auto* variable = PrimitiveMapEntry::from(*entry)) {
                addKeyValue(entry->getName(), variable->toString());
            } else {
                PRINT_ERROR("Der Typ %d der Kontextvariablen \"%s\" wird nicht unterstuetzt und damit ignoriert",
                            entry->getType(), entry->getName());
                addKeyValue(entry->getName(), "***unbekannter Typ des Wertes***");
            }
        }
    }

    // Both references belong to the caller of execute(), so a Dump must not outlive that call.
    FragmentSnippetDump::Runtime& runtime_;
    const FragmentSnippetDump::Step& step_;
    VEmOString lines_;
};

}  // namespace

bool FragmentSnippetDump::execute(Runtime& runtime, const Step& step) const {
    PRINT_TRACE("FragmentSnippetDump::execute");
    Dump comment(runtime, step);
    // The message is taken as written, without replacing "${name}". An empty one still adds a
    // line, an absent one does not.
    if (const VEmOString* message = findParameter(PARAMETER_MESSAGE)) {
        comment.addComment(*message);
    }
    // Without "info" the text is empty and the loop adds no section.
    for (const char letter : getParameter(PARAMETER_INFO)) {
        comment.addSection(letter);
    }
    // The comment is built completely before replaceByText() starts, which matters because that
    // call removes the step the sections read from.
    replaceByText(runtime, step, comment.toHtmlComment());
    return true;
}

}  // namespace vemo::print::output::assembled::snippet
