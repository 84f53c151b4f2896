/*
 * Checks the PDF channel by printing small documents and reading the finished file back: its text,
 * word positions, raw page content and bookmarks. Each test declares fields, describes templates
 * and run data, prints, and compares. Page numbers run through several tests, as their
 * placeholders must outlast the normal replacement of variables, yet must not be taken from field
 * values. The last tests call the channel without a writer and try two helper functions directly.
 */
#include "PdfChannelTest.h"
#include "host/vemoutil/VemoTypedMap.h"
#include "print/output/pdf/OutputChannelPDF.h"
#include "print/output/pdf/OutputChannelPDFUtils.h"

using namespace testing;
using vemo::print::output::pdf::OutputChannelPDF;

namespace {

class PdfChannel : public PdfChannelTest {
protected:
    /// The value of each field is in "feld.wert".
    PdfChannel() {
        // The second component is tied to the first by its name, "werte", so the two entries must
        // change together.
        components[FORMAT_PDF] = R"(
            <komponente name="FormatTemplateRenderer" klassenname="FormatTemplateRendererIndexed"
                        benutzeKomponenten="werte"/>
            <komponente name="werte" klassenname="PropertyPublisherAttendant" exportModus="MAPPING"/>)";
    }

    // ersetzeSeitenzahlen asks for the page placeholders in this text to be replaced; the tests on
    // page numbers print through this helper.
    static std::string footer(const std::string& inhalt) {
        return text(inhalt, "istStatischeAusgabe='true' xpos='20' ypos='280' ersetzeSeitenzahlen='true'");
    }
};

TEST_F(PdfChannel, PrintsEveryRowOnceAndNumbersThePages) {
    // The 200 rows fill pages of 81, 81 and 38, which makes the 3 in the expected footers.
    constexpr std::uint32_t rowsPerPage = 81;
    std::string expected;
    for (std::uint32_t row = 1; row <= 200; ++row) {
        const std::string betrag = std::to_string(row) + ",00 €";
        addFields({{"NAME", "Straße", 1, row}, {"BETRAG", betrag, 1, row}});
        expected += "Straße " + betrag + "\n";
        if (row % rowsPerPage == 0 || row == 200) {
            // Rows count from 1, so 1 is taken off before dividing: row 81 gives 80 / 81 + 1 = 1,
            // row 162 gives 2 and row 200 gives 3.
            expected += "Seite " + std::to_string((row - 1) / rowsPerPage + 1) + " von 3\n";
        }
    }
    describePdf(
        footer("fuss"), variable("fuss", "Seite \\${haru.seitennummer} von \\${haru.seitengesamt}"), R"(
        <vorlage id="reihe"><tabelle xpos="20">
            <def spaltenid="NAME" breite="50"/> <def spaltenid="BETRAG" xpos="50" breite="30"/>
        </tabelle></vorlage>
        <vorlage id="zelle"><spalte spalte-refvar="feld.kennung">
            <text inhalt="feld.wert" ausrichtung="rechts"/>
        </spalte></vorlage>)",
        R"(<mzi vorlageRef="reihe"><feld id="NAME" vorlageRef="zelle"/><feld id="BETRAG" vorlageRef="zelle"/></mzi>)");

    const PdfDocument result(pdf());
    EXPECT_EQ(result.text(), expected);
    // The table starts at 20 and the column at 50 within it; with a width of 30 its right edge is
    // at 100, where right-aligned text must end.
    EXPECT_THAT(result.word("€", 3).right, NearMm(100));
    EXPECT_THAT(log.messages(), IsEmpty());
}

TEST_F(PdfChannel, WhatATaxpayerTypedIsNoPagePlaceholder) {
    // The field value itself looks like a placeholder. It must be printed literally, while the
    // same characters written in the template's zeile attribute become the page number.
    addField("NAME", "${haru.seitennummer}");
    describePdf(text("a"), "", "<vorlage id='fuss'>" + footer("zeile") + "</vorlage>",
                "<feld id='NAME' vorlageRef='fuss' zeile='${feld.wert} Seite ${haru.seitennummer} ${b}'/>");
    EXPECT_THAT(PdfDocument(pdf()).lines(1), ElementsAre("A", "${haru.seitennummer} Seite 1 B"));
}

TEST_F(PdfChannel, AnEscapedPagePlaceholderIsOneAtEveryLevelBelow) {
    addField("NAME", "x");
    // The escaped text is set on the block and reaches the field through ${seite}. It must still
    // work as a placeholder after that further replacement.
    describePdf(text("a"), "", "<vorlage id='fuss'>" + footer("zeile") + "</vorlage>",
                "<block seite='Seite \\${haru.seitennummer} von \\${haru.seitengesamt}'>"
                "<feld id='NAME' vorlageRef='fuss' zeile='${seite} ${b}'/></block>");
    EXPECT_THAT(PdfDocument(pdf()).lines(1), ElementsAre("A", "Seite 1 von 1 B"));
}

TEST_F(PdfChannel, ANewDocumentTakesAllThatFollowsAndABufferKeepsItsVariables) {
    addFields({{"X", "Anlage Ü", 1}, {"X", "Anlage €", 2}});
    // The buffer is filled while v is "gemerkt" and printed where v is "eigen", so the two words
    // show which variables each text used. The document with bookmark "a" is followed at once by
    // another and leaves neither a page nor a bookmark.
    describePdf("<merke name='kopf'>" + text("v") + "</merke>", variable("v", "gemerkt"),
                "<vorlage id='anlage'><dokument lesezeichen='a'/><dokument lesezeichen='feld.wert'>"
                "<raender randOben='40' randRechts='0' randUnten='0' randLinks='30'/></dokument>"
                "<drucke name='kopf'/>" +
                    text("v") + "</vorlage>",
                "<vordruck><feld id='X' vorlageRef='anlage' v='eigen'/></vordruck>");

    const PdfDocument result(pdf());
    EXPECT_EQ(result.text(), "gemerkt\neigen\ngemerkt\neigen\n");
    // The position is that of the margins: 30 from the left, 40 from the top.
    EXPECT_THAT(result.word("gemerkt", 2), IsAt(2, 30, 40));
    EXPECT_THAT(result.outlines(), ElementsAre(FieldsAre("Anlage Ü", 0, 1, _, _), FieldsAre("Anlage €", 0, 2, _, _)));
}

// As in HTML and the XML dump. A line has no room for a tab or a line break, nor has a bookmark.
TEST_F(PdfChannel, ControlCharactersOfTheCaseStandAsQuestionMarksAndBreaksAsBlanks) {
    using namespace std::string_literals;
    // The literals are split because B and C are hex digits and would be read as part of the
    // escape before them.
    addFields({{"X", "A\x01"s + "B\x1F" + "C", 1},
               {"X", "Zeile\nzwei\tTab Nul\0danach"s, 2},
               {"X", "\r\n12\r\n34 \t56\n", 3},
               {"X", "D\u0080E\u009FF", 4}});
    describePdf("", "", "<vorlage id='anlage'><dokument lesezeichen='feld.wert'/>" + text("feld.wert") + "</vorlage>",
                "<vordruck><feld id='X' vorlageRef='anlage'/></vordruck>");

    const PdfDocument result(pdf());
    EXPECT_EQ(result.text(), "A?B?C\nZeile zwei Tab Nul?danach\n12 34 56\nD?E?F\n");
    // The raw page content shows that the characters were replaced when the file was written, not
    // when the test extracted the text.
    EXPECT_THAT(result.content(1), HasSubstr("(A?B?C) Tj"));
    EXPECT_THAT(result.content(3), HasSubstr("(12 34 56) Tj"));
    EXPECT_THAT(result.content(4), HasSubstr("(D?E?F) Tj"));
    EXPECT_THAT(result.outlines(),
                ElementsAre(FieldsAre("A?B?C", 0, 1, _, _), FieldsAre("Zeile zwei Tab Nul?danach", 0, 2, _, _),
                            FieldsAre("12 34 56", 0, 3, _, _), FieldsAre("D?E?F", 0, 4, _, _)));
}

TEST_F(PdfChannel, WhatCannotBecomeAPdfFailsTheRequest) {
    // A document without any output cannot be finalized, whereas a negative line width and an
    // excessive page number end in an exception. In each case the returned output must be empty.
    const std::pair<std::string, IPrintAPI::print_result_t> cases[] = {
        {"", IPrintAPI::RESULT_NOT_FINALIZED},
        {"<linie xpos='0' laenge='10' dicke='-1'/>", IPrintAPI::RESULT_EXCEPTION},
        {text("a", "nichtVorSeite='2000000000'"), IPrintAPI::RESULT_EXCEPTION},
    };
    for (const auto& [elements, result] : cases) {
        describePdf(elements);
        EXPECT_THAT(print(FORMAT_PDF), FieldsAre(result, "")) << elements;
        EXPECT_THAT(log.errors(), Not(IsEmpty()));
    }
}

TEST_F(PdfChannel, StopsWithoutAWriterAndPassesOverMissingNodes) {
    const auto channel = OutputChannelPDF::allocate(objectFactory);
    vemo::common::VemoTypedMap parameters;
    // The null argument is the missing writer. The channel then has no document, but the calls
    // that add nodes must still cope with null and let the run continue.
    EXPECT_EQ(channel->prepareOutput("name", nullptr, parameters), OutputChannelPDF::RUN_MODE_STOP);
    EXPECT_EQ(channel->getCurOutputDocument(), nullptr);
    EXPECT_EQ(channel->addStaticOutput(nullptr), OutputChannelPDF::RUN_MODE_CONTINUE);
    EXPECT_EQ(channel->addDynamicOutput(nullptr), OutputChannelPDF::RUN_MODE_CONTINUE);
    EXPECT_EQ(channel->finalizeOutput(), OutputChannelPDF::RUN_MODE_STOP);
    // The message appears twice, matching the two calls that return RUN_MODE_STOP.
    EXPECT_THAT(log.errors(), AllOf(SizeIs(2), Each("Kein Ausgabeziel konfiguriert - Abbruch")));
}

TEST(PdfUtils, ReadsAFrameAsOneWidthOrFour) {
    // One width sets all four sides, four widths one side each. By these cases the sides count
    // 0x02, 0x08, 0x01 and 0x04 in the order given, plus 0x20 once a side is drawn: "2;1;0;0"
    // gives 0x20 + 0x02 + 0x08 = 0x2A. Empty parts are skipped, so "1;;0;1;0" reads as 1, 0, 1, 0.
    // Differing widths give a warning and a single width, here 2.
    const std::tuple<const char*, bool, int, double, std::size_t> cases[] = {
        {"2", true, 0x2F, 2, 0},        {"0", true, 0, 0, 0},
        {"-0.5", true, 0, 0, 0},        {"-1", false, 0, 0, 0},
        {"x", false, 0, 0, 0},          {"1;2;3", false, 0, 0, 0},
        {"1;;0;1;0", true, 0x23, 1, 0}, {"0;0;-1;0.5", true, 0x24, 0.5, 0},
        {"2;1;0;0", true, 0x2A, 2, 1},  {"0;0;0;0", true, 0, 0, 0},
        {"0;x;0;0", false, 0, 0, 0},
    };
    for (const auto& [spec, valid, expectedArt, expectedDicke, warnings] : cases) {
        SCOPED_TRACE(spec);
        const LogCapture log;
        // Both results start with values that no case expects, so a refused text must reset them
        // too.
        auto art = DruckAttribute::RAHMEN_OBEN;
        DruckPosition dicke(9);
        EXPECT_EQ(OutputChannelPDFUtils_parseRahmen(spec, art, dicke), valid);
        EXPECT_EQ(art, expectedArt);
        EXPECT_EQ(dicke.get(0, DruckPosition::MILLIMETER), expectedDicke);
        EXPECT_THAT(log.warnings(), SizeIs(warnings));
    }
}

TEST(PdfUtils, ReadsNumbersAsDecimalText) {
    FormatContext variables("c", 1, nullptr);
    variables.setIntVariable("int", -5);
    // Too large for a signed 32-bit number, so a wrong conversion would show as a negative one.
    variables.setUnsignedVariable("unsigned", 4000000000);
    const OutputContext context(variables);
    // The first pair is spelled out to give the list its element type; the braces after it could
    // not.
    for (const auto& [name, expected] : {std::pair("int", "-5"), {"unsigned", "4000000000"}, {"fehlt", "vorher"}}) {
        VariableText text = "vorher";
        const bool found = OutputChannelPDFUtils_getDrawnText(context, name, text);
        EXPECT_EQ(text.str(), expected);
        // A missing variable returns false and leaves the text as it was.
        EXPECT_EQ(found, text.str() != "vorher");
    }
}

}  // namespace
