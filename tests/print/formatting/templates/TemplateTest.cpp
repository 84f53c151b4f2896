// From a "laufdaten" section and a list of data items to the output nodes and the attendants' events.
#include <functional>

#include <gmock/gmock.h>

#include "print/data/DataItemDataField.h"
#include "print/data/DataItemMapEntryBased.h"
#include "print/data/FeldProperties.h"
#include "print/description/xml/XDParser.h"
#include "print/description/xml/XDVorlage.h"
#include "print/formatting/FormatEngineState.h"
#include "print/formatting/FormatState.h"
#include "print/formatting/attendant/IteratorAttendantBlockLevel.h"
#include "print/formatting/attendant/IteratorAttendantDebug.h"
#include "print/formatting/finder/FormatFinder.h"
#include "print/formatting/templates/indexed/FormatTemplateGroup.h"
#include "print/formatting/templates/indexed/FormatTemplateInstanceField.h"
#include "print/formatting/templates/indexed/FormatTemplateInstanceGroupIndexed.h"
#include "print/formatting/templates/indexed/FormatTemplateRendererIndexed.h"
#include "print/formatting/templates/indexed/FormatTemplateTreeIndexed.h"
#include "print/formatting/templates/strategy/DataSelectStrategies.h"
#include "print/formatting/templates/strategy/UpdateStrategies.h"
#include "print/util/PrintException.h"
#include "support/LogCapture.h"

namespace {

using namespace testing;
using namespace vemo::print::formatting::attendant;
using namespace vemo::print::formatting::templates::indexed;

// The defaults put an item into row 1 of form 1 and sub-area 0, so a test names only the numbers
// it is about. The row is signed, form and sub-area are not, and the order of the output follows
// that.
struct Item {
    std::string id;
    std::string wert;
    std::int32_t mzi = 1;
    std::uint32_t vordruck = 1;
    std::uint32_t untersachbereich = 0;
};

// Keep the types of the members: an index that asks for a property by another type finds none, as
// the example with "property.feld.wert{I}" shows.
BaseIntrusivePtr<AbstractDataItem> makeItem(const Item& item) {
    const auto properties = std::make_shared<vemo::common::VemoTypedMap>();
    properties->put(FeldProperties::PROPERTY_WERT, item.wert, true);
    properties->put(FeldProperties::PROPERTY_MZI, item.mzi, true);
    properties->put(FeldProperties::PROPERTY_LFDNR_VORDRUCK, item.vordruck, true);
    properties->put(FeldProperties::PROPERTY_UNTERSACHBEREICH, item.untersachbereich, true);
    return makeIntrusive<DataItemMapEntryBased>(makeIntrusive<DataItemIdGeneric<VEmOString>>(item.id), properties);
}

// Goes to the innermost context, which belongs to the element being printed, so the value is seen
// there and below, but not by its siblings.
void setLocal(FormatState* state, std::string_view name, VariableText value) {
    BaseIntrusivePtr<FormatStateVariables> variables;
    ASSERT_TRUE(state->getVariables(variables, FormatState::SCOPE_LOCAL));
    variables->setStringVariable(name, std::move(value));
}

/// Shows the value of every field in the variable "v".
class ValuePublisher : public IteratorAttendant {
    void beginField(FormatState* state, FormatTemplateInstanceField*, DataField* field) override {
        // Literal, so that an item with the value "${unit}" prints that and not the unit.
        setLocal(state, "v", literalText(field->getWert()));
    }
};

/// "name=label(child child)" for each child of the node.
std::string outline(const OutputNode& parent, const std::function<std::string(const OutputNode&)>& label) {
    std::string text;
    for (const auto& node : parent.getChildren()) {
        text += (text.empty() ? "" : " ") + node->getContext()->getName();
        // A node with an empty label stands as its bare name: a field without text reads "a", not
        // "a=".
        if (const std::string value = label(*node); !value.empty()) {
            text += "=" + value;
        }
        if (!node->getChildren().empty()) {
            // Goes down depth first, so the text follows the order of the document.
            text += "(" + outline(*node, label) + ")";
        }
    }
    return text;
}

// Takes a description all the way to output nodes. build() parses it and sets up the finder and
// the template tree; run() then sorts the items into the tree and renders it under a container
// node; nodes() reads the result. Tree and renderer last for the whole test, so attendants and
// parameters set once hold for all its runs, while each run gets a new state.
class Templates : public Test {
protected:
    Templates() {
        // The global pointer has to lead to this test's factory before the macros and the tree use
        // it.
        objectFactory = &factory;
        PRINT_REGISTER(objectFactory, AllocatorFormatTemplateUpdateStrategyIndexed);
        PRINT_REGISTER(objectFactory, AllocatorFormatTemplateSelectStrategyIndexed);
        // First in line, so "v" is already set when an attendant added by a test sees the field.
        renderer.addIteratorAttendant(makeIntrusive<ValuePublisher>());
    }
    // The factory dies with the fixture, and the global pointer must not outlive it.
    ~Templates() override { objectFactory = nullptr; }

    // Can be called again on the same tree, which then takes the new description. It assigns no
    // data, so a test can also use it alone to look at the templates.
    void build(const std::string& description) {
        parser.parseString("<redaverar>" + description + "</redaverar>", "ISO-8859-15");
        finder = makeIntrusive<FormatFinder>();
        finder->init(parser.getConfigurationRoot());
        tree.createTemplateTree(parser.getConfigurationRoot());
    }

    bool run(const std::string& laufdaten, const std::vector<Item>& items) {
        log.clear();
        build("<formatvorlagen><vorlage id='X'/><vorlage id='Y'/></formatvorlagen><laufdaten id='L'>" + laufdaten +
              "</laufdaten>");
        // Kept in a member, so that a test can look at the stacks afterwards, even if the run
        // ended in an exception.
        state = makeIntrusive<FormatEngineState>("run");
        const auto context = state->newAndPushContext("root", false);
        // The rendered nodes need a parent. It stays on top of the stack after a run, which is
        // where nodes() starts, so an outline begins with "L" and not with "root".
        state->pushOutputNode(
            makeIntrusive<OutputNode>(OutputNode::CONTAINER_BEGIN_NODE, makeIntrusive<OutputContext>(*context)));

        // The order is fixed: prepare, assign each item, finalize, and only then render. Assigning
        // without preparing throws.
        tree.prepareDataAssignment(state);
        for (const Item& item : items) {
            tree.assignDataItem(makeItem(item));
        }
        tree.finalizeDataAssignment();

        BaseIntrusivePtr<FormatTemplateAbstract> root;
        EXPECT_TRUE(tree.getRootTemplate(root));
        // False if there was nothing to render.
        return renderer.renderTemplate(root, state, finder);
    }

    /// The outline of the last run, labelled with one variable.
    std::string nodes(std::string_view variable = "v") const {
        return outline(*state->topOutputNode(), [&](const OutputNode& node) {
            const AbstractMapEntry* entry = node.getContext()->getVariableMap()->findEntry(variable);
            // A variable that the node does not know gives an empty label, the same as one that is
            // empty.
            return entry ? PrimitiveMapEntry::from(*entry)->toString() : "";
        });
    }

    // Members are destroyed from the last to the first, so the log outlives everything that may
    // still write to it, and the factory outlives the tree built with it.
    LogCapture log;
    ObjectFactory factory;
    XDParser parser;
    FormatTemplateTreeIndexed tree;
    FormatTemplateRendererIndexed renderer;
    BaseIntrusivePtr<FormatFinder> finder;
    BaseIntrusivePtr<FormatEngineState> state;
};

// The log has to match in full and in order; left out, it means that there must be no message.
struct Example {
    const char* name;
    const char* laufdaten;
    std::vector<Item> items;
    const char* nodes;
    std::vector<std::string> log = {};
};

// The nodes read as "name=value(children)": in the first example block B and its field b stand
// inside L, and block E is missing because its field e has no item, so its text does not print
// either. Rows -1, 2, 10 sort as signed numbers; form 0x80000000 follows form 7 because it is
// unsigned. Texts go by byte, so "10" comes before "9" and the byte C4 last. Of the generated ids,
// the block gets 0, its text 1, the trigger 2 and the last text 3, and the trigger's node shows
// none.
const Example examples[] = {
    {"the description decides the order, and what has no data leaves no trace",
     "<feld id='a'/><block id='B'><angabe id='b'/><feld id='c'/></block><block id='E'><text id='t' varname='n'/><feld id='e'/></block>",
     {{"b", "2"}, {"a", "1"}},
     "L(a=1 B(b=2))"},
    {"the fields of a set stand in its place",
     "<feld id='a'/><feldmenge ids='c, b,\n d'/><feld id='e'/>",
     {{"e", "5"}, {"d", "4"}, {"c", "3"}, {"b", "2"}, {"a", "1"}},
     "L(a=1 c=3 b=2 d=4 e=5)"},
    {"rows ascend as signed numbers, and gaps stay",
     "<mehrfachblock id='M'><feld id='a'/><feld id='b'/></mehrfachblock>",
     {{"a", "ten", 10}, {"b", "minus", -1}, {"a", "two", 2}, {"b", "zehn", 10}},
     "L(M(b=minus) M(a=two) M(a=ten b=zehn))"},
    {"forms ascend as unsigned numbers",
     "<vordruck id='V'><feld id='a'/></vordruck>",
     {{"a", "big", 1, 0x80000000}, {"a", "seven", 1, 7}},
     "L(V(a=seven) V(a=big))"},
    {"texts ascend in byte order",
     "<indexierterblock id='I' indexgroesse='property.feld.wert{S}'><feld id='a'/></indexierterblock>",
     {{"a", "a"}, {"a", "\xC4"}, {"a", "9"}, {"a", "B"}, {"a", "10"}, {"a", ""}},
     "L(I(a) I(a=10) I(a=9) I(a=B) I(a=a) I(a=\xC4))"},
    {"different indexes nest, and one index can serve two blocks in turn",
     "<vordruck id='V'><untersachbereich id='U'><mzi id='M'><feld id='a'/></mzi><mzi id='N'><feld id='b'/></mzi>"
     "</untersachbereich></vordruck>",
     {{"a", "211", 1, 2, 1}, {"a", "122", 2, 1, 2}, {"b", "b", 1, 1, 2}, {"a", "121", 1, 1, 2}, {"a", "111", 1, 1, 1}},
     "L(V(U(M(a=111)) U(M(a=121) M(a=122) N(b=b))) V(U(M(a=211))))"},
    {"static content prints whenever its parent does",
     "<mzi id='M'><ueberschrift id='h' varname='n'/><feld id='a'/><vorlagentrigger id='T'><statischerinhalt id='s'/></vorlagentrigger>"
     "</mzi><aufzaehlung id='A'><text id='t' varname='n'/><statischerblock id='S'/></aufzaehlung>",
     {{"a", "1", 1}, {"a", "2", 2}},
     "L(M(h a=1 T(s)) M(h a=2 T(s)) A(t S))"},
    {"indexed static content prints in the rows that it has variables for, and nowhere else",
     "<statischerinhaltmzi id='outside'><index wert='1'/></statischerinhaltmzi>"
     "<mzi id='M'><statischerinhaltmzi id='s' v='unused'><index wert='1' v='replaced'/><index wert='1' v='first'/>"
     "<index wert='3'><variable varname='v' varstringwert='row ${wert}'/></index></statischerinhaltmzi><feld id='a'/></mzi>",
     {{"a", "1", 1}, {"a", "2", 2}, {"a", "3", 3}},
     "L(M(s=first a=1) M(a=2) M(s=row 3 a=3))"},
    {"indexed static content does not take an unsigned index for row 0",
     "<indexierterblock id='I' indexgroesse='property.feld.mzi{U}'>"
     "<statischerinhaltmzi id='s'><index wert='0'/></statischerinhaltmzi><feld id='a'/></indexierterblock>",
     {{"a", "1"}},
     "L(I(a=1))"},
    {"missing ids are generated in document order; a trigger's node goes without",
     "<block><text varname='n'/><vorlagentrigger/><feld id='a'/></block><text varname='n'/>",
     {{"a", "1"}},
     "L(REDAVERAR_GENERATED@0(REDAVERAR_GENERATED@1  a=1) REDAVERAR_GENERATED@3)"},
    {"siblings with one id keep their own content",
     "<block id='a'><feld id='b'/></block><block id='a'><feld id='c'/></block><mzi id='a'><feld id='d'/></mzi><feld id='a'/>",
     {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}},
     "L(a(b=2) a(c=3) a(d=4) a=1)"},
    {"a field that is described twice prints once",
     "<feld id='a'/><feld id='b'/><feld id='a'/>",
     {{"a", "1"}, {"b", "2"}},
     "L(a=1 b=2)",
     {"Feld mit id=[a] existiert mehrfach in der Seitenbeschreibung. Nur das erste Vorkommen wird gedruckt."}},
    {"a misplaced element costs only itself",
     "<block id='B'><mzi id='M'><feld id='a'/><index><feld id='x'/></index><feld id='b'/></mzi></block>",
     {{"a", "1"}, {"x", "lost"}, {"b", "2"}},
     "L(B(M(a=1 b=2)))",
     {"Zeile 1 von XML: Element >index< unbekannt oder ungueltig an aktueller Stelle im Laufdatenbereich - Element "
      "wird ignoriert",
      "Kann Template fuer Datum mit ID=x nicht finden - wird ignoriert"}},
    {"of two items for one place the first prints, and the other is reported",
     "<feld id='a'/>",
     {{"a", "first", 1}, {"a", "second", 2}},
     "L(a=first)",
     {"Datum mit ID=\"a\" kommt an derselben Stelle mehrfach vor - nur das erste wird gedruckt"}},
    {"a field in a static block is reported and not printed",
     "<block id='B'><statischerblock id='S'><text id='t' varname='n'/><feld id='a'/></statischerblock></block>",
     {{"a", "1"}},
     "L(B(S(t)))",
     {"Datum mit ID=\"a\" liegt in einem statischen Block - wird nicht gedruckt"}},
    {"an index property of another type is absent, and the item goes no further",
     "<indexierterblock id='I' indexgroesse='property.feld.wert{I}'><block id='B'><feld id='a'/></block>"
     "</indexierterblock><feld id='b'/>",
     {{"a", "1"}, {"b", "2"}},
     "L(b=2)",
     {"Gegebenes Feld mit id=\"a\" enthaelt nicht die Eigenschaft \"property.feld.wert\" - wird ignoriert! ",
      "Kann auf Basis des Datums mit ID=\"a\" den Index mit Namen=\"property.feld.wert\" nicht berechnen - wird ignoriert.",
      "Kann Template-Instanz fuer Nutzdatenfeld mit ID=\"a\" nicht erstellen - wird ignoriert"}},
};

// All examples share one tree and one renderer, so this also shows that a run leaves nothing
// behind for the next.
TEST_F(Templates, PrintEachItemInItsPlaceOrSayWhyNot) {
    for (const Example& example : examples) {
        SCOPED_TRACE(example.name);
        EXPECT_TRUE(run(example.laufdaten, example.items));
        EXPECT_EQ(nodes(), example.nodes);
        EXPECT_EQ(log.messages(), example.log);
    }
}

// The text alone does not count as data: static content needs something beside it that prints.
TEST_F(Templates, NothingIsRenderedWithoutData) {
    EXPECT_FALSE(run("<text id='t' varname='n'/><feld id='a'/>", {}));
    EXPECT_EQ(nodes(), "");
}

TEST_F(Templates, ThePrefixOfGeneratedIdsIsAParameter) {
    const auto parameters = makeIntrusive<SimplyTypedMap>();
    parameters->setStringVariable("idGenerierungPrefix", "#");
    // Has to come before run(), since the ids are generated while the tree is built.
    tree.setParameters(parameters);
    run("<block><feld id='a'/></block>", {{"a", "1"}});
    EXPECT_EQ(nodes(), "L(#0(a=1))");
}

// Field a turns "${v} ${unit}" into "1 EUR", which works only because the begin event sets "v"
// before the text is resolved. For b the value itself is "${unit}" and stays so, while the unit
// after it is resolved. The text t inherits "outer", the unknown name in c is left standing, and d
// lies outside the block and gets no text.
TEST_F(Templates, VariablesAreInheritedOverriddenAndResolvedAfterTheBeginEvents) {
    run("<block id='B' text='outer' unit='EUR'>"
        "  <feldmenge ids='a,b'><variable varname='text' varstringwert='${v} ${unit}'/></feldmenge>"
        "  <text id='t' varname='n'/><feld id='c' text='${unknown}'/>"
        "</block><feld id='d'/>",
        {{"a", "1"}, {"b", "${unit}"}, {"c", "3"}, {"d", "4"}});
    EXPECT_EQ(nodes("text"), "L(B=outer(a=1 EUR b=${unit} EUR t=outer c=${unknown}) d)");
}

// B passes X on to b, and a names its own Y. C names a format that does not exist, so its own node
// has none, yet c below it still gets X from B.
TEST_F(Templates, AFormatIsInheritedOnlyByTemplatesThatNameNone) {
    run("<block id='B' vorlageRef='X'><feld id='a' vorlageRef='Y'/><feld id='b'/>"
        "<block id='C' vorlageRef='missing'><feld id='c'/></block></block><feld id='d'/>",
        {{"a", ""}, {"b", ""}, {"c", ""}, {"d", ""}});
    const auto format = [](const OutputNode& node) {
        // A node may have no format; it then goes without a label.
        return node.getFormatInfo() ? node.getFormatInfo()->getId() : "";
    };
    EXPECT_EQ(outline(*state->topOutputNode(), format), "L(B=X(a=Y b=X C(c=X)) d)");
}

// These faults end the whole run with an exception, unlike a misplaced element, which is only
// logged and skipped. They are a field below a trigger, an index type that is not known, and a row
// index nested in itself.
TEST_F(Templates, DescriptionsThatCannotHoldTheirDataEndTheRun) {
    const std::pair<const char*, const char*> faults[] = {
        {"<vorlagentrigger id='T'><feld id='a'/></vorlagentrigger>", "Template mit ID=\"T\" nicht gueltig"},
        {"<indexierterblock indexgroesse='property.feld.mzi{X}'><feld id='a'/></indexierterblock>",
         "Der Property-Typ 0 wird nicht unterstuetzt"},
        {"<mehrfachblock><mzi><feld id='a'/></mzi></mehrfachblock>",
         "Index mit Namen=\"property.feld.mzi\" wird verschachtelt verwendet"},
    };
    for (const auto& fault : faults) {
        // The lambda puts off the call, so that the matcher can catch the exception and look at
        // its text.
        EXPECT_THAT([&] { run(fault.first, {{"a", "1"}}); }, ThrowsMessage<PrintException>(HasSubstr(fault.second)));
    }
}

// Without a "laufdaten" section there is no root template, and then each later step has to throw
// instead of working on nothing. The null root from the failed lookup goes to the renderer as
// well.
TEST_F(Templates, CallsOutOfTurnThrow) {
    build("");
    state = makeIntrusive<FormatEngineState>("run");
    BaseIntrusivePtr<FormatTemplateAbstract> root;
    EXPECT_FALSE(tree.getRootTemplate(root));
    EXPECT_THROW(tree.prepareDataAssignment(state), IllegalStateException);
    EXPECT_THROW(tree.assignDataItem(makeItem({"a", "1"})), IllegalStateException);
    EXPECT_THROW(tree.finalizeDataAssignment(), IllegalStateException);
    EXPECT_THROW(renderer.renderTemplate(root, state, finder), IllegalStateException);
}

// The item's own id object is the key, so the ids of items and of the description have to agree.
// Only fields are found this way: block B exists but gives false.
TEST_F(Templates, FieldsAreFoundByTheIdOfTheirItems) {
    build("<laufdaten><block id='B'><feld id='a' vorlageRef='X'/></block></laufdaten>");
    BaseIntrusivePtr<FormatTemplateAbstract> found;
    ASSERT_TRUE(tree.getTemplateForId(makeItem({"a", ""})->getId(), found));
    EXPECT_EQ(found->getFormatId(), "X");
    EXPECT_FALSE(tree.getTemplateForId(makeItem({"B", ""})->getId(), found));
    // The pointer still held the template of field a, and a failed search has to clear it.
    EXPECT_TRUE(found.isNull());
}

// Looks up one row in two ways, by the text of its index and by an item that belongs into it, and
// expects the same field instance from both. Rows 1 and 3 exist, and row 2 is asked for to show
// that a gap is not filled.
TEST_F(Templates, ARowIsFoundByItsIndexValue) {
    run("<mzi><feld id='a'/></mzi>", {{"a", "one", 1}, {"a", "three", 3}});
    BaseIntrusivePtr<FormatTemplateContext> context;
    // The instances of a run are kept with its state, not in the tree, so the state of the last
    // run leads to them.
    ASSERT_TRUE(FormatTemplateTreeIndexedDataAssign::getFormatTemplateContext(*state, context));
    BaseIntrusivePtr<FormatTemplateAbstract> field;
    // The field's parent is the group of the rows, and that group's parent is the root, whose
    // instance is needed to begin the search.
    ASSERT_TRUE(tree.getTemplateForId(makeItem({"a", ""})->getId(), field));
    const FormatTemplateGroup& rows = *field->getParent();
    const auto& strategy = dynamic_cast<const FormatTemplateSelectStrategyIndexed&>(*rows.getSelectStrategy());
    InstancePtr root;
    ASSERT_TRUE(context->getInstance(rows.getParent(), root));
    const auto& parent = dynamic_cast<const FormatTemplateInstanceGroupAbstract&>(*root);

    InstancePtr row, byKey;
    EXPECT_FALSE(strategy.getInstance("2", *context, parent, row));
    // The index comes in as text and is turned into the number that the row is kept under, which
    // the key below confirms.
    ASSERT_TRUE(strategy.getInstance("3", *context, parent, row));
    const auto& view = dynamic_cast<const FormatTemplateInstanceIndexMapAbstract&>(*row);
    EXPECT_EQ(view.getIndexKey().intValue, 3);
    ASSERT_TRUE(view.getInstance(field.get(), byKey));

    InstancePtr instance, byItem;
    // Without an index this gives the block that holds all rows, not a single row.
    ASSERT_TRUE(strategy.getInstance(*context, parent, instance));
    const auto& block = dynamic_cast<const FormatTemplateInstanceGroupIndexed&>(*instance);
    // The value of the item is left empty, since only its row number picks the row.
    EXPECT_FALSE(block.getInstance(field.get(), *makeItem({"a", "", 2}), byItem));
    EXPECT_TRUE(block.getInstance(field.get(), *makeItem({"a", "", 3}), byItem));
    EXPECT_EQ(byItem, byKey);
}

// Nothing can be put below a field. The field here is made without a template, and the renderer
// refuses to build a node for it. The local "run" is a state and hides the fixture's method.
TEST_F(Templates, AFieldIsALeaf) {
    const auto item = makeItem({"a", "1"});
    const auto field = makeIntrusive<FormatTemplateInstanceField>("a", nullptr, item);
    EXPECT_THROW(field->addInstance(field, *item), UnsupportedOperationException);
    FormatEngineState run("run");
    EXPECT_THROW(renderer.createOutputModel(FormatTemplateRendererIndexed::MODE_BEGIN, run, *field, item),
                 IllegalArgumentException);
}

// Puts a class of the wrong kind under the name of a strategy. The block that needs it is dropped
// with one message, and its field with a second one as it has no template left, while b beside it
// prints. The faults run in order, and the second builds on what the first left in the factory.
TEST_F(Templates, AStrategyOfTheWrongClassCostsOnlyItsBlock) {
    const std::function<void()> faults[] = {
        [&] {
            factory.registerAllocator("AllocatorFormatTemplateSelectStrategyIndexed",
                                      new AllocatorFormatTemplateUpdateStrategySet);
        },
        [&] {  // the select strategy is not asked for once the update strategy is wrong
            factory.registerAllocator("AllocatorFormatTemplateUpdateStrategyIndexed",
                                      new AllocatorFormatTemplateSelectStrategySet);
            // With no select strategy registered at all, asking for it would add a message of its
            // own. The allocator is handed back and belongs to the test, which deletes it.
            ObjectAllocator* select = nullptr;
            factory.unregisterAllocator("AllocatorFormatTemplateSelectStrategyIndexed", select);
            delete select;
        },
    };
    for (const auto& fault : faults) {
        fault();
        run("<block id='B'><mzi><feld id='a'/></mzi><feld id='b'/></block>", {{"a", "1"}, {"b", "2"}});
        EXPECT_EQ(nodes(), "L(B(b=2))");
        EXPECT_THAT(log.messages(), ElementsAre(HasSubstr("kann nicht vollstaendig konfiguriert werden"),
                                                HasSubstr("ID=a nicht finden")));
    }
}

// The exception comes at the end of the field, when the contexts, the data field, the format X and
// the row index are all on their stacks. Afterwards the state has to look as it did before
// rendering.
TEST_F(Templates, AnExceptionLeavesNothingOnTheStacks) {
    class Thrower : public IteratorAttendant {
        void endField(FormatState*, FormatTemplateInstanceField*, DataField*) override { throw std::domain_error(""); }
    };
    renderer.addIteratorAttendant(makeIntrusive<Thrower>());
    EXPECT_THROW(run("<mzi vorlageRef='X'><feld id='a'/></mzi>", {{"a", "1"}}), std::domain_error);

    // "root" was pushed by run() and not by the renderer, so it has to be still there.
    EXPECT_EQ(state->topContext()->getName(), "root");
    EXPECT_TRUE(state->topDataField().isNull());
    EXPECT_EQ(state->topFormatInfo(), nullptr);
    // False says that there is no flag left to take off.
    EXPECT_FALSE(state->popFormatInfoFlag());
    BaseIntrusivePtr<FormatTemplateContext> context;
    ASSERT_TRUE(FormatTemplateTreeIndexedDataAssign::getFormatTemplateContext(*state, context));
    _index_key_t key;
    // The row index lives in the template context rather than on the state's own stacks, so it is
    // checked apart.
    EXPECT_FALSE(context->getIndexStack().getIndex(FeldProperties::PROPERTY_MZI, key));
}

/// Writes "<event:detail" for a begin and ">event:detail" for an end.
class Recorder : public IteratorAttendant {
public:
    std::string events;

private:
    using Group = FormatTemplateInstanceGroupAbstract;
    using Instance = FormatTemplateInstanceAbstract;
    using Field = FormatTemplateInstanceField;

    void note(const char* event, const std::string& detail) { events += event + (":" + detail) + " "; }
    // Takes signed rows as well as unsigned forms and areas; 64 bits hold both without changing a
    // value.
    void note(const char* event, std::int64_t number) { note(event, std::to_string(number)); }

    void beginIteration(FormatState*, Group* group) override { note("<run", group->getId()); }
    void endIteration(FormatState*, Group* group) override { note(">run", group->getId()); }
    void beginBlock(FormatState*, Group* group) override { note("<block", group->getId()); }
    void endBlock(FormatState*, Group* group) override { note(">block", group->getId()); }
    // Notes the value and not the id, which shows that the item itself reached the attendant.
    void beginField(FormatState*, Field*, DataField* field) override { note("<field", field->getWert()); }
    void endField(FormatState*, Field*, DataField* field) override { note(">field", field->getWert()); }
    void beginStaticField(FormatState*, Instance* text) override { note("<text", text->getId()); }
    void endStaticField(FormatState*, Instance* text) override { note(">text", text->getId()); }
    void beginIndexedStaticField(FormatState*, Instance* text) override { note("<rowtext", text->getId()); }
    void endIndexedStaticField(FormatState*, Instance* text) override { note(">rowtext", text->getId()); }
    void beginPrintout(FormatState*, Group*, std::uint32_t number) override { note("<form", number); }
    void endPrintout(FormatState*, Group*, std::uint32_t number) override { note(">form", number); }
    void beginSubArea(FormatState*, Group*, std::uint32_t number) override { note("<area", number); }
    void endSubArea(FormatState*, Group*, std::uint32_t number) override { note(">area", number); }
    void beginMultiBlock(FormatState*, Group*, std::int32_t mzi) override { note("<row", mzi); }
    void endMultiBlock(FormatState*, Group*, std::int32_t mzi) override { note(">row", mzi); }
    // Reads the text part of the key, so it suits an index over texts. Numbered indexes such as
    // rows and forms have their own events.
    void beginIndexedBlock(FormatState*, Group*, const index_key_t& key) override { note("<index", key.stringValue); }
    void endIndexedBlock(FormatState*, Group*, const index_key_t& key) override { note(">index", key.stringValue); }
    void beginTrigger(FormatState*, Group* group) override { note("<trigger", group->getId()); }
    void endTrigger(FormatState*, Group* group) override { note(">trigger", group->getId()); }
    void beginMehrfachangabe(FormatState*, Group* group) override { note("<multi", group->getId()); }
    void endMehrfachangabe(FormatState*, Group* group) override { note(">multi", group->getId()); }
};

using Attendants = Templates;

// The one item has the value x and lies in row 3 of form 2 and sub-area 47, so the number in each
// event tells which property it came from. "mehrspaltenbereich" and "aufzaehlung" raise plain
// block events. The row text appears because its index 3 is the item's row. The trigger and its
// text need no item of their own, since the field beside them makes L print.
TEST_F(Attendants, EveryElementRaisesItsOwnEvents) {
    const std::pair<const char*, const char*> cases[] = {
        {"<mehrspaltenbereich id='B'><feld id='a'/></mehrspaltenbereich>", "<block:B <field:x >field:x >block:B"},
        {"<mehrfachangabe id='M'><feld id='a'/></mehrfachangabe>", "<multi:M <field:x >field:x >multi:M"},
        {"<vordruck><feld id='a'/></vordruck>", "<form:2 <field:x >field:x >form:2"},
        {"<untersachbereich><feld id='a'/></untersachbereich>", "<area:47 <field:x >field:x >area:47"},
        {"<mehrfachblock><feld id='a'/></mehrfachblock>", "<row:3 <field:x >field:x >row:3"},
        {"<mzi><statischerinhaltmzi id='s'><index wert='3'/></statischerinhaltmzi><feld id='a'/></mzi>",
         "<row:3 <rowtext:s >rowtext:s <field:x >field:x >row:3"},
        {"<indexierterblock indexgroesse='property.feld.wert'><feld id='a'/></indexierterblock>",
         "<index:x <field:x >field:x >index:x"},
        {"<feld id='a'/><vorlagentrigger id='T'><aufzaehlung id='A'><text id='t' varname='n'/></aufzaehlung></vorlagentrigger>",
         "<field:x >field:x <trigger:T <block:A <text:t >text:t >block:A >trigger:T"},
    };
    const auto recorder = makeIntrusive<Recorder>();
    renderer.addIteratorAttendant(recorder);
    for (const auto& [laufdaten, events] : cases) {
        // The recorder stays with the renderer for all cases, so the events of the case before
        // have to go.
        recorder->events.clear();
        run(laufdaten, {{"a", "x", 3, 2, 47}});
        EXPECT_EQ(recorder->events, "<run:L " + std::string(events) + " >run:L ");
    }
}

// The end events come in the same order as the begin events, not in reverse: for the first field A
// and B see the begin and then again A and B the end, which gives "A1B1A1B1". The field is on the
// stack for both.
TEST_F(Attendants, AreCalledInOneOrderWithTheFieldOnTheStack) {
    struct Witness : IteratorAttendant {
        std::function<void()> see;
        void beginField(FormatState*, FormatTemplateInstanceField*, DataField*) override { see(); }
        void endField(FormatState*, FormatTemplateInstanceField*, DataField*) override { see(); }
    };
    std::string seen;
    for (const char* name : {"A", "B"}) {
        const auto witness = makeIntrusive<Witness>();
        // The name is copied because the loop variable is gone when the event comes. The state is
        // read at the event, as run() makes a new one.
        witness->see = [&, name] { seen += name + state->topDataField()->getWert(); };
        renderer.addIteratorAttendant(witness);
    }
    run("<feld id='a'/><feld id='b'/>", {{"a", "1"}, {"b", "2"}});
    EXPECT_EQ(seen, "A1B1A1B1A2B2A2B2");
}

// Calls the attendant directly, without a renderer. The field is built with a null item, so there
// is nothing to hand to beginField(); it is logged and skipped.
TEST_F(Attendants, AFieldWithoutItemRaisesNoEvent) {
    Recorder recorder;
    FormatTemplateInstanceField field("a", nullptr, nullptr);
    recorder.beginInstance(nullptr, &field);
    EXPECT_EQ(recorder.events, "");
    EXPECT_THAT(log.errors(), Contains("Kann Datenfeld mit ID >a< nicht konvertieren."));
}

// The level rises at the begin of a block and falls at its end, so C is 1 again after B was 2. A
// field shows the level of the block around it.
TEST_F(Attendants, BlockLevelCountsTheNesting) {
    renderer.addIteratorAttendant(makeIntrusive<IteratorAttendantBlockLevel>());
    run("<block id='A'><block id='B'><feld id='a'/></block></block><block id='C'><feld id='b'/></block>",
        {{"a", ""}, {"b", ""}});
    EXPECT_EQ(nodes("blockLevel"), "L(A=1(B=2(a=2)) C=1(b=1))");
}

// A node takes over the variables after the begin event and before the end event. The begin
// variable therefore labels every node, and the end variable none.
TEST_F(Attendants, WhatABeginEventSetsReachesTheNodeAndWhatAnEndEventSetsDoesNot) {
    renderer.addIteratorAttendant(makeIntrusive<IteratorAttendantDebug>());
    run("<vordruck id='V'><block id='B'><feld id='a'/><text id='t' varname='n'/></block></vordruck>", {{"a", ""}});
    EXPECT_EQ(nodes("IteratorAttendantDebug.dump.element.begin"), "L=Iteration(V=printout(B=block(a=field t=block)))");
    EXPECT_EQ(nodes("IteratorAttendantDebug.dump.element.end"), "L(V(B(a t)))");
}

}  // namespace
