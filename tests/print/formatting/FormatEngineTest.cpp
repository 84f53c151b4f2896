// The phases of the engine, driven one by one.
#include "print/data/AbstractDataItemSet.h"
#include "print/data/AbstractDataItemSetFactory.h"
#include "print/data/DataField.h"
#include "print/data/vemodata/DataItemSetIdSteuerfall.h"
#include "print/description/PageDescFactoryVEmOData.h"
#include "print/description/xml/XDParser.h"
#include "print/formatting/FormatAbstractTemplateRenderer.h"
#include "print/formatting/FormatEngine.h"
#include "print/formatting/FormatEngineFactory.h"
#include "print/formatting/FormatTemplateTreeFactory.h"
#include "print/formatting/ScriptedChannel.h"
#include "print/formatting/attendant/IteratorAttendant.h"
#include "print/formatting/finder/FormatAbstractFinder.h"
#include "print/formatting/iterator/FormatAbstractIterator.h"
#include "support/PrintFixture.h"

using namespace testing;

namespace {

using enum FormatEngineState::state_t;

// Throws a default-constructed value at the first field. With int this is no std::exception, so
// the engine needs a second way to catch it, one that has no message to log.
template <class Exception>
class ThrowingAttendant : public IteratorAttendant {
    void beginField(FormatState*, FormatTemplateInstanceField*, DataField*) override { throw Exception(); }
};

using AllocatorThrowsStandard = Allocator<ThrowingAttendant<std::bad_cast>>;
using AllocatorThrowsInt = Allocator<ThrowingAttendant<int>>;

constexpr const char* formats = R"(<formatvorlagen><vorlage id="v"/></formatvorlagen>)";
// The id "wurzel" comes back in the error message of the exception test.
constexpr const char* runningData = R"(
    <laufdaten id="wurzel"><block vorlageRef="v"><feld id="A"/></block></laufdaten>)";

class EnginePhases : public PrintFixture {
protected:
    // Descriptions refer to these classes as "ThrowsStandard" and "ThrowsInt", the alias names
    // without "Allocator".
    EnginePhases() {
        PRINT_REGISTER(objectFactory, AllocatorThrowsStandard);
        PRINT_REGISTER(objectFactory, AllocatorThrowsInt);
        addField("A", "1");
    }

    // The description has to be in place before the factory builds the engine from it. The
    // scripted channel then replaces the configured one; it records the calls and can answer
    // "stop" at a chosen phase. A test may call this repeatedly, each time getting a new engine
    // and channel.
    void makeEngine(const std::string& sections = runningData) {
        describe(formats + sections);
        vemo::print::formatting::FormatEngineFactory().createFormatEngine(
            engine, id, makeIntrusive<PageDescFactoryVEmOData>(fall.get()), "xml", "server");
        channel = makeIntrusive<ScriptedChannel>();
        engine->setOutputChannel(channel);
    }

    void makeEngineWithAttendants(const std::vector<std::string>& classNames) {
        std::string attendants;
        for (const std::string& name : classNames) {
            attendants += "<beobachter klasse='" + name + "'/>";
        }
        // The attendants are created in the order of the names, ahead of the running data.
        makeEngine("<dateniterator>" + attendants + "</dateniterator>" + runningData);
    }

    /// Calls every phase, whatever came of the one before, and returns the state after each.
    std::vector<FormatEngineState::state_t> run() {
        BaseIntrusivePtr<AbstractDataItemSetFactory> factory;
        BaseIntrusivePtr<AbstractDataItemSet> items;
        EXPECT_TRUE(engine->getDataItemSetFactory(factory) && factory->getDataItemSet(id, items));

        // The state is kept in a member so that a test can look at its stacks once the run is
        // over.
        state = engine->beginOutput("10", nullptr, {{"parameter", "wert"}}, channelParameters);
        std::vector states{state->getState()};
        engine->renderStaticContent(state.get());
        states.push_back(state->getState());
        engine->renderDynamicContent(state.get(), items);
        states.push_back(state->getState());
        engine->finalizeOutput(state.get());
        states.push_back(state->getState());
        return states;
    }

    // Needs the case of the base class, which is constructed before the members here.
    BaseIntrusivePtr<DataItemSetId> id = makeIntrusive<DataItemSetIdSteuerfall>(fall.get());
    vemo::common::VemoTypedMap channelParameters;
    BaseIntrusivePtr<ScriptedChannel> channel;
    BaseIntrusivePtr<FormatEngine> engine;
    BaseIntrusivePtr<FormatEngineState> state;
};

}  // namespace

// A stop from "prepare" ends the run at once: one call and four times STOPPED. A stop from
// "static" or "dynamic" changes nothing, and all four calls are made. A stop from "finalize" shows
// in the last state alone.
TEST_F(EnginePhases, OnlyTheFirstAndTheLastAnswerOfTheChannelStopTheRun) {
    const struct {
        const char* stopAt;
        std::vector<FormatEngineState::state_t> states;
        std::size_t calls;
    } cases[] = {
        {"prepare", {STOPPED, STOPPED, STOPPED, STOPPED}, 1},
        {"static", {PREPARED, STATIC_RENDERED, DYNAMIC_RENDERED, FINALIZED}, 4},
        {"dynamic", {PREPARED, STATIC_RENDERED, DYNAMIC_RENDERED, FINALIZED}, 4},
        {"finalize", {PREPARED, STATIC_RENDERED, DYNAMIC_RENDERED, STOPPED}, 4},
    };
    for (const auto& c : cases) {
        makeEngine();
        channel->stopAt = c.stopAt;
        EXPECT_EQ(run(), c.states) << c.stopAt;
        EXPECT_THAT(channel->calls, SizeIs(c.calls)) << c.stopAt;
    }
    EXPECT_THAT(channel->calls, ElementsAre("prepare", "static", "dynamic", "finalize"));
    // A run that gets through takes even its root context off the stack.
    EXPECT_FALSE(state->topContext());
}

TEST_F(EnginePhases, AMissingComponentFailsTheRunForGood) {
    const std::pair<void (*)(FormatEngine&), const char*> cases[] = {
        {[](FormatEngine& e) { e.setParser(nullptr); }, "Keine Seitenbeschreibung eingelesen"},
        {[](FormatEngine& e) { e.setTemplateTreeFactory(nullptr); }, "TemplateTreeFactory ist nicht gesetzt"},
        {[](FormatEngine& e) { e.setOutputChannel(nullptr); }, "Kein Ausgabekanal gesetzt"},
        {[](FormatEngine& e) { e.setFormatFinder(nullptr); }, "Kein FormatFinder gesetzt"},
        {[](FormatEngine& e) { e.setTemplateRenderer(nullptr); }, "Kein TemplateRenderer gesetzt"},
    };
    for (const auto& [remove, error] : cases) {
        makeEngine();
        remove(*engine);
        // Drops whatever the setup has logged, so that the messages counted are those of the run.
        log.clear();
        EXPECT_THAT(run(), Each(FAILED));
        // One message for four phases: the first one fails the run, and the later ones return
        // without logging, throwing or leaving FAILED.
        EXPECT_THAT(log.errors(), ElementsAre(error + std::string(" - Abbruch des Ausdrucks")));
    }
    // A missing iterator needs an engine that never had one, because setInputIterator() refuses a
    // null.
    EXPECT_EQ(FormatEngine().beginOutput("10", nullptr, {}, channelParameters)->getState(), FAILED);
    EXPECT_THAT(log.errors(), Contains(StartsWith("Kein Input-Iterator gesetzt")));
}

TEST_F(EnginePhases, RefuseARunThatHasNotBegunOrIsOver) {
    makeEngine();
    FormatEngineState fresh("10");
    // Neither a state that has not begun nor a finalized one may be rendered; both raise an
    // exception. Stopped and failed runs pass through the later phases quietly instead, which
    // run() relies on.
    EXPECT_THROW(engine->renderStaticContent(&fresh), IllegalStateException);
    run();
    EXPECT_THROW(engine->renderDynamicContent(state.get(), nullptr), IllegalStateException);
}

TEST_F(EnginePhases, AnExceptionWhileRenderingFailsTheRunAndUnwindsAllStacks) {
    const std::pair<const char*, const char*> cases[] = {
        {"ThrowsStandard", "Wurzelelements wurzel erhalten. Ausdruck wird ignoriert. Exception Meldung: std::bad_cast"},
        {"ThrowsInt", "Unbekannte Exception"},
    };
    for (const auto& [attendant, error] : cases) {
        makeEngineWithAttendants({attendant});
        log.clear();
        // The exception does not leave the engine. It turns the dynamic phase into FAILED, and
        // finalizing keeps that state without calling the channel, which has seen "prepare" and
        // "static" alone.
        EXPECT_THAT(run(), ElementsAre(PREPARED, STATIC_RENDERED, FAILED, FAILED));
        EXPECT_THAT(log.errors(), ElementsAre(HasSubstr(error)));
        EXPECT_THAT(channel->calls, ElementsAre("prepare", "static"));

        // What the dynamic phase had pushed is gone, and just the root context and its node
        // remain, unlike after a complete run, which leaves no context.
        EXPECT_EQ(state->topContext()->getName(), "_rootContext_");
        EXPECT_EQ(state->topOutputNode()->getContext()->getName(), "_rootContext_");
        EXPECT_FALSE(state->topDataField());
        EXPECT_FALSE(state->topFormatInfo());
        EXPECT_FALSE(state->popFormatInfoFlag());
    }
}

TEST_F(EnginePhases, AnUnusableAttendantDoesNotKeepTheOthersOut) {
    // The first class is unknown and logs an error; the second exists but is no attendant and adds
    // no message. The exception of the third proves that it was still called.
    makeEngineWithAttendants({"Unbekannt", "FormatFinder", "ThrowsInt"});
    run();
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("<beobachter =\"Unbekannt\">"), HasSubstr("Unbekannte Exception")));
}

TEST_F(EnginePhases, WithoutARootTemplateNothingDynamicIsSent) {
    // Creates no output at all, so the engine reaches the dynamic phase with nothing to send.
    struct IdleIterator : FormatAbstractIterator {
        void iterate(FormatEngineState*, const BaseIntrusivePtr<AbstractDataItemSet>&,
                     FormatTemplateTreeFactory*) override {}
        void iterate(FormatEngineState*, DataSet*, FormatTemplateTreeFactory*) override {}
    };
    makeEngine("");
    engine->setInputIterator(makeIntrusive<IdleIterator>());
    engine->setInputIterator(nullptr);  // is refused
    // Index 2 is the state after the dynamic phase: it stays at STATIC_RENDERED, since having no
    // elements is logged but does not fail the run.
    EXPECT_EQ(run()[2], STATIC_RENDERED);
    EXPECT_THAT(channel->calls, Not(Contains("dynamic")));
    EXPECT_THAT(log.errors(), Contains("Keine Elemente zur Ausgabe erhalten. Ausgabe wird ignoriert"));
}
