/*
 * Checks how references of the form ${name} are filled in when texts, fragments and bookmarks are
 * printed. A reference without a value leaves nothing in the output but a warning in the log. A
 * test puts a field into the case, describes a page around it and then prints the same data
 * through pdf(), html() or both. Both outputs write to one log, so a test that checks both has to
 * clear it in between.
 */
#include "support/PdfDocument.h"
#include "support/PrintFixture.h"

using testing::_;
using testing::AllOf;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FieldsAre;
using testing::HasSubstr;

namespace {

/// A field A prints the variable "zeile" of its block, as a PDF text and in HTML between "[" and "]". The global "v"
/// is "Rita"; each field has its value in "feld.wert".
class DrawnTexts : public PrintFixture {
protected:
    // HTML keeps the components it had and gets these appended, while the PDF entry is replaced.
    // The fragments "root" and "block" only pass their children through, so html() returns just
    // what "zeile" echoes.
    DrawnTexts() {
        const std::string werte = R"(
            <komponente name="FormatTemplateRenderer" klassenname="FormatTemplateRendererIndexed"
                        benutzeKomponenten="werte,fragmente"/>
            <komponente name="werte" klassenname="PropertyPublisherAttendant" exportModus="MAPPING"/>
            <komponente name="fragmente" klassenname="PublicPropertyPublisherAttendant"/>)";
        components[FORMAT_PDF] = werte;
        components[FORMAT_HTML] += werte;
        addFragment("root", "@@@<includeChildren/>@@@");
        addFragment("block", "@@@<includeChildren/>@@@");
        addFragment("zeile", R"([@@@<echo message="${zeile}"/>@@@])");
    }

    // The text becomes an attribute of the block, one level above the field, and the field's
    // template reaches it by name. It goes into the XML unescaped, so it must not hold a double
    // quote, "<" or "&".
    void describeZeile(const std::string& zeile) {
        describe(R"(<registrierklasse elementname="text" klassenname="XMLHaruDruckText"/>
            <fixierungen><globalevariablen v="Rita"/></fixierungen>
            <formatvorlagen><vorlage id="block"/><vorlage id="zeile"><text inhalt="zeile" breite="150"/></vorlage>
            </formatvorlagen>
            <laufdaten><block vorlageRef="block" zeile=")" +
                 zeile + R"("><feld id="A" vorlageRef="zeile"/></block></laufdaten>)");
    }
};

TEST_F(DrawnTexts, FillInEveryReferenceThatHasAValueAndPrintNothingForOneWithout) {
    // Filling in is a single pass: in the fifth case the field's value holds ${v} and is printed
    // as it stands, while the ${v} of the text itself becomes "Rita". A backslash before a
    // reference keeps the reference and is dropped, as the last case shows.
    const struct {
        const char* zeile;
        const char* wert;
        const char* printed;
        // In the order of the text, because the warnings are compared in order. Left out, it means
        // that no warning may appear.
        std::vector<const char*> missing{};
    } cases[] = {
        {"${v} ${nachname}", "x", "Rita ", {"nachname"}},
        {"${strasse}, ${v}", "x", ", Rita", {"strasse"}},
        {"${v}: ${feld.wert} ${nix}", "eins", "Rita: eins ", {"nix"}},
        {"${a} und ${b}", "x", " und ", {"a", "b"}},
        {"${feld.wert} ${v}", "${v} \\${v}", "${v} \\${v} Rita"},
        {"\\${v} ${v}", "x", "${v} Rita"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.zeile);
        // Each round gets a new case, so that A holds only the value of this round.
        fall = nullptr;
        newFall(SteuerFallId("9143011310010", Unterfallart(10), Veranlagungszeitraum::ofJahr(2010)));
        addField("A", each.wert);
        describeZeile(each.zeile);
        std::vector<testing::Matcher<std::string>> warnings;
        for (const char* name : each.missing) {
            warnings.push_back(AllOf(HasSubstr("${" + std::string(name) + "}"), HasSubstr(">zeile<")));
        }

        // The PDF text comes back without blanks at its ends, so " und " is cut to "und" before
        // the line break is added. HTML keeps the blanks and is compared with the untrimmed text.
        // `printed` needs at least one character that is not a blank, or substr would throw.
        const std::string expected = each.printed;
        const auto trimmed = expected.substr(expected.find_first_not_of(' '));
        EXPECT_EQ(PdfDocument(pdf()).text(), trimmed.substr(0, trimmed.find_last_not_of(' ') + 1) + "\n");
        EXPECT_THAT(log.warnings(), ElementsAreArray(warnings));
        // The HTML run has to give the same warnings by itself; without this they would add up
        // with those of the PDF.
        log.clear();
        EXPECT_EQ(html(), "[" + expected + "]");
        EXPECT_THAT(log.warnings(), ElementsAreArray(warnings));
        log.clear();
    }
}

TEST_F(DrawnTexts, AFragmentPrintsNothingForAReferenceWithoutValue) {
    addField("A", "x");
    // This replaces the fragment from the constructor. `set` stores "${v}" as plain text and
    // `echo` does not expand it again, hence "Rita-${v}-". As the message is no variable, the
    // warning quotes the whole message instead of a name.
    addFragment("zeile", R"(@@@<set varname="s" varvalue="${v}"/>@@@@@@<echo message="${v}-${s}-${fehlt}"/>@@@)");
    describeZeile("");
    EXPECT_EQ(html(), "Rita-${v}-");
    EXPECT_THAT(log.warnings(), ElementsAre(AllOf(HasSubstr("${fehlt}"), HasSubstr(">${v}-${s}-${fehlt}<"))));
}

TEST_F(DrawnTexts, ABookmarkPrintsNothingForAReferenceWithoutValue) {
    addField("A", "x");
    addField("B", "x");
    // `lesezeichen` holds the name of a variable, as `inhalt` does, and not the title itself. That
    // is why the warning below names "titel".
    describe(R"(<registrierklasse elementname="dokument" klassenname="XMLHaruErstelleDokument"/>
        <registrierklasse elementname="text" klassenname="XMLHaruDruckText"/>
        <fixierungen><globalevariablen v="Rita"/></fixierungen>
        <formatvorlagen><vorlage id="zeile"><dokument lesezeichen="titel"/><text inhalt="v" breite="150"/>
        </vorlage></formatvorlagen>
        <laufdaten><feld id="A" vorlageRef="zeile" titel="Anlage ${v}${nix}"/><feld id="B" vorlageRef="zeile" titel="B"/>
        </laufdaten>)");
    EXPECT_THAT(PdfDocument(pdf()).outlines(),
                ElementsAre(FieldsAre("Anlage Rita", 0, 1, _, _), FieldsAre("B", 0, 2, _, _)));
    EXPECT_THAT(log.warnings(), ElementsAre(AllOf(HasSubstr("${nix}"), HasSubstr(">titel<"))));
}

TEST_F(DrawnTexts, APageTextKeepsThePageNumbersForTheLayout) {
    addField("A", "x");
    describe(R"(<registrierklasse elementname="text" klassenname="XMLHaruDruckText"/>
        <formatvorlagen><vorlage id="zeile">
            <text inhalt="seite" breite="150" ersetzeSeitenzahlen="true"/><text inhalt="seite" breite="150"/>
        </vorlage></formatvorlagen>
        <laufdaten><feld id="A" vorlageRef="zeile"
                         seite="${nix}Seite ${haru.seitennummer} von ${haru.seitengesamt}"/></laufdaten>)");
    // The first text warns only about ${nix} and leaves the two page references to the layout,
    // which fills in 1 and 1. The second treats them as ordinary variables without a value, so it
    // adds three warnings, in the order of its text.
    EXPECT_EQ(PdfDocument(pdf()).text(), "Seite 1 von 1\nSeite von\n");
    // Only the text that has its page numbers filled in keeps them.
    EXPECT_THAT(log.warnings(), ElementsAre(HasSubstr("${nix}"), HasSubstr("${nix}"), HasSubstr("${haru.seitennummer}"),
                                            HasSubstr("${haru.seitengesamt}")));
}

}  // namespace
