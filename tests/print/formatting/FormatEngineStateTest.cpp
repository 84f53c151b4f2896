// The state of a run: contexts and their snapshots, scopes, and the tree of output nodes.
#include <sstream>

#include <gmock/gmock.h>

#include "print/formatting/FormatContextAsStringFormatMap.h"
#include "print/formatting/FormatEngineState.h"
#include "print/formatting/FormatState.h"
#include "print/output/StringFormatMapForOutputContext.h"
#include "print/util/PrintException.h"
#include "print/util/StringFormat.h"
#include "support/LogCapture.h"

using namespace testing;

namespace {

std::string textOf(const VariableScope& scope, std::string_view name) {
    // Preset so that a variable that is not there can be told from an empty one.
    VEmOString value = "(unset)";
    scope.getStringVariable(name, value);
    return value;
}

std::string substituted(const char* text, const StringFormatMap& lookup) {
    VEmOString result;
    StringFormat().substitute(text, result, &lookup);
    return result;
}

// Builds a tree from the leaves up, giving every node a context of its own without a parent. The
// id is the same for all; the 26 turns up in hexadecimal as 1a in the dump of the last test.
BaseIntrusivePtr<OutputNode> node(OutputNode::output_node_t type, std::string_view name,
                                  const OutputNode::Sequence& children = {}) {
    auto result = makeIntrusive<OutputNode>(type, makeIntrusive<OutputContext>(FormatContext(name, 26, nullptr)));
    for (const auto& child : children) {
        result->addChild(child);
    }
    return result;
}

}  // namespace

TEST(FormatEngineState, NumbersTheContextsThatItMakes) {
    FormatEngineState state("10");
    const auto root = state.newAndPushContext("root", true);
    state.newAndPushContext("a", false);
    state.popContext();
    state.pushContext(makeIntrusive<FormatContext>("foreign", 77, nullptr));
    // "a" used up number 2, and popping it does not free the number. The foreign context brought
    // its own 77 and does not move the counter, so "b" gets 3 but has 77 as its parent.
    const auto top = state.newAndPushContext("b", false);

    EXPECT_EQ(root->getContextId(), 1U);
    EXPECT_EQ(root->getParentContext(), nullptr);
    EXPECT_EQ(top->getContextId(), 3U);
    EXPECT_EQ(top->getParentContext()->getContextId(), 77U);
    EXPECT_EQ(state.getRootContext(), root);
}

TEST(FormatEngineState, EmptyStacksAnswerNothing) {
    FormatEngineState state("10");
    // Popping from an empty stack must do nothing, so that cleaning up after a failure need not
    // know how far a run had come.
    state.popContext();
    state.popOutputNode();
    state.popDataField();
    state.popFormatInfoStack();

    EXPECT_FALSE(state.topContext() || state.getRootContext() || state.topOutputNode() || state.topFormatInfo());
    EXPECT_FALSE(state.popFormatInfoFlag());
}

TEST(FormatEngineState, KeepsTheLastComponentObjectOfANameAndChecksItsClass) {
    FormatEngineState state("10");
    state.setComponentObject("x", makeIntrusive<SimplyTypedMap>());
    state.setComponentObject("x", makeIntrusive<FormatContext>("second", 1, nullptr));

    BaseIntrusivePtr<FormatContext> context;
    ASSERT_TRUE(state.getComponentObject("x", context));
    // A name that is not there leaves the pointer as it was, which is why "second" can still be
    // read from it below.
    EXPECT_FALSE(state.getComponentObject("y", context));
    EXPECT_EQ(context->getName(), "second");

    // Starts out filled to show that an object of another class not only gives false but also
    // clears the pointer.
    auto map = makeIntrusive<SimplyTypedMap>();
    EXPECT_FALSE(state.getComponentObject("x", map));
    EXPECT_TRUE(map.isNull());
}

TEST(FormatContext, MergesAndSnapshotsDoNotSeeLaterChanges) {
    FormatEngineState state("10");
    const auto parent = state.newAndPushContext("parent", false);
    parent->setStringVariable("v", "first");
    // The flag decides whether the new context copies the variables of its parent at this moment:
    // "child" gets "first", while "unmerged" below starts empty.
    const auto child = state.newAndPushContext("child", true);
    const auto unmerged = state.newAndPushContext("unmerged", false);
    OutputContext snapshot(*child);

    // From here on each of the three is changed on its own. Parent, child and snapshot hold
    // separate copies, so no change shows up in another, in either direction.
    parent->setStringVariable("v", "parent");
    EXPECT_EQ(textOf(*child, "v"), "first");
    child->setStringVariable("v", "child");
    snapshot.setStringVariable("own", "snapshot");

    EXPECT_EQ(textOf(*parent, "v"), "parent");
    EXPECT_EQ(textOf(snapshot, "v"), "first");
    EXPECT_FALSE(child->hasEntry("own"));
    EXPECT_FALSE(unmerged->hasEntry("v"));
    EXPECT_EQ(snapshot.getName(), "child");
    EXPECT_EQ(snapshot.getContextId(), 2U);
}

TEST(FormatContext, RefusesToMergeWithItself) {
    const LogCapture log;
    FormatContext context("c", 1, nullptr);
    // Source and target would be the same map, once through the context and once through its map.
    // Both calls are refused with an error in the log and without an exception.
    context.addModifyEntries(&context);
    context.addModifyEntries(context.getVariableMap());
    EXPECT_THAT(log.errors(), ElementsAre(StartsWith("Rekursiver Aufruf"), HasSubstr("interner Variablen-Map")));
}

TEST(FormatContext, OnlyTheOutputSideSubstitutesNumbers) {
    FormatContext context("c", 1, nullptr);
    context.setStringVariable("s", "text");
    context.setIntVariable("i", -42);
    // The largest 32-bit unsigned value, which would come out as -1 if it were read as a signed
    // number.
    context.setUnsignedVariable("u", 4294967295U);

    const FormatContextAsStringFormatMap formatSide(context);
    EXPECT_EQ(substituted("${s} ${none}", formatSide), "text ${none}");
    // On this side a number is an error and not an unknown name, which would just leave its
    // placeholder standing.
    EXPECT_THROW(substituted("${i}", formatSide), IllegalArgumentException);

    vemo::print::output::StringFormatMapForOutputContext outputSide;
    // Until a context is set, no name is known and every placeholder stays as it is.
    EXPECT_EQ(substituted("${s}", outputSide), "${s}");
    EXPECT_FALSE(outputSide.hasEntryFor("i"));
    outputSide.setOutputContext(makeIntrusive<OutputContext>(context));
    EXPECT_EQ(substituted("${s} ${i} ${u} ${none}", outputSide), "text -42 4294967295 ${none}");
    EXPECT_TRUE(outputSide.hasEntryFor("i"));
}

TEST(FormatState, ScopesFollowTheContextStack) {
    FormatEngineState engineState("10");
    const FormatState& state = *engineState.getFormatState();
    BaseIntrusivePtr<FormatStateVariables> variables;
    EXPECT_FALSE(state.getVariables(variables, FormatState::SCOPE_LOCAL));

    engineState.newAndPushContext("root", false);
    engineState.newAndPushContext("middle", true);
    const auto top = engineState.newAndPushContext("top", true);

    ASSERT_TRUE(state.getVariables(variables, FormatState::SCOPE_GLOBAL));
    EXPECT_EQ(variables->getContextId(), 1U);
    ASSERT_TRUE(state.getVariablesOfParentScope(FormatState::SCOPE_LOCAL, variables));
    // The global scope has no parent. The failed call leaves the variables of the call before in
    // place, so the id below is still that of "middle".
    EXPECT_FALSE(state.getVariablesOfParentScope(FormatState::SCOPE_GLOBAL, variables));
    EXPECT_EQ(variables->getContextId(), 2U);

    ASSERT_TRUE(state.getVariables(variables, FormatState::SCOPE_LOCAL));
    // The handle stays usable after its context has left the stack and writes to the context
    // itself, not to a copy.
    engineState.popContext();
    variables->setStringVariable("v", "written");
    EXPECT_EQ(textOf(*top, "v"), "written");

    // A value outside the enumeration raises an exception, unlike the empty stack above, which
    // gives false.
    EXPECT_THAT([&] { state.getVariables(variables, FormatState::variable_scope_t{3}); },
                ThrowsMessage<IllegalArgumentException>(HasSubstr("Unbekannter Variablenscope=3 gegeben")));
}

TEST(OutputNode, FlattensDepthFirstAndClosesEveryNode) {
    using enum OutputNode::output_node_t;
    // An end node that is already in the tree appears once, as it is: its child "hidden" is left
    // out and no closing entry is made for it.
    const auto storedEnd = node(CONTAINER_END_NODE, "stored", {node(COMPLEX, "hidden")});
    const auto root =
        node(CONTAINER_BEGIN_NODE, "A", {node(COMPLEX, "B", {node(COMPLEX, "D")}), storedEnd, node(STATIC, "C")});

    std::vector<std::string> names;
    for (const auto& entry : root->getOrderedSequenceOfChildren()) {
        const OutputNode* start = entry->getStartNode();
        // Closing entries are the ones with a start node. They have the type of an end node and
        // share the context of the node they close.
        EXPECT_TRUE(!start || (entry->getType() == CONTAINER_END_NODE && entry->getContext() == start->getContext()));
        names.push_back((start ? "/" : "") + entry->getContext()->getName());
    }
    // A node is closed right after its last descendant, so "/D" and "/B" come before "C", and "/A"
    // ends the list.
    EXPECT_THAT(names, ElementsAre("A", "B", "D", "/D", "/B", "stored", "C", "/C", "/A"));
}

TEST(OutputNode, GuardsWhatItsKindDoesNotHave) {
    const auto container = node(OutputNode::CONTAINER_BEGIN_NODE, "A");
    const auto complex = node(OutputNode::COMPLEX, "B");
    EXPECT_THROW(container->getFormatInfo(), IllegalStateException);
    // Even a null is refused, as the kind of node is what counts. A complex node has format
    // information, which is null until it is set.
    EXPECT_THROW(container->setFormatInfo(nullptr), IllegalStateException);
    EXPECT_THROW(complex->setStartNode(container.get()), IllegalStateException);
    EXPECT_EQ(complex->getFormatInfo(), nullptr);
}

TEST(OutputNode, DescribesItsSubtree) {
    const auto root = node(OutputNode::CONTAINER_BEGIN_NODE, "A", {node(OutputNode::STATIC, "B")});
    root->getChildren().front()->getContext()->setStringVariable("v", "value");

    std::ostringstream outline;
    root->printDebugOutput(outline);
    // The outline shows the number of each type and indents by depth; the static node's type has
    // no name there and prints as "?".
    EXPECT_EQ(outline.str(), std::string(57, '-') + "\nNode: 3[CONTAINER_BEGIN_NODE]\n|   Node: 1[?]\n");

    std::ostringstream dump;
    dump << *root;
    EXPECT_THAT(dump.str(), AllOf(HasSubstr("Context name: >>BContext-ID: 1a"), HasSubstr(">>value<<")));
}
