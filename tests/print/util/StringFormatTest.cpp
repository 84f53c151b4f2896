/*
 * Tests how ${name} references are replaced, from a single text up to a whole map of variables. A
 * format scans the text and asks a lookup for each name; the lookup may wrap a typed map, a host
 * map or a list of both. The later tests follow values through repeated passes, where literal text
 * must stay untouched and unresolved names must remain for a later pass.
 */
#include <gmock/gmock.h>

#include "host/vemoutil/VemoTypedMap.h"
#include "print/util/DrawnText.h"
#include "print/util/EntryMapStringSubstitution.h"
#include "print/util/PrintException.h"
#include "print/util/StringFormat.h"
#include "print/util/StringFormatMap.h"
#include "support/LogCapture.h"

namespace {

class Substitution : public testing::Test {
protected:
    // Gives an empty string for a missing name, since value then stays as constructed.
    VEmOString valueOf(std::string_view name) const {
        VEmOString value;
        variables->getStringVariable(name, value);
        return value;
    }

    /// What the renderer does at each level of the output tree.
    bool substituteAll() { return EntryMapStringSubstitution().substituteVariables(*variables, &lookup, false); }

    BaseIntrusivePtr<SimplyTypedMap> variables = makeIntrusive<SimplyTypedMap>();
    // Initialised from variables, so it has to be declared after it. It shares that map and sees
    // values set later in a test.
    SimplyTypedMapAsStringFormatMap lookup{variables};
};

TEST_F(Substitution, ScansReferences) {
    variables->setStringVariable("a", "X");
    variables->setStringVariable("ref", "${a}");
    const struct {
        const char* in;
        const char* out;
        bool result;
    } cases[] = {
        {"1${a}2${a}", "1X2X", true},
        {"${a}${b}", "X${b}", false},
        {"${b}${a}", "${b}X", true},
        {R"(\${a} \x)", R"(${a} \x)", true},
        {R"(${a\${a})", "${a${a}", false},
        {"${a", "${a", false},
        {"${}", "${}", true},
        {"${x${a}}", "${xX}", true},
        {"${ref}", "${a}", true},
        {"} $ {", "} $ {", true},
        {"", "before", true},
    };
    // A later hit covers an earlier miss: "${a}${b}" gives false, "${b}${a}" true. Inserted text
    // is not scanned again, so "${ref}" ends as "${a}" and "${x${a}}" as "${xX}". An empty input
    // leaves the output at "before".
    for (const auto& expected : cases) {
        VEmOString out = "before";
        EXPECT_EQ(StringFormat().substitute(expected.in, out, &lookup), expected.result) << expected.in;
        EXPECT_EQ(out, expected.out);
    }
}

TEST_F(Substitution, NeedsMarkersButNoLookup) {
    StringFormat format;
    VEmOString out;
    // Without a lookup the text is copied unchanged and the result is false.
    EXPECT_FALSE(format.substitute("${a}", out, nullptr));
    EXPECT_EQ(out, "${a}");
    format.setVariableDeclarationFormat("<", "");
    // The empty end marker is refused even though "x" holds no reference.
    EXPECT_THROW(format.substitute("x", out, &lookup), IllegalArgumentException);
}

TEST_F(Substitution, TheFirstLookupOfAListThatKnowsANameAnswers) {
    vemo::common::VemoTypedMap hostMap;
    hostMap.put("a", "host", true);
    hostMap.put("b", "host", true);
    const auto hostLookup = makeIntrusive<vemo::print::util::VEmOTypedMapAsStringFormatMap>();
    hostLookup->setMap(&hostMap);
    // Both maps know "a" and only the host map knows "b", so the order of the list decides the
    // first name alone.
    variables->setStringVariable("a", "first");
    vemo::print::util::ListOfStringFormatMaps list;
    list.setListOfStringFormatMaps({makeIntrusive<SimplyTypedMapAsStringFormatMap>(variables), hostLookup});

    VEmOString out;
    EXPECT_TRUE(StringFormat().substitute("${a} ${b}", out, &list));
    EXPECT_EQ(out, "first host");
    EXPECT_FALSE(list.hasEntryFor("c"));
}

TEST_F(Substitution, AMapSeesTheResultsOfEarlierNamesOnly) {
    variables->setStringVariable("a", "${b}");
    variables->setStringVariable("b", "${z}");
    variables->setStringVariable("c", "${b}");
    variables->setStringVariable("d", "${z}${unknown}");
    variables->setStringVariable("z", "Z");
    // Names are handled in map order. a takes b's still raw "${z}"; then b becomes "Z", so c,
    // which comes later, gets "Z".
    EXPECT_FALSE(substituteAll());
    EXPECT_EQ(valueOf("a"), "${z}");
    EXPECT_EQ(valueOf("c"), "Z");
    EXPECT_EQ(valueOf("d"), "Z${unknown}");
}

TEST_F(Substitution, LiteralTextStaysAsTypedWhereverItIsInserted) {
    variables->setIntVariable("number", 1);
    variables->setStringVariable("typed", literalText(R"(${number} \${typed} \)"));
    // Joined in "line", the two halves spell ${number}, which must still not be read as a
    // reference.
    variables->setStringVariable("half1", literalText("$"));
    variables->setStringVariable("half2", literalText("{number}"));
    variables->setStringVariable("line", "${typed}${later} ${half1}${half2}");
    // Two passes run while "later" is unknown: its reference has to survive both, and the literal
    // text inserted by the first must not be replaced in the second.
    substituteAll();
    substituteAll();
    variables->setStringVariable("later", "L");
    substituteAll();
    EXPECT_EQ(valueOf("typed"), R"(${number} \${typed} \)");
    EXPECT_EQ(valueOf("line"), R"(${number} \${typed} \L ${number})");
}

// Where "\${" reaches a drawn text, no substitution has taken it for an escape: an attribute of an ausgabe.
TEST_F(Substitution, ADrawnValueKeepsWhatIsNoReferenceAndTheNamesLeftForLater) {
    const LogCapture log;
    // Names listed here keep their reference; ${b}, which is not listed, is dropped with a
    // warning. The unclosed "${a" is plain text and stays.
    const std::string_view kept[] = {"later"};
    EXPECT_EQ(vemo::print::util::drawnValue(R"(\${a} ${later} ${b}${a)", "v", kept).str(), R"(\${a} ${later} ${a)");
    EXPECT_THAT(log.warnings(), testing::ElementsAre("Kein Wert fuer ${b} in der Variablen >v< - an seiner Stelle wird "
                                                     "nichts gedruckt"));
}

}  // namespace
