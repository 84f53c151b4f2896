/*
 * Drives the XML binder from text to a tree of typed elements and checks what it accepts,
 * converts, logs and refuses. Tag names are registered with allocator functions; parsing calls
 * them, fills the attributes and text, links idref to id and hands back the root. A shared element
 * type declares one attribute of each kind, so conversions can be tested through a parse or by
 * setting parameters directly. The refusal tests cover malformed text, external entities,
 * expansion beyond the limits and deep nesting.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "host/vemoutil/FormattedString.h"
#include "print/util/EntityExpansionLimit.h"
#include "print/util/PrintException.h"
#include "print/util/XMLConfig.h"
#include "print/util/XMLConfigSAXHandler.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

// Each member registers itself with the element through *this, under its attribute name and
// default, so setParameters can fill it. The inherited constructors allow a Node without any
// binder.
struct Node : XMLConfigObject {
    static constexpr AllocateFunction allocate = allocateElement<Node>;
    using XMLConfigObject::getXMLConfigInstance;
    using XMLConfigObject::XMLConfigObject;

    StringAttribute word{*this, "word", "none"};
    IntAttribute number{*this, "number", -1};
    // Bound to the same attribute as number, so a test sees the raw text beside the converted
    // value.
    StringAttribute numberAsText{*this, "number"};
    // The default is true so that a flag read as false can be told from one not read.
    BoolAttribute flag{*this, "flag", true};
    DoubleAttribute real{*this, "real", -1};
    TextBody text{*this};
};

// Separates "not given" from a value: get() alone would return the default or an earlier value
// even when nothing is set.
template <class T>
std::optional<T> given(const ElementValue<T>& value) {
    return value.isSet() ? std::optional(value.get()) : std::nullopt;
}

// The index counts only children of type Node, so it can differ from the position in
// getChildren(). The caller has to keep the tree alive while using the reference.
const Node& child(const XMLConfigObject& parent, std::size_t index) {
    return *parent.getChildrenPtr<Node>().at(index);
}

std::string repeat(std::string_view text, std::size_t count) {
    std::string result;
    while (count-- > 0) {
        result += text;
    }
    return result;
}

// Registers "a" and "b" for the same element type with different tag ids. Tests that parse several
// texts reuse the one binder, so state left over from one parse would show in the next.
class XMLConfigTest : public testing::Test {
protected:
    XMLConfigTest() {
        binder.registerClass("a", Node::allocate, 1);
        binder.registerClass("b", Node::allocate, 2);
    }

    std::shared_ptr<Node> parse(std::string_view text) {
        // Gives null if the root is not a Node.
        return std::dynamic_pointer_cast<Node>(binder.parseString(text, "ISO-8859-15"));
    }

    template <class Matcher>
    void expectRefused(const std::string& text, Matcher message) {
        // Only the first 200 characters are printed on failure, as some inputs run to megabytes.
        EXPECT_THAT([&] { parse(text); }, ThrowsMessage<IncorrectXMLException>(message)) << text.substr(0, 200);
    }

    LogCapture log;
    XMLConfig binder;
};

TEST_F(XMLConfigTest, BuildsTheTreeInDocumentOrder) {
    binder.registerClass("x:b", Node::allocate, 3);
    // The second registration of a name wins: the element gets tag id 4 and is no Node.
    binder.registerClass("x:b", XMLConfigObject::allocateElement<XMLConfigObject>, 4);
    const auto root =
        parse(R"(<a Id="top" x:Free="1" word="w"><b id="1"/><x:b>dropped</x:b><a id="2"/><b id="3"/></a>)");

    EXPECT_EQ(root->getId(), "top");
    // The id is taken out of the parameters, while the bound "word" stays in them beside the
    // undeclared "x:Free".
    EXPECT_THAT(root->getParameters(), UnorderedElementsAre(Pair("x:Free", "1"), Pair("word", "w")));
    ASSERT_EQ(root->getChildren().size(), 4U);
    EXPECT_EQ(root->getChildren()[1]->getTagId(), 4U);
    // The last b is at position 3 in getChildren() but has index 2 here, because x:b is not a
    // Node.
    EXPECT_THAT(root->getChildrenByTagname<Node>("b"), ElementsAre(&child(*root, 0), &child(*root, 2)));
    EXPECT_THAT(root->getChildrenByTagname<Node>({"a", "b"}), root->getChildrenPtr<Node>());
    // An element with this tag exists, but it is not of the requested type.
    EXPECT_THAT(root->getChildrenByTagname<Node>("x:b"), IsEmpty());
    EXPECT_EQ(root->getXMLConfigInstance(), nullptr);
}

TEST_F(XMLConfigTest, TrimsTheTextOnceBetweenTwoTags) {
    const std::pair<const char*, std::optional<VEmOString>> cases[] = {
        {"<a/>", std::nullopt},
        {"<a> \t\r\n <b>inner</b> </a>", std::nullopt},
        {"<a> x <b> y </b> z </a>", "xz"},
        {"<a> A &amp; B <!-- note --> <![CDATA[<C>]]> </a>", "A & B  <C>"},
        {"<a>Grüße 5 € &#8364; &#x4E2D;</a>"_latin9, "Grüße 5 € € ?"_latin9},
        {R"(<!DOCTYPE a [<!ENTITY all "1 &later;"><!ENTITY later "2">]><a>&all; &all;</a>)", "1 2 1 2"},
    };
    // Each stretch between two tags is trimmed by itself and then joined, so " x " and " z " give
    // "xz". A comment ends no stretch: the blanks on both sides of it survive as two. Text of
    // blanks alone counts as not given. A character that Latin-9 lacks, such as &#x4E2D;, becomes
    // "?".
    for (const auto& [xml, text] : cases) {
        EXPECT_EQ(given(parse(xml)->text), text) << xml;
    }
    // 250,003 characters: a SAX parser may deliver such text in several parts, and a blank at a
    // seam must not be trimmed.
    const std::string longText = repeat("word ", 50000) + "end";
    // Compared inside EXPECT_TRUE so that a failure does not print both texts.
    EXPECT_TRUE(parse("<a>" + longText + "</a>")->text.get() == longText);
}

TEST_F(XMLConfigTest, ReferencesGoToTheFirstElementOfAnIdAndOwnNothing) {
    std::weak_ptr<XMLConfigObject> released;
    std::shared_ptr<const XMLConfigObject> survivor;
    {
        XMLConfig local;
        local.registerClass("a", Node::allocate, 1);
        const auto root =
            local.parseString(R"(<a id="top"><a idref="x y"/><a id="x y"/><a id="x y" IDREF="top"/></a>)", "UTF-8");
        const auto& children = root->getChildren();
        // The whole value "x y" is one id, not a list of two. Two elements carry it, and the first
        // in the document is the target.
        EXPECT_THAT(children[0]->getReferences(), ElementsAre(children[1]));
        EXPECT_THAT(children[2]->getReferences(), ElementsAre(root));
        EXPECT_EQ(children[2]->getId(), "x y");
        released = root;
        survivor = children[2];
    }
    // The element held by survivor refers to the root, yet the root is gone: a reference keeps
    // nothing alive, and a dead target drops out of the list.
    EXPECT_TRUE(released.expired());
    EXPECT_THAT(survivor->getReferences(), IsEmpty());
}

TEST_F(XMLConfigTest, ASubclassCanRenameTheIdAttributes) {
    struct RenamingBinder : XMLConfig {
        // Copying the source carries over its registered tags, so "a" and "b" are known here too.
        explicit RenamingBinder(const XMLConfig& source) : XMLConfig(source) {}

        // The handler made here decides the attribute names for a parse. "KEY" and "TO" match key
        // and to, since these names are compared without regard to case.
        std::shared_ptr<xercesc::DefaultHandler> createDefaultHandler() override {
            auto handler = std::make_shared<XMLConfigSAXHandler>(*this);
            handler->setAttributeNameForID("KEY");
            handler->setAttributeNameForIDREF("TO");
            return handler;
        }
    };
    const auto root = RenamingBinder(binder).parseString(R"(<a key="top" id="1"><b to="top"/></a>)", "UTF-8");
    EXPECT_THAT(child(*root, 0).getReferences(), ElementsAre(root));
    // With the id attribute renamed, "id" is an ordinary parameter.
    EXPECT_THAT(root->getParameters(), ElementsAre(Pair("id", "1")));
    EXPECT_EQ(parse("<a id='1'/>")->getId(), "1") << "the parser has to outlast the copy";
    EXPECT_EQ(binder.popTopObject(), nullptr);
}

TEST_F(XMLConfigTest, BadInputThrowsAndLeavesTheBinderUsable) {
    binder.registerClass(
        "null", [](std::string_view, const void*) { return XMLConfig::Element(); }, 0);
    // Throws an int, which no handler for std::exception catches, so the refusal carries the text
    // for unknown errors.
    binder.registerClass(
        "odd", [](std::string_view, const void*) -> XMLConfig::Element { throw 1; }, 0);
    const auto wrapped = HasSubstr("Grund: Ausnahmefehler beim Parsen der XML!");

    expectRefused("", wrapped);
    expectRefused(R"(<a id="x"><b></a>)", AllOf(wrapped, Not(HasSubstr("Inner Exception"))));
    // An idref without a target is reported without the wrapping text that the other parse errors
    // carry.
    expectRefused(R"(<a><b idref="x"/></a>)", AllOf(Not(wrapped), HasSubstr("IDREFs with no related IDs")));
    expectRefused("<a><null/></a>", AllOf(wrapped, HasSubstr("Allocation of object failed for tag name: null")));
    expectRefused("<a><odd/></a>", HasSubstr("Unbekannter Ausnahmefehler beim Parsen der XML!"));
    // Drops the messages of the earlier refusals, so the exact list below belongs to the next one.
    log.clear();
    // Tag names are case-sensitive, unlike the names of the id attributes: "B" does not find "b".
    expectRefused("<a><B/></a>", AllOf(wrapped, HasSubstr("Unable to find Objekt for tag: B")));
    EXPECT_THAT(log.errors(), ElementsAre("Unable to find Objekt for tag: B", HasSubstr("Exception in: ")));

    EXPECT_EQ(parse("<b/>")->getTagname(), "b");
}

// An author finds the mistake by its line; the parser's column is said where the parser knows it.
TEST_F(XMLConfigTest, ATextThatDoesNotParseIsRefusedWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"<a>\n<b word='x'\n<b/></a>", "Zeile 3, Spalte 1 von beschreibung: "},
        {"<a>\n\n<b></a>", "Zeile 3, Spalte 6 von beschreibung: "},
        {"<a>\n<b/>\n<c/></a>", "Zeile 3 von beschreibung"},
        {"<a>\n<b/>", "Zeile 2, Spalte 5 von beschreibung: "},
    };
    for (const auto& [text, place] : cases) {
        log.clear();
        EXPECT_THAT([&] { binder.parseString(text, "UTF-8", "beschreibung"); },
                    ThrowsMessage<IncorrectXMLException>(HasSubstr(place)))
            << text;
        EXPECT_THAT(log.errors(), testing::Contains(HasSubstr(place))) << text;
    }
}

TEST_F(XMLConfigTest, ReadsNothingOutsideTheText) {
    const TempDir dir;
    const std::string secret = dir.write("secret.txt", "secret");
    const std::string dtd = dir.write("a.dtd", R"(<!ATTLIST a word CDATA "secret">)");

    // The external DTD is skipped, not refused: the document parses, but word does not get the
    // default that the DTD declares.
    EXPECT_FALSE(parse("<!DOCTYPE a SYSTEM '" + dtd + "'><a/>")->word.isSet());
    // Here the text itself needs the outside entity, so skipping it would lose content; the parse
    // is refused instead.
    expectRefused("<!DOCTYPE a [<!ENTITY e SYSTEM '" + secret + "'>]><a>&e;</a>", HasSubstr("Ausnahmefehler"));
    expectRefused("<!DOCTYPE a [<!ENTITY % e SYSTEM '" + dtd + "'>%e;]><a/>", HasSubstr("Ausnahmefehler"));
}

TEST_F(XMLConfigTest, AnEntityOfTheUnreadDtdIsRefusedNotDropped) {
    // Dropping the unknown entity would turn the text into "1 " unnoticed. Content and attribute
    // values are both tested.
    expectRefused("<!DOCTYPE a SYSTEM 'a.dtd'><a>1 &euro;</a>", HasSubstr("Ausnahmefehler"));
    expectRefused("<!DOCTYPE a SYSTEM 'a.dtd'><a word='1 &euro;'/>", HasSubstr("Ausnahmefehler"));

    // The internal subset declares euro by way of a parameter entity, so the reference resolves
    // although a.dtd stays unread.
    const auto declared = parse(R"(<?xml version="1.0" standalone="no"?>
        <!DOCTYPE a SYSTEM "a.dtd" [<!ENTITY % p "<!ENTITY euro 'EUR'>">%p;]><a word="1 &euro;">2 &euro;</a>)");
    EXPECT_EQ(declared->word.get(), "1 EUR");
    EXPECT_EQ(declared->text.get(), "2 EUR");
}

TEST_F(XMLConfigTest, RefusesEntitiesThatExpandWithoutMeasure) {
    // Each level holds ten references to the one below; the highest is declared first.
    const auto pyramid = [](const std::string& kind, const std::string& sign, const std::string& bottom) {
        std::string declarations;
        for (int level = 12; level > 0; --level) {
            // The sign may be written as a character reference: "&#37;" puts a "%" into the value
            // that takes effect only when the entity is expanded, as XML forbids a direct
            // parameter reference inside a declaration of the internal subset.
            declarations += "<!ENTITY " + kind + " e" + std::to_string(level) + " '" +
                            repeat(sign + "e" + std::to_string(level - 1) + ";", 10) + "'>";
        }
        return "<!DOCTYPE a [" + declarations + "<!ENTITY " + kind + " e0 '" + bottom + "'>";
    };
    std::string many;
    // Runs to MAX_ENTITIES inclusive, which makes one declaration too many.
    for (std::size_t i = 0; i <= EntityExpansionLimit::MAX_ENTITIES; ++i) {
        many += "<!ENTITY e" + std::to_string(i) + " ''>";
    }
    // Twelve levels of ten references give 10^12 copies of e0. With an empty e0 nothing is added
    // at the bottom, yet the references alone must be refused. 40,000 references to 50,000
    // characters make 2,000,000,000. The e and f entities refer to each other without end. The
    // default of b's attribute adds 5,000,000 characters over 100 elements with no entity at all.
    // The last case only declares entities and uses none.
    const std::string cases[] = {
        pyramid("", "&", "ha") + "]><a>&e12;</a>",
        pyramid("", "&#38;", "") + "<!ATTLIST a word CDATA '&e12;'>]><a/>",
        pyramid("%", "&#37;", "<!-- -->") + "%e12;]><a/>",
        "<!DOCTYPE a [<!ENTITY e '" + repeat("x", 50000) + "'>]><a word='" + repeat("&e;", 40000) + "'/>",
        "<!DOCTYPE a [<!ENTITY e '&f;'><!ENTITY f '&e;'>]><a>&e;</a>",
        "<!DOCTYPE a [<!ATTLIST b word CDATA '" + repeat("x", 50000) + "'>]><a>" + repeat("<b/>", 100) + "</a>",
        "<!DOCTYPE a [" + many + "]><a/>",
    };
    for (const std::string& text : cases) {
        expectRefused(text, HasSubstr("Entity expansion limit exceeded"));
    }

    // Latin-9 reads each of these names as "e?", but the parser holds them apart.
    std::string alike;
    for (char32_t c = U'\u4E00'; c <= U'\u4E00' + EntityExpansionLimit::MAX_ENTITIES; ++c) {
        alike += "<!ENTITY e";
        // Writes c as three UTF-8 bytes; U+4E00 becomes E4 B8 80.
        alike += {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
                  static_cast<char>(0x80 | (c & 0x3F))};
        alike += " ''>";
    }
    EXPECT_THAT([&] { binder.parseString("<!DOCTYPE a [" + alike + "]><a/>", "UTF-8"); },
                ThrowsMessage<IncorrectXMLException>(HasSubstr("Entity expansion limit exceeded")));
}

TEST_F(XMLConfigTest, CountsEveryReferenceOfAnEntityUpToTheLimit) {
    // Each reference adds 1,024 characters, and between any two stand a hundred others, so that the document's
    // references are counted in several parts.
    const auto document = [](std::size_t references) {
        std::string text = "<!DOCTYPE a [<!ENTITY e '" + repeat("x", 1024) + "'>]><a>";
        for (std::size_t reference = 0; reference < references; ++reference) {
            text += "&e;<!--";
            for (std::size_t other = 0; other < 100; ++other) {
                // The names differ throughout: the first comment holds r0 to r99, the next r100 to
                // r199. None is declared, which is harmless because XML does not expand references
                // inside comments.
                text += " &r" + std::to_string(reference * 100 + other) + ";";
            }
            text += " -->";
        }
        return text + "</a>";
    };
    constexpr std::size_t allowed = EntityExpansionLimit::MAX_ADDED_CHARACTERS / 1024;
    // The document at the limit is accepted. The sizes can be equal only while the limit is a
    // multiple of 1,024.
    EXPECT_EQ(parse(document(allowed))->text.get().size(), EntityExpansionLimit::MAX_ADDED_CHARACTERS);
    expectRefused(document(allowed + 1), HasSubstr("Entity expansion limit exceeded at entity: e"));
}

TEST_F(XMLConfigTest, RefusesDeepNesting) {
    const auto nested = [](std::size_t depth) { return repeat("<a>", depth) + repeat("</a>", depth); };
    EXPECT_NE(parse(nested(XMLConfig::MAX_DEPTH)), nullptr);
    // MAX_DEPTH itself is still accepted; one level more is refused.
    expectRefused(nested(XMLConfig::MAX_DEPTH + 1), HasSubstr("nested more than"));
}

TEST_F(XMLConfigTest, DumpsTheTree) {
    const auto root = parse(R"(<a id="top"><b word="w" idref="top"><a/></b><a/></a>)");
    std::ostringstream os;
    root->dump(os, root.get(), 0);
    // The reference from b to the root appears as its tag name only. Following it would lead back
    // to b and never end.
    EXPECT_THAT(os.str(), HasSubstr("\tb\n\t\tParameters:\n\t\tparam = word, value=w\n\t\tReferences:\n\t\t\ta\n"));

    const LogCapture info(LogCapture::Level::INFO);
    // Logs one message per element, indented by one tab for each level.
    binder.simpleDump();
    EXPECT_THAT(info.messages(), ElementsAre("a", "\ta", "\tb", "\t\ta"));
}

TEST(XMLConfigObject, ConvertsIntAttributes) {
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {" 12px", 12},
        {"", 0},
        {"abc", 0},
        {"-99999999999", INT32_MIN},
        {"2147483647", std::nullopt},
        {"99999999999", std::nullopt},
    };
    // Leading blanks and trailing text are tolerated, and text without digits gives 0. INT32_MAX
    // stands for "not given", so 2147483647 and anything above it leave the attribute unset, while
    // a number below the range becomes INT32_MIN and counts as given.
    for (const auto& [text, number] : cases) {
        Node node("n");
        node.setParameters({{"number", text}});
        EXPECT_EQ(given(node.number), number) << text;
        EXPECT_EQ(node.numberAsText.get(), text);
    }
}

// A position that reads as 0 draws its element over another: what is read is said, with the line of its element.
// So is a number beyond the range that it is stored in, which reads as the largest one or as not given.
TEST_F(XMLConfigTest, AnAttributeThatIsNoNumberIsReadAsTheNumberItBeginsWithAndSaid) {
    constexpr const char* noNumber = "ist keine Zahl";
    constexpr const char* fraction = "ist keine ganze Zahl";
    constexpr const char* outOfRange = "liegt ausserhalb des Zahlenbereichs";
    // A number at or above the largest int counts as not given and is reported with the default
    // -1. For doubles that holds for the largest finite value, while 1e999 is read as infinity.
    const struct {
        const char* name;
        const char* value;
        const char* read;  // null when it is read as written
        const char* fault = noNumber;
    } cases[] = {
        {"number", "abc", "0"},
        {"number", " 12px", "12"},
        {"number", "", "0"},
        {"number", "1.5", "1", fraction},
        {"real", "1,5", "1"},
        {"real", "abc", "0"},
        {"real", "", "0"},
        {"number", " 12 ", nullptr},
        {"number", "-7", nullptr},
        {"real", "2.5e1", nullptr},
        {"real", " -3 ", nullptr},
        {"number", "2147483646", nullptr},
        {"number", "-2147483648", nullptr},
        {"number", "2147483647", "-1", outOfRange},
        {"number", "99999999999", "-1", outOfRange},
        {"number", "-99999999999", "-2147483648", outOfRange},
        {"real", "1e999", "inf", outOfRange},
        {"real", "1.7976931348623157e308", "-1", outOfRange},
    };
    std::string xml = "<a>\n";
    std::vector<std::string> warnings;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& [name, value, read, fault] = cases[i];
        xml += std::string("<b\n ") + name + "='" + value + "'/>\n";
        if (read) {
            warnings.push_back(
                vemo::util::formatString("Zeile %u von beschreibung: Attribut %s=\"%s\" %s und wird als %s gelesen",
                                         2 * i + 3, name, value, fault, read));
        }
    }
    const auto root = binder.parseString(xml + "</a>", "ISO-8859-15", "beschreibung");
    EXPECT_EQ(child(*root, 0).number.get(), 0);
    EXPECT_EQ(child(*root, 4).real.get(), 1);
    // The whole list is compared, so a warning for a value that is read as written would fail
    // here.
    EXPECT_EQ(log.messages(), warnings);
}

TEST(XMLConfigObject, WhatIsNotGivenClearsTheFlagAndKeepsTheValue) {
    Node node("n");
    node.setParameters({{"word", "w"}, {"flag", ""}, {"real", "1.5"}});
    EXPECT_EQ(given(node.word), "w");
    // An empty flag counts as given and reads as false, whereas an empty word, as set below,
    // counts as not given.
    EXPECT_EQ(given(node.flag), false);
    EXPECT_EQ(given(node.real), 1.5);
    EXPECT_EQ(node.number.get(), -1);

    // All three flags are cleared for different reasons: word is empty, flag is absent, and real
    // has the value that stands for "not given". The values from the first call remain readable.
    node.setParameters({{"word", ""}, {"real", "1.7976931348623157e308"}});
    EXPECT_FALSE(node.word.isSet() || node.flag.isSet() || node.real.isSet());
    EXPECT_EQ(node.word.get(), "w");
    EXPECT_EQ(node.real.get(), 1.5);
}

TEST(XMLConfigObject, UndeclaredAttributesStayReadable) {
    XMLConfigObject element("n");
    element.setParameters({{"empty", ""}, {"n", "2.5"}, {"b", "true"}});
    // An undeclared attribute that is present but empty gives "", not the default.
    EXPECT_EQ(element.getParameterAsString("empty", "default"), "");
    EXPECT_EQ(element.getParameterAsString("absent", "default"), "default");
    EXPECT_EQ(element.getParameterAsInt("n", 7), 2);
    EXPECT_EQ(element.getParameterAsInt("absent", 7), 7);
    EXPECT_EQ(element.getParameterAsDouble("n", 7), 2.5);
    EXPECT_EQ(element.getParameterAsDouble("absent", 7), 7);
    bool found = false;
    EXPECT_TRUE(element.getParameterAsBool("b", found) && found);
    // The result is the value, and found tells whether the attribute exists; it was true before
    // this call, so the call has to reset it.
    EXPECT_FALSE(element.getParameterAsBool("absent", found) || found);
}

TEST(XMLConfigObject, BindsListedAttributesUpToAnUnknownType) {
    XMLConfigObject element("n");
    element.setParameters({{"n", "7"}});
    std::int32_t before = 0;
    std::int32_t after = 0;
    bool isSet = false;
    const VEmOString names[] = {"n", "n", "n"};
    // Entries with the same index in these arrays belong together. The second has a type outside
    // the supported ones.
    const Node::parameter_type_t types[] = {Node::PARAMETER_INT, Node::parameter_type_t{5}, Node::PARAMETER_INT};
    void* const targets[] = {&before, &after, &after};
    bool* const flags[] = {&isSet, nullptr, nullptr};

    EXPECT_THAT([&] { element.parseParameterMap(3, names, types, targets, flags); },
                ThrowsMessage<IllegalStateException>(HasSubstr("Unsupported parameter type: 5")));
    // Binding runs in order and is not undone: the first entry stays written, and the third is not
    // reached.
    EXPECT_TRUE(isSet);
    EXPECT_EQ(before, 7);
    EXPECT_EQ(after, 0);
}

TEST(XMLConfigObject, ADeclarationNeedsNoFlag) {
    std::int32_t plain = 0;
    Node node("n");
    // The node keeps this address and writes to it in setParameters, so plain has to live at least
    // that long.
    node.addAttributeParameter("number", Node::PARAMETER_INT, &plain);
    node.setParameters({{"number", "42"}});
    EXPECT_EQ(plain, 42);

    std::ostringstream os;
    node.dumpAttributeMap(os);
    EXPECT_THAT(os.str(), AllOf(HasSubstr("\tname:**number**\ttype:2\t"), HasSubstr("set: 1\tcurrent value:**42**\n"),
                                testing::EndsWith("value is set: 0\n")));
}

}  // namespace
