// Input that would fill the memory, overflow the stack, never end or lose text, if nothing stood in its way.

#include "host/vemoutil/FormattedString.h"
#include "host/vemoutil/StringUtil.h"
#include "print/data/synthetic/DataItemSetFactorySynthetic.h"
#include "print/output/pdf/PdfChannelTest.h"

using testing::Contains;
using testing::HasSubstr;
using vemo::util::formatString;
using vemo::util::replacePattern;

namespace {

using DamagedInput = PdfChannelTest;

/// The pattern `count` times, with "#" counting from 0 and "+" from 1.
std::string repeated(std::string_view pattern, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        // "v+='${v#}'" becomes v0001='${v0000}', then v0002='${v0001}', each item pointing at its
        // neighbour. Both signs are replaced wherever they stand, so a pattern cannot use them
        // literally. In nested calls the inner one has used up its own signs before the outer one
        // counts.
        text += replacePattern(replacePattern(pattern, "#", formatString("%04d", i)), "+", formatString("%04d", i + 1));
    }
    return text;
}

TEST_F(DamagedInput, RunawayGrowthEndsTheRequest) {
    const std::string row = "<tabelle><def spaltenid='s' xpos='0' breite='50'/></tabelle>";
    // Forty doublings would make 2^40 characters or printed buffers. The chain of 300 buffers goes
    // too deep by its own number, while the nested rows need only three buffers: 3 × 90 = 270
    // rows. The empty defaults let a case leave out the places it does not use.
    const struct {
        const char* what;
        std::string once{};
        std::string attributes{};  // of the outermost block
        std::string perField{};
        const char* message;
    } cases[] = {
        {.what = "a variable that refers to itself", .attributes = "x='${x}${x}'", .message = "von >x< zu gross"},
        {.what = "two that refer to each other", .attributes = "x='${y}${y}' y='${x}${x}'", .message = "zu gross"},
        {.what = "a chain of variables that double",
         .attributes = "v0000='x'" + repeated(" v+='${v#}${v#}'", 40),
         .message = "zu gross"},
        {.what = "buffers that all replay each other",
         .once = repeated("<merke name='#'>" + repeated("<drucke name='#'/>", 12) + "</merke>", 12) +
                 "<drucke name='0000'/>",
         .message = "drucken einander"},
        {.what = "a chain of buffers that double",
         .once = repeated("<merke name='#'><drucke name='+'/><drucke name='+'/></merke>", 40) + "<drucke name='0000'/>",
         .message = "drucken einander"},
        {.what = "a long chain of buffers",
         .once = repeated("<merke name='#'><drucke name='+'/></merke>", 300) + "<drucke name='0000'/>",
         .message = "tiefer als 200"},
        {.what = "buffers of nested rows",
         .once = repeated("<merke name='#'>" + repeated("<zeile xpos='0'>", 90) + "<drucke name='+'/>" +
                              repeated("</zeile>", 90) + "</merke>",
                          3) +
                 "<drucke name='0000'/>",
         .message = "tiefer als 200"},
        {.what = "a table row in a column of the row before",
         .once = row,
         .perField = "<spalte spalte-ref='s'>" + row + "</spalte>",
         .message = "tiefer als 200"},
    };
    // The fields share the identifier A and differ in mzi, so the mehrfachblock can print the
    // template feld once for each. That repetition is what puts row into column over and over in
    // the last case.
    for (std::uint32_t mzi = 1; mzi <= 150; ++mzi) {
        addFields({{.kennung = "A", .wert = "1", .mzi = mzi}});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        describePdf(c.once, "", "<vorlage id='leer'/><vorlage id='feld'>" + c.perField + "</vorlage>",
                    "<block vorlageRef='leer' " + c.attributes +
                        "><block><mehrfachblock><feld id='A' vorlageRef='feld'/></mehrfachblock></block></block>");
        EXPECT_NE(print(FORMAT_PDF).result, IPrintAPI::RESULT_OK);
        // The message ties the failure to the intended limit; a mistake in the description alone
        // could also make the print fail.
        EXPECT_THAT(log.messages(), Contains(HasSubstr(c.message)));
    }
}

TEST_F(DamagedInput, OnlyWhatOneBufferSetsOffCountsAgainstItsLimit) {
    // Together that is 101 × 100 = 10100 replays of innen, but each aussen sets off only 100, so
    // the count has to start again with each outer call.
    const PdfDocument document =
        run("<merke name='innen'/><merke name='aussen'>" + repeated("<drucke name='innen'/>", 100) + "</merke>" +
            repeated("<drucke name='aussen'/>", 101) + text("a"));
    EXPECT_EQ(document.text(), "A\n");
}

TEST_F(DamagedInput, FragmentsCannotMultiplyWithoutBound) {
    addField("A", "1");
    addFragment("root", "@@@<includeChildren/>@@@");
    // Each level prints its children twice with one x between, so n blocks around the field give
    // 2^(n+1) - 1 letters.
    addFragment("doppelt", "@@@<includeChildren/>@@@x@@@<includeChildren/>@@@");
    const auto printNested = [this](int depth) {
        describe(
            "<dateniterator><beobachter klasse='PublicPropertyPublisherAttendant'/></dateniterator>"
            "<formatvorlagen><vorlage id='doppelt'/></formatvorlagen><laufdaten>" +
            repeated("<block vorlageRef='doppelt'>", depth) + "<feld id='A' vorlageRef='doppelt'/>" +
            repeated("</block>", depth) + "</laufdaten>");
        return print(FORMAT_HTML);
    };
    // Six blocks include the field 2^6 = 64 times, below the limit of 100, and give 127 letters;
    // forty would give 2^41 - 1.
    EXPECT_EQ(printNested(6).document, std::string(127, 'x'));
    EXPECT_EQ(printNested(40).result, IPrintAPI::RESULT_OUTPUT_FAILED);
    EXPECT_THAT(log.messages(), Contains(HasSubstr("mehr als 100-mal eingebunden")));
}

TEST_F(DamagedInput, AnEndlessPhraseIsNoAbbreviation) {
    // The first phrase has 101 words, one more than the limit. It is reported by its abbreviation,
    // and the entry in the next line still has to work.
    folder.write("kurz.txt", repeated("ab ", 101) + "|zu lang\nlang|l.\n");
    // The service needs both its name in the list ahead of the mapper and a component of that
    // name.
    components[FORMAT_HTML] =
        replacePattern(components[FORMAT_HTML], "mapper,", "abbreviationService,mapper,") +
        "<komponente name='abbreviationService' klassenname='AbbreviationService' abbrev.file.path='kurz.txt'/>";
    describe("<formatvorlagen/><laufdaten><feld id='A'/></laufdaten>");
    addField("A", "1");
    addFragment("root", R"(@@@<echo message="lang"/>@@@)");
    EXPECT_EQ(html(), "l.");
    EXPECT_THAT(log.errors(), Contains(HasSubstr(">zu lang< hat mehr als 100 Woerter")));
}

// The preparation asks for numbered debug fields until one is missing.
TEST_F(DamagedInput, ASourceWithoutIdFeaturesFindsNoField) {
    // Hands over the object factory before the component below asks for the class by name.
    redaverar_syntheticdata_init(PrintAPI::getObjectFactory());
    folder.write("a.csv", "property.feld.kennung;property.feld.wert;property.feld.formatzeichen\nA;1;C\n");
    components[FORMAT_XML] += R"(<komponente name="FormatDataItemSetFactory" klassenname="DataItemSetFactorySynthetic"
                                             csvDatei="a.csv" dataItemIdFeatures="ohne{Typ}"/>)";
    // Field B is asked for, but the source holds only A. Were that record returned for every
    // request, its value 1 could turn up in the export and the numbered debug fields would never
    // show a gap.
    describe(R"(<formatvorlagen><vorlage id="kopf"/></formatvorlagen><laufdaten/>
                <fixierungen><fixierungsklasse klassenname="EStVorbereitung" feldid.stpfl1.nachname="B"
                                               exportvariablen="export.steuernamen"/>
                             <ausgabe vorlageRef="kopf"/></fixierungen>)");
    artefact.printMode = IPrintAPI::MODE_DEBUG;
    EXPECT_THAT(dump().node("kopf")["export.steuernamen"], Not(HasSubstr("1")));
}

TEST_F(DamagedInput, TextBehindANulIsPrinted) {
    // The NUL is added as a single char, since a plain literal passed as a C string would end
    // there. In print it becomes a question mark and 34 survives.
    addField("A", std::string("12") + '\0' + "34");
    describe(R"(<registrierklasse elementname="druck" klassenname="XMLHaruDruckText"/>
                <dateniterator><beobachter klasse="EStGenericIteratorAttendant"/></dateniterator>
                <formatvorlagen><vorlage id="feld"><druck inhalt="feld.wert" breite="50"/></vorlage></formatvorlagen>
                <laufdaten><feld id="A" vorlageRef="feld"/></laufdaten>)");
    EXPECT_EQ(PdfDocument(pdf()).text(), "12?34\n");
}

}  // namespace
