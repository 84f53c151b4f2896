// What the runtime promises to the author of a command, beyond what the built-in commands make use of.
#include <functional>

#include <gmock/gmock.h>

#include "print/output/assembled/runtime/FragmentSnippetRuntime.h"
#include "print/output/assembled/snippet/FragmentSnippetConfiguration.h"
#include "support/LogCapture.h"

namespace {

using namespace vemo::print::output::assembled;
using runtime::Step;
using Snippet = runtime::FragmentSnippetRuntime::Snippet;
using testing::ElementsAre;
using testing::HasSubstr;

// Hands its step to a function and reports success whatever that does. It does not remove the
// step, which the runtime demands of a command; the fixture's command() adds that.
class Command : public snippet::FragmentSnippetDynamic {
public:
    explicit Command(std::function<void(const Step&)> action) : action_(std::move(action)) {}

    std::string_view getCommandName() const override { return "test"; }
    bool execute(Runtime& /*runtime*/, const Step& step) const override {
        action_(step);
        return true;
    }

private:
    std::function<void(const Step&)> action_;
};

class SnippetRuntime : public testing::Test {
protected:
    static Snippet text(const char* content) {
        const auto snippet = makeIntrusive<snippet::FragmentSnippetStatic>();
        snippet->setContent(content);
        return snippet;
    }

    /// A command that does something and then removes its step.
    Snippet command(const std::function<void(const Step&)>& action) {
        // The action goes first because it needs the step as an anchor: once removed, the step
        // makes insertAfterStep throw. The snippet holds the fixture's address, so it must not be
        // run after the test.
        return makeIntrusive<Command>([this, action](const Step& step) {
            action(step);
            runtime.removeStep(step);
        });
    }

    /// A command that notes its turn and leaves its name in the document.
    Snippet mark(const char* name) {
        // turns records the order of execution and the inserted text the place in the document, so
        // a test can tell the two apart.
        return command([this, name](const Step& step) {
            turns += name;
            runtime.insertAfterStep(step, text(name));
        });
    }

    // Puts the snippets into one fragment on one node. The document is new for each call, but
    // runtime, log and turns carry over within a test.
    std::string render(const snippet::SnippetList& snippets) {
        const auto fragment = makeIntrusive<Fragment>();
        fragment->addSnippets(snippets);
        const auto document = makeIntrusive<FragmentDocument>(node);
        document->add(fragment);
        const auto assembled = runtime.renderFragmentDocument(node.get(), document);
        std::string result;
        for (const auto& piece : assembled->getFragmentSnippets()) {
            result += piece->getContent();
        }
        return result;
    }

    LogCapture log;
    BaseIntrusivePtr<OutputNode> node = makeIntrusive<OutputNode>(OutputNode::CONTAINER_BEGIN_NODE, nullptr);
    runtime::FragmentSnippetRuntime runtime;
    std::string turns;
};

// While placing runs, the steps become a, placing, dash, b, c. The pass goes on to b and c, and a
// gets its turn in the next one: turns reads "bca", the document "a-bc".
TEST_F(SnippetRuntime, ACommandPlacedBeforeTheRunningOneWaitsForTheNextPass) {
    const Snippet placing = command([&](const Step& step) {
        runtime.insertBeforeStep(step, mark("a"));
        const Step dash = runtime.insertAfterStep(step, text("-"));
        EXPECT_EQ(runtime.insertAfterStep(dash, mark("b"))->getOutputNode(), node);
    });
    EXPECT_EQ(render({placing, mark("c")}), "a-bc");
    EXPECT_EQ(turns, "bca");
}

TEST_F(SnippetRuntime, RemovesTheNextCommandAndRangesOfOneStep) {
    const Snippet removing = command([&](const Step& step) {
        const Step next = runtime.insertAfterStep(step, mark("never"));
        runtime.removeStepsInRange(next, next);
        // next is already gone here, and a range that starts at a removed step takes nothing away:
        // b and c still come out.
        runtime.removeStepsInRange(next, step);
    });
    EXPECT_EQ(render({text("a"), removing, text("b"), mark("c")}), "abc");
}

TEST_F(SnippetRuntime, ARangeWithoutAnEndReachesToTheEndOfTheDocument) {
    const Snippet removing = command([&](const Step& step) {
        const Step gone = runtime.insertAfterStep(step, text("gone"));
        runtime.removeStep(gone);
        // gone has been removed, so the range does not meet its end and takes everything from the
        // running step on, b and c included. The wrapper then removes that same step again, which
        // is tolerated.
        runtime.removeStepsInRange(step, gone);
    });
    EXPECT_EQ(render({text("a"), removing, text("b"), mark("c")}), "a");
    EXPECT_THAT(log.warnings(), ElementsAre(HasSubstr("Kann letztes Element")));
}

TEST_F(SnippetRuntime, ARemovedStepIsDetached) {
    // The held step keeps its id but loses fragment, node and context. Searching from it finds
    // nothing, whereas asking for children, or using it as an anchor or as the step to insert,
    // throws.
    Step dead;
    render({command([&](const Step& step) { dead = step; })});
    EXPECT_EQ(dead->getRuntimeStepId(), 1);
    EXPECT_FALSE(dead->getFragment() || dead->getOutputNode() || dead->getOutputContext());
    EXPECT_FALSE(runtime.getNextRuntimeStepBySnippetId(dead, 0));
    EXPECT_THROW(runtime.getChildrenOfOutputNodeForStep(dead), IllegalStateException);
    EXPECT_THROW(runtime.insertAfterStep(dead, text("a")), IllegalStateException);
    EXPECT_THROW(render({command([&](const Step& step) { runtime.insertBeforeStep(step, dead); })}),
                 IllegalStateException);
}

TEST_F(SnippetRuntime, RefusesCommandsThatStayOrNeverRun) {
    EXPECT_THROW(render({makeIntrusive<Command>([](const Step&) {})}), IllegalStateException);
    // The command b is put in front of a text that itself stands before the running step. It gets
    // no turn there, and rendering ends with an exception instead of dropping it silently.
    const Snippet orphaning = command(
        [&](const Step& step) { runtime.insertBeforeStep(runtime.insertBeforeStep(step, text("a")), mark("b")); });
    EXPECT_THROW(render({orphaning}), IllegalStateException);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("nicht entfernt"), HasSubstr("noch dynamische Snippets")));
    EXPECT_EQ(render({text("afresh")}), "afresh");
}

TEST_F(SnippetRuntime, ConfigureStoresASwitchThatOnlyABoolCanSet) {
    using Configuration = snippet::FragmentSnippetConfiguration;
    const auto configure = [](const char* name, const char* enable) -> Snippet {
        const auto snippet = makeIntrusive<Configuration>();
        snippet->setParameterInfo({"command", "enable"}, {{"command", name}, {"enable", enable}});
        return snippet;
    };
    // The string "false" is no bool, so set stays enabled. For dump the later "ja" overrides the
    // earlier "nein"; echo keeps its "nein".
    runtime.getRuntimeVariables().put("FragmentSnippetConfiguration.doEnableCommand.set", "false", true);
    render({configure("echo", "nein"), configure("dump", "nein"), configure("dump", "ja")});
    EXPECT_FALSE(Configuration::isCommandEnabled(runtime, "echo"));
    EXPECT_TRUE(Configuration::isCommandEnabled(runtime, "dump"));
    EXPECT_TRUE(Configuration::isCommandEnabled(runtime, "set"));
}

}  // namespace
