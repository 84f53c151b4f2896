/*
 * Prints small descriptions through the format finder and reads from the channel's document which
 * template each requested id led to. The finder's parameters are part of the component
 * configuration, so they have to be set before the print that needs them. An id without a usable
 * template leaves no entry in the document, only an error in the log. Conditions that hold just
 * once show whether an alternative was asked at all.
 */
#include "print/formatting/ScriptedChannel.h"
#include "support/PrintFixture.h"

using namespace testing;

namespace {

// An empty format is allowed here and makes an alternative that cannot be used.
std::string alternative(const std::string& condition, const std::string& format) {
    return "<alternative><bedingung " + condition + "/>" + format + "</alternative>";
}

std::string conditional(const std::string& id, const std::string& alternatives) {
    return "<bedingtevorlage id='" + id + "'><alternativen>" + alternatives + "</alternativen></bedingtevorlage>";
}

const std::string always = "auswerten='Bedingung_istWahr'";
// Never holds as long as no description here sets a variable "fehlt".
const std::string never = "auswerten='Bedingung_istGesetzt' varname='fehlt'";
// All uses share one lock, so asking in one conditional template is felt in the next. Each print
// starts with the lock free, or the second print in find() would differ.
const std::string once = "auswerten='Bedingung_einmaligWahr' sperrVariable='sperre'";

class FormatFinding : public PrintFixture {
protected:
    FormatFinding() {
        // The channel has to be known before a print creates it by its class name.
        PRINT_REGISTER(objectFactory, AllocatorScriptedChannel);
        configureFinder("");
    }

    // Replaces the whole entry, so parameters from an earlier call do not linger.
    void configureFinder(const std::string& parameters) {
        components[FORMAT_XML] =
            "<komponente name='FormatOutputChannel' klassenname='ScriptedChannel'/>"
            "<komponente name='FormatFinder' klassenname='FormatFinder' " +
            parameters + "/>";
    }

    /// What is printed by one fixation for each id. A second print, from the cache, has to give the same.
    std::string find(const std::string& formats, const std::vector<std::string>& ids) {
        std::string fixations;
        for (const std::string& id : ids) {
            fixations += "<ausgabe vorlageRef='" + id + "'/>";
        }
        describe("<formatvorlagen>" + formats + "</formatvorlagen><fixierungen>" + fixations +
                 "</fixierungen><laufdaten/>");
        const std::string first = print(FORMAT_XML).document;
        // What a test finds in the log after find() comes from the second print alone.
        log.clear();
        EXPECT_EQ(print(FORMAT_XML).document, first);
        return first;
    }
};

const std::string withAppendix = R"(
    <vorlage id="voll"><block id="inhalt"/></vorlage>
    <vorlage id="leer"/>
    <vorlage id="anhang"><block id="x"/><block id="y"/></vorlage>)";

}  // namespace

// The empty conditional "b" displaces the plain "b" before it, so "b" has no format at all.
TEST_F(FormatFinding, TheLastTemplateOfAnIdWinsEvenIfItIsUnusable) {
    EXPECT_EQ(find(R"(<vorlage id="a"><block id="alt"/></vorlage> <vorlage id="a"><block id="neu"/></vorlage>
                      <vorlage id="b"/> <bedingtevorlage id="b"/>)",
                   {"a", "b", "c"}),
              "a(neu )");
    EXPECT_THAT(log.errors(), IsSupersetOf({"Got empty alternative block for bedingtevorlage with id=b",
                                            "Kein Format fuer id=b gefunden", "Kein Format fuer id=c gefunden"}));
}

// "wahl" stops at its second alternative and leaves the lock free, so the first "einmal" can still
// give "erste". The second "einmal" finds it taken and prints nothing. The last id prints nothing
// either, since a template inside an alternative cannot be requested by its own id.
TEST_F(FormatFinding, TheFirstTrueAlternativeWinsAndLaterOnesAreNotAsked) {
    const std::string formats =
        conditional("wahl", alternative(never, "<vorlage id='a'/>") + alternative(always, "<vorlage id='b'/>") +
                                alternative(once, "<vorlage id='c'/>")) +
        conditional("einmal", alternative(once, "<vorlage id='erste'/>"));
    EXPECT_EQ(find(formats, {"wahl", "einmal", "einmal", "b"}), "b()erste()");
}

// The first three alternatives fail for different reasons: no format, an unknown class, and a
// known class that is no condition. Each costs one error, and the search goes on to "c".
TEST_F(FormatFinding, SkipsUnusableAlternatives) {
    const std::string alternatives = alternative(always, "") + alternative("auswerten='Fehlt'", "<vorlage id='a'/>") +
                                     alternative("auswerten='FormatFinder'", "<vorlage id='b'/>") +
                                     alternative(always, "<vorlage id='c'/>");
    EXPECT_EQ(find(conditional("wahl", alternatives), {"wahl"}), "c()");
    EXPECT_THAT(log.errors(), ElementsAre(StartsWith("incomplete conditional format"),
                                          HasSubstr("\"Fehlt\", Ausnahme: "), EndsWith("auswertung=\"FormatFinder\"")));
}

TEST_F(FormatFinding, ReportsADescriptionWithoutTemplates) {
    find("", {});
    EXPECT_THAT(log.errors(), ElementsAre(StartsWith("Unable to find any formatting information")));
    describe("");
    print(FORMAT_XML);
    // The log still holds the error checked above, hence Contains.
    EXPECT_THAT(log.errors(), Contains(StartsWith("Konfigurationen der Vorlagen fehlen")));
}

// The second "voll" would read "inhalt x y x y" if the appendix had been added to the stored
// template. "anhang" gets itself appended, and "leer" gets nothing unless the second parameter
// allows it.
TEST_F(FormatFinding, AddsTheAppendixOnceAndNeverToTheCachedTemplate) {
    configureFinder("anzuhaengendeFormatVorlage='anhang'");
    EXPECT_EQ(find(withAppendix, {"voll", "leer", "voll"}), "voll(inhalt x y )leer()voll(inhalt x y )");
    EXPECT_EQ(find(withAppendix, {"anhang", "voll"}), "anhang(x y x y )voll(inhalt x y )");

    configureFinder("anzuhaengendeFormatVorlage='anhang' anhangBeiLeererVorlage='true'");
    EXPECT_EQ(find(withAppendix, {"leer", "leer"}), "leer(x y )leer(x y )");
}

// The first request takes the lock and gives "erste" with x and y. The second falls through to
// "zweite", which prints z alone although the same id was requested.
TEST_F(FormatFinding, TheAppendixGoesByTheRequestedId) {
    configureFinder("anzuhaengendeFormatVorlage='anhang'");
    const std::string choice =
        conditional("wahl", alternative(once, "<vorlage id='erste'><block id='e'/></vorlage>") +
                                alternative(always, "<vorlage id='zweite'><block id='z'/></vorlage>"));
    EXPECT_EQ(find(withAppendix + choice, {"wahl", "wahl"}), "erste(e x y )zweite(z )");
}

TEST_F(FormatFinding, LooksForAMissingAppendixAtEveryRequest) {
    configureFinder("anzuhaengendeFormatVorlage='fehlt'");
    EXPECT_EQ(find(withAppendix, {"voll", "voll"}), "voll(inhalt )voll(inhalt )");
    // One error for each of the two requests of the second print.
    EXPECT_THAT(log.errors(), AllOf(SizeIs(2), Each("Kein Format fuer id=fehlt gefunden")));
}
