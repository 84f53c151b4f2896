/*
 * Parses short XML descriptions and checks what comes of them: the tree of elements, their tag ids
 * and attributes, and the exceptions and warnings for faulty input. The tests work on the parser,
 * factory and log of their fixture, and a class is registered with the factory before XML that
 * names it is parsed. parse<T>() takes one or more elements in a string and gives back the last
 * top-level one as a T.
 */
#include "DescriptionTest.h"
#include "host/vemoutil/FormattedString.h"
#include "print/description/xml/XDIndexierterBlock.h"
#include "print/description/xml/XDLaufdaten.h"
#include "print/description/xml/XDRegisterTagClass.h"
#include "print/description/xml/XDVariable.h"
#include "print/description/xml/XDVorlage.h"
#include "print/util/PrintException.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using vemo::print::description::xml::XDIndexierterBlock;

using XDParserTest = DescriptionTest;

// The name given to the base is not the tag that the class is parsed under: the tests bind it to
// kasten and to block.
struct Box : XDBase {
    Box() : XDBase("box") {}
};
using AllocatorBox = Allocator<Box>;
// As the PDF elements are: every attribute is declared.
struct Figure : XDBase {
    Figure() : XDBase("figure") {}
    other_attributes_t otherAttributes() const override { return other_attributes_t::NONE; }
    StringAttribute farbe{*this, "farbe"};
};
using AllocatorFigure = Allocator<Figure>;
using AllocatorNoElement = Allocator<BaseObject>;

// A failed parse leaves the former tree in place, so the id is still first after the exception. A
// document with another root that parses, such as laufdaten, does replace it, and the
// configuration root is then null.
TEST_F(XDParserTest, KeepsTheLastTreeThatParsed) {
    EXPECT_EQ(parser.getConfigurationRoot(), nullptr);
    parser.parseString("<redaverar id='first'/>", "ISO-8859-15");
    EXPECT_THROW(parser.parseString("<redaverar><unknown/></redaverar>", "ISO-8859-15"), IncorrectXMLException);
    EXPECT_EQ(parser.getConfigurationRoot()->getId(), "first");
    parser.parseString("<laufdaten/>", "ISO-8859-15");
    EXPECT_EQ(parser.getConfigurationRoot(), nullptr);
}

// Descriptions can write these numbers in "__tagid", so they must not change.
TEST_F(XDParserTest, TheFormatableTagsHaveTheirIdsNamesAndTemplates) {
    const std::map<std::uint32_t, std::vector<std::string>> tagsById = {
        {5, {"block", "mehrspaltenbereich"}},
        {9, {"feld", "angabe"}},
        {10, {"feldmenge"}},
        {21, {"statischerinhalt"}},
        {22, {"statischerinhaltmzi"}},
        {29, {"vorlagentrigger"}},
        {34, {"vordruck", "mzi", "mehrfachblock", "untersachbereich"}},
        {36, {"ueberschriftenfolge", "statischerblock", "aufzaehlung"}},
        {37, {"ueberschrift"}},
        {38, {"text"}},
        {39, {"mehrfachangabe"}},
    };
    for (const auto& [id, tags] : tagsById) {
        for (const std::string& tag : tags) {
            const auto& element = parse<XDBase>("<" + tag + " name='n' vorlageRef='v'/>");
            EXPECT_EQ(element.getTagId(), id) << tag;
            EXPECT_EQ(element.getName(), "n") << tag;
            EXPECT_EQ(dynamic_cast<const XDFormatable&>(element).getVorlageRef(), "v") << tag;
        }
    }
    // An empty reference counts as none.
    EXPECT_FALSE(parse<XDFormatable>("<feld vorlageRef=''/>").hasVorlageRef());
}

TEST_F(XDParserTest, ElementsReadTheirAttributes) {
    // Empty entries are dropped but blanks are kept: of 1,, 2,3 the second entry goes and the
    // third stays as a blank and 2.
    EXPECT_THAT(parse<XDFeldmenge>("<feldmenge ids='1,, 2,3'/>").getIds(), ElementsAre("1", " 2", "3"));
    EXPECT_EQ(parse<XDFormatVorlagen>("<formatvorlagen typ='pdf'/>").getTyp(), "pdf");
    EXPECT_EQ(parse<XDVorlage>("<bedingtevorlage frei='1'/>").getParameterAsString("frei"), "1");
    EXPECT_EQ(parse<XDBedingung>("<bedingung auswerten='C'/>").getAuswerten(), "C");
    EXPECT_EQ(parse<XDBeobachter>("<beobachter klasse='C'/>").getKlasse(), "C");
    EXPECT_TRUE(parse<XDVariable>("<variable substitute='true'/>").getSubstitute());
    EXPECT_EQ(parse<XDAufzaehlungsvariable>("<aufzaehlungsvariable>a</aufzaehlungsvariable>").getText(), "a");
    EXPECT_EQ(parse<XDIndex>("<index/>").getWert(), -1);

    const auto& area = parse<XDLaufdatenBereich>("<laufdatenbereich xpos='1' ypos='2' breite='3' hoehe='4'/>");
    EXPECT_THAT((std::vector{area.getXpos(), area.getYpos(), area.getBreite(), area.getHoehe()}),
                ElementsAre(1, 2, 3, 4));
}

TEST_F(XDParserTest, ShorthandsBecomeIndexedBlocks) {
    const struct {
        std::string tag;
        // The id of what the block wraps, not of the tag itself: vordruck has the tag id 34 above
        // and wraps 8.
        std::uint32_t wrappedTagId;
        const char *property, *begin, *end;
    } cases[] = {
        {"indexierterblock", 34, "own{S}", "own", ""},
        {"vordruck", 8, "property.feld.vordruck{U}", "NOTYETSUPPORTED-beginPrintout", "NOTYETSUPPORTED-endPrintout"},
        {"untersachbereich", 35, "property.feld.untersachbereich{U}", "NOTYETSUPPORTED-beginSubArea",
         "NOTYETSUPPORTED-endSubArea"},
        {"mehrfachblock", 16, "property.feld.mzi{I}", "NOTYETSUPPORTED-beginMZIBlock", "NOTYETSUPPORTED-endMZIBlock"},
        {"mzi", 11, "property.feld.mzi{I}", "NOTYETSUPPORTED-beginMZIField", "NOTYETSUPPORTED-endMZIField"},
    };
    for (const auto& [tag, wrappedTagId, property, begin, end] : cases) {
        // Every tag gets the same two attributes, but of these tags only indexierterblock uses
        // them. For mzi the index property stays property.feld.mzi{I} despite own{S}, and the
        // begin handler is the fixed one.
        const auto& block = parse<XDIndexierterBlock>("<" + tag + " indexgroesse='own{S}' beginaufruf='own'/>");
        EXPECT_EQ(block.getTagname(), "indexierterblock");
        EXPECT_EQ(block.getWrappedTagId(), wrappedTagId);
        EXPECT_EQ(block.getIndexProperty(), property);
        EXPECT_EQ(block.getBeginHandler(), begin);
        EXPECT_EQ(block.getEndHandler(), end);
    }

    // Here the wrapped id is the tag's own, 22, and the given begin handler counts. No index size
    // is passed, and setParameters accepts that.
    XDIndexierterBlock content("statischerinhaltmzi");
    content.setParameters({{"beginaufruf", "own"}});
    EXPECT_EQ(content.getWrappedTagId(), 22U);
    EXPECT_EQ(content.getBeginHandler(), "own");
}

TEST_F(XDParserTest, AnIndexedBlockNeedsAnIndexAndAKnownTag) {
    EXPECT_THAT([&] { parse("<indexierterblock indexgroesse=''/>"); },
                ThrowsMessage<IncorrectXMLException>(HasSubstr("Parameter >indexgroesse< wurde nicht gesetzt!")));
    // A tag name without a mapping has the id 0, which ends in an IllegalStateException and not in
    // an XML error.
    EXPECT_THAT([] { XDIndexierterBlock("other").setParameters({}); },
                ThrowsMessage<IllegalStateException>(HasSubstr("Mapping fuer Tag ID >0<, Name >other<")));
}

TEST_F(XDParserTest, ARegisteredTagHoldsForTheRestOfItsDocument) {
    PRINT_REGISTER(&factory, AllocatorBox);
    const std::string registration = "<registrierklasse klassenname='Box' elementname='kasten' __tagid='100'/>";

    const auto& box = parse<Box>(registration + "<kasten name='n'/>");
    EXPECT_EQ(box.getTagId(), 100U);
    EXPECT_EQ(box.getName(), "n");
    // The element stands before its registration. That it fails also shows that the binding from
    // the parse above is gone, as that one had registered kasten too.
    EXPECT_THROW(parse("<kasten/>" + registration), IncorrectXMLException);
    EXPECT_THROW(parse("<registrierklasse elementname='kasten'/><kasten/>"), IncorrectXMLException);

    // A known tag can be bound anew in mid-document: the first block is still an XDBlock, the
    // second a Box with the id 0, as no __tagid is given. Hence the root has one XDBlock child.
    EXPECT_EQ(parse<Box>("<block/><registrierklasse klassenname='Box' elementname='block'/><block/>").getTagId(), 0U);
    EXPECT_EQ(parser.getConfigurationRoot()->getChildrenPtr<XDBlock>().size(), 1U);
}

TEST_F(XDParserTest, ARegistrationNeedsAnElementClassAndABinder) {
    // The lookup name is that of the allocator alias without its prefix, so a BaseObject is found
    // as NoElement; it can be created but is no element.
    PRINT_REGISTER(&factory, AllocatorNoElement);
    EXPECT_THROW(parse("<registrierklasse klassenname='NoElement' elementname='x'/><x/>"), IncorrectXMLException);
    EXPECT_EQ(log.errors().at(0), "Did not get instance of XMLConfigObject for element with tagname=x");
    EXPECT_THROW(parse("<registrierklasse klassenname='Unknown' elementname='x'/><x/>"), IncorrectXMLException);
    EXPECT_THROW(XDRegisterTagClass("registrierklasse").setParameters({}), IllegalStateException);
}

// The other attributes of a field are its variables, so only a name that is one slip from a declared one is a mistake.
TEST_F(XDParserTest, AnAttributeOneSlipFromADeclaredNameIsSaidWithItsPlace) {
    // One slip is a letter missing, added, replaced or in the other case, or two neighbours
    // swapped. vorlage lacks three letters of vorlageRef and so passes as a variable.
    const std::pair<const char*, const char*> cases[] = {
        {"vorlagRef", "vorlageRef"},   {"vorlageref", "vorlageRef"}, {"vorlaegRef", "vorlageRef"},
        {"vorlageRefs", "vorlageRef"}, {"vorlageRif", "vorlageRef"}, {"nmae", "name"},
        {"feldtext", nullptr},         {"vorlage", nullptr},         {"euro", nullptr},
    };
    for (const auto& [attribute, meant] : cases) {
        // The log gathers over the parses of a test; without this the exact match below would see
        // the warnings of earlier cases.
        log.clear();
        parse(std::string("\n<block>\n<feld id='a' ") + attribute + "='x'/></block>");
        if (meant) {
            EXPECT_THAT(log.warnings(), ElementsAre(vemo::util::formatString(
                                            "Zeile 3 von XML: Element <feld> kennt kein Attribut %s, es wird als "
                                            "Variable gelesen; gemeint ist wohl %s",
                                            attribute, meant)));
        } else {
            EXPECT_THAT(log.warnings(), testing::IsEmpty()) << attribute;
        }
    }
}

TEST_F(XDParserTest, AnElementWithoutVariablesSaysEachAttributeThatItDoesNotDeclare) {
    PRINT_REGISTER(&factory, AllocatorFigure);
    parse(
        "<registrierklasse klassenname='Figure' elementname='kreis'/>\n<kreis farbe='rot' name='n' farb='x' "
        "Farbe='y'/>");
    // farb and Farbe are both reported without a guess at the name meant, although each is one
    // slip from farbe. The order of the warnings is left open.
    EXPECT_THAT(log.warnings(),
                testing::UnorderedElementsAre(
                    "Zeile 2 von XML: Element <kreis> kennt kein Attribut farb, es wird nicht gelesen",
                    "Zeile 2 von XML: Element <kreis> kennt kein Attribut Farbe, es wird nicht gelesen"));
}

}  // namespace
