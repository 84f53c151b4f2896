/*
 * Checks how variables are read from elements of the page description and how configured
 * components are created and handed out. The interpreter turns declarations, and on request
 * attributes, into a typed map, optionally replacing references through a lookup. The component
 * reader takes configurations, creates their components through the object factory by class name,
 * and answers by output type, client and component name. Parsed elements last until the next
 * parse, so the tests finish with one block before parsing another. Faulty entries are mostly
 * logged and skipped, which the captured log confirms.
 */
#include "DescriptionTest.h"
#include "print/description/xml/XDKonfigurationen.h"
#include "print/description/xml/XDVariable.h"
#include "print/description/xml/interpreter/XDVariableInterpreter.h"
#include "print/util/PrintException.h"
#include "print/util/StringFormat.h"
#include "print/util/StringFormatMap.h"
#include "print/util/XMLConfigComponentReader.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class XDVariableInterpreterTest : public DescriptionTest {
protected:
    XDVariableInterpreter interpreter;
};

// Is a variable by its base class but none of the concrete variable classes, so an element
// registered with it passes as a variable type while its object does not match.
struct Impostor : XDAbstractVariable {
    Impostor() : XDAbstractVariable("impostor") {}
};
using AllocatorImpostor = Allocator<Impostor>;

TEST_F(XDVariableInterpreterTest, LaterDeclarationsWinAndAttributesWinOverThem) {
    const auto& block = parse(R"(<block id="b" a="attribute">
        <variable varname="a" varstringwert="declared"/>
        <variable varname="b" varstringwert="first"/>
        <textvariable varname="b"> ${a} </textvariable>
        <ueberschrift varname="c">heading</ueberschrift>
        <feld/></block>)");
    // The second argument decides whether attributes join in and override declarations, so a
    // changes from "declared" to "attribute"; the id attribute stays out. The later b wins with
    // its blanks trimmed and its reference unresolved. The heading inside the block is not
    // collected, but gives c when it is passed itself.
    EXPECT_EQ(textsOf(interpreter.getVariables(block, false, true)), (Texts{{"a", "declared"}, {"b", "${a}"}}));
    EXPECT_EQ(textsOf(interpreter.getVariables(block, true, true)), (Texts{{"a", "attribute"}, {"b", "${a}"}}));
    EXPECT_EQ(textsOf(interpreter.getVariables(*block.getChildren()[3], false, true)), (Texts{{"c", "heading"}}));
    EXPECT_THAT(log.messages(), IsEmpty());

    // An empty text element with a name yields an empty value, whereas an empty variable or
    // textvariable is an error.
    EXPECT_EQ(textsOf(interpreter.getVariables(parse("<text varname='c'/>"), false, true)), (Texts{{"c", ""}}));
    EXPECT_THAT(textsOf(interpreter.getVariables(parse("<text>unnamed</text>"), false, true)), IsEmpty());
}

TEST_F(XDVariableInterpreterTest, AFaultyDeclarationIsLoggedAndSkipped) {
    PRINT_REGISTER(&factory, AllocatorImpostor);
    const std::pair<std::string, const char*> cases[] = {
        {"<variable varstringwert='1'/>", "Variablenname nicht gesetzt!"},
        {"<variable varname='v' varstringwert=''/>", "Wert fehlt fuer Varname=\"v\""},
        {"<textvariable varname='v'> </textvariable>", "Wert fehlt fuer Varname=\"v\""},
        {"<aufzaehlungsvariable varname='v'>1</aufzaehlungsvariable>", "Unbekannter Variablentyp"},
        {"<impostor varname='v'/>", "Variablentyp und -instanz stimmen NICHT ueberein"},
        {"<feld/>", "Nicht-Variablenelement innerhalb eines Variablenblocks"},
    };
    for (const auto& [declaration, message] : cases) {
        log.clear();
        // parse returns the last element, so the class registration can precede the block in the
        // same text. The valid variable after the faulty one shows that reading goes on.
        const auto& block =
            parse("<registrierklasse klassenname='Impostor' elementname='impostor' __tagid='23'/><block>" +
                  declaration + "<variable varname='next' varstringwert='1'/></block>");
        EXPECT_EQ(textsOf(interpreter.getVariables(block, false, false)), (Texts{{"next", "1"}})) << declaration;
        EXPECT_THAT(log.errors(), ElementsAre(HasSubstr(message)));
    }
}

TEST_F(XDVariableInterpreterTest, ResolvesDeclarationsFromTheLookupAlone) {
    const auto known = makeIntrusive<SimplyTypedMap>();
    known->setStringVariable("one", "1");
    known->setStringVariable("typed", literalText("${one}"));
    const SimplyTypedMapAsStringFormatMap lookup(known);
    const auto& block = parse(R"(<block attribute="${one}">
        <variable varname="a" varstringwert="[${typed}, ${one}]"/>
        <variable varname="b" varstringwert="${one} ${unknown}"/>
        <textvariable varname="c">${a}</textvariable></block>)");

    const auto variables = interpreter.getVariablesWithSubstitutation(block, &lookup, true);
    // In a, the text inserted for ${typed} is not resolved again, which gives [${one}, 1]. In b,
    // one unknown name leaves the whole text unresolved, even the known ${one}. The reference in c
    // fails because a is declared in the block but absent from the lookup. The attribute stays as
    // written, without a message.
    EXPECT_EQ(textsOf(variables),
              (Texts{{"attribute", "${one}"}, {"a", "[${one}, 1]"}, {"b", "${one} ${unknown}"}, {"c", "${a}"}}));
    EXPECT_THAT(log.warnings(), ElementsAre("Fehler beim Aufloesen von Variablen in \"${one} ${unknown}\""));
    EXPECT_THAT(log.errors(), ElementsAre("Fehler beim Aufloesen von Variablen in \"${a}\""));

    VariableText inserted;
    variables->getStringVariable("a", inserted);
    // The text contains ${one}, yet VariableText remembers that this part was inserted as literal,
    // so no marker is found.
    EXPECT_FALSE(StringFormat().hasStartMarker(inserted)) << "what a taxpayer typed stays literal";
}

TEST_F(XDVariableInterpreterTest, ReadsOneSetForEachIndex) {
    // The entry for 7 is there beforehand and must survive. The second index 1 replaces the first
    // completely, so "old" disappears, and wert itself becomes a variable. The index without wert
    // is logged and skipped, while the feld element passes silently.
    XDVariableInterpreter::IndexedVariables sets{{7, nullptr}};
    interpreter.getIndexedVariables(parse(R"(<block>
        <index wert="1"><variable varname="old" varstringwert="x"/></index>
        <index wert="3"/><index/><feld/>
        <index wert="1"><variable varname="new" varstringwert="y"/></index></block>)"),
                                    sets, true);
    ASSERT_THAT(sets, ElementsAre(testing::Key(1), testing::Key(3), testing::Key(7)));
    EXPECT_EQ(textsOf(sets[1]), (Texts{{"new", "y"}, {"wert", "1"}}));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("<index>-Elements ohne \"wert\"-Attribut")));
}

struct Finder : XMLConfigComponent {};
struct Channel : XMLConfigComponent {};
using AllocatorFinder = Allocator<Finder>;
using AllocatorChannel = Allocator<Channel>;
using AllocatorNoComponent = Allocator<BaseObject>;

struct AllocatorNothing : ObjectAllocator {
    BaseObject* allocate() override { return nullptr; }
};

class ComponentReaderTest : public DescriptionTest {
protected:
    // Class names in the configuration follow the allocator name without its prefix: NoComponent
    // creates a plain BaseObject, and Nothing gives null.
    ComponentReaderTest() {
        PRINT_REGISTER(&factory, AllocatorFinder);
        PRINT_REGISTER(&factory, AllocatorChannel);
        PRINT_REGISTER(&factory, AllocatorNoComponent);
        PRINT_REGISTER(&factory, AllocatorNothing);
    }

    void configure(const std::string& xml) {
        reader.configureComponents(parse<XDKonfigurationen>("<konfigurationen>" + xml + "</konfigurationen>"), factory);
    }

    void configurePdf(const std::string& components) {
        configure("<konfiguration typ='pdf' klienten='server'>" + components + "</konfiguration>");
    }

    std::vector<VEmOString> namesForPdf() const {
        vemo::print::util::XMLConfigComponentReader::Components components;
        reader.getComponentsOfConfiguration("pdf", "server", components);
        std::vector<VEmOString> names;
        for (const auto& component : components) {
            names.push_back(component->getName());
        }
        return names;
    }

    vemo::print::util::XMLConfigComponentReader reader;
};

TEST_F(ComponentReaderTest, KeepsTheLastConfigurationOfEachTypeAndClient) {
    // An empty typ becomes pdf and missing klienten become swhersteller, so the first entry is
    // found under that pair. The list "server,vaq" stays one key and is not found under "server"
    // alone.
    configure("<konfiguration name='default' typ=''/><konfiguration name='list' typ='html' klienten='server,vaq'/>");
    EXPECT_THAT(log.warnings(),
                ElementsAre(HasSubstr("\"default\" wurde kein (Ausgabe-) Typ angegeben. Annahme \"pdf\""),
                            HasSubstr("kein (Ziel-) Client angegeben. Annahme \"swhersteller\"")));
    configurePdf("<komponente name='old' klassenname='Finder'/>");
    // Same type and client as before, so this configuration replaces the earlier one instead of
    // adding to it. Both have no name, which puts a single empty name into the list.
    configurePdf("<komponente name='new' klassenname='Finder'/>");

    EXPECT_THAT(namesForPdf(), ElementsAre("new"));
    EXPECT_TRUE(reader.containsConfigurationFor("pdf", "swhersteller"));
    EXPECT_TRUE(reader.containsConfigurationFor("html", "server,vaq"));
    EXPECT_FALSE(reader.containsConfigurationFor("html", "server"));
    EXPECT_THAT(reader.getConfigurationNames(), testing::UnorderedElementsAre("default", "list", ""));
}

TEST_F(ComponentReaderTest, HandsOutTheFirstComponentOfANameWithItsParameters) {
    configurePdf(
        R"(<komponente name="f" klassenname="Finder" a="1"><variable varname="b" varstringwert="2"/></komponente>
                    <komponente name="f" klassenname="Channel"/>)");
    BaseIntrusivePtr<Finder> finder;
    ASSERT_TRUE(reader.getComponent("pdf", "server", "f", finder));
    EXPECT_EQ(textsOf(finder->getParameters()),
              (Texts{{"name", "f"}, {"klassenname", "Finder"}, {"a", "1"}, {"b", "2"}}));

    // The channel shows what happens to the output: an unknown name, here with different case, or
    // an unknown type leaves it alone and logs nothing, while a component of the wrong class sets
    // it to null and is logged.
    auto channel = makeIntrusive<Channel>();
    EXPECT_FALSE(reader.getComponent("pdf", "server", "F", channel));
    EXPECT_FALSE(reader.getComponent("xml", "server", "f", channel));
    EXPECT_FALSE(channel.isNull());
    EXPECT_FALSE(reader.getComponent("pdf", "server", "f", channel));
    EXPECT_TRUE(channel.isNull());
    EXPECT_THAT(
        log.messages(),
        ElementsAre("Die Komponente f der Konfiguration pdf@@server ist nicht vom erwarteten Typ - wird ignoriert"));
}

TEST_F(ComponentReaderTest, SkipsAFaultyComponentButNotAnUnknownClass) {
    // The four faulty entries fail in turn for a missing name, an empty class, an allocator that
    // returns null and an object that is no component. A class that was never registered is
    // treated differently: the exception leaves configureComponents.
    configurePdf(R"(<komponente klassenname="Finder"/><komponente name="a" klassenname=""/>
                    <komponente name="b" klassenname="Nothing"/><komponente name="c" klassenname="NoComponent"/>
                    <komponente name="good" klassenname="Finder"/>)");
    EXPECT_THAT(namesForPdf(), ElementsAre("good"));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("*ohne* Namen"), HasSubstr("Klasse fehlt fuer Komponente a"),
                                          HasSubstr("Klasse Nothing der Komponenten b nicht finden"),
                                          HasSubstr("Klasse NoComponent der Komponenten c ist nicht von")));
    EXPECT_THROW(configurePdf("<komponente name='x' klassenname='Unknown'/>"), IllegalArgumentException);
}

}  // namespace
