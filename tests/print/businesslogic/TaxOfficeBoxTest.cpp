/*
 * Prints the boxes and grids for the tax office into a PDF and compares the words and strokes
 * found there with expected places in millimetres. The table BOXES holds one row of expectations
 * per box class and drives both the test of the layout and the one of keeping elements together.
 * describeTemplate() registers the class under the element name "kasten" and sets up a run with
 * one field, and printBox() then prints it. The last tests build the box objects directly and look
 * at their children without printing.
 */
#include <cmath>
#include <set>
#include <sstream>

#include "print/businesslogic/est/haru/DruckESt7.h"
#include "print/businesslogic/est/haru/Verfuegung.h"
#include "print/businesslogic/fein/haru/VerfuegungFein.h"
#include "print/businesslogic/gewst/haru/VerfuegungGewSt.h"
#include "print/businesslogic/gewstzer/haru/VerfuegungGewStZer.h"
#include "print/businesslogic/kst/haru/VerfuegungKSt.h"
#include "print/businesslogic/ust/haru/UStBearbeitungshinweis.h"
#include "support/PdfMatchers.h"
#include "support/PrintFixture.h"

using namespace testing;
using vemo::util::formatString;

namespace {

/// Of a box that is the first thing on its page: the margin and the box's own space before it.
constexpr double TOP = 20;
// The position that the tests with expected extents give the box as xpos. Subtracting it makes the
// expected places independent of where the box stands.
constexpr double XPOS = 10;

// Splits at any run of white space, so the long expectations in BOXES can be broken over several
// lines.
std::vector<std::string> split(const std::string& text) {
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), {}};
}

/// "text@x,y" in whole millimetres from the corner of the box, with "/size" unless the size is 6 points.
std::vector<std::string> placesOfWords(const PdfDocument& pdf) {
    std::vector<std::string> places;
    for (const auto& word : pdf.words()) {
        // Works the font size out from the height of the word, which is taken as 0.925 of the
        // size: a word at 8 points is 7.4 points high, and 7.4 / 0.925 gives 8 again. Rounding
        // absorbs small deviations in the PDF.
        const int size = static_cast<int>(std::lround((word.bottom - word.top) / 0.925 / MM_PER_POINT));
        // A word at 8 points whose left edge is at 13 mm and whose line begins at 22 mm becomes
        // "word@3,2/8".
        places.push_back(formatString("%s@%d,%d%s", word.text, std::lround(word.left - XPOS),
                                      std::lround(lineTop(word, size) - TOP),
                                      size == 6 ? "" : "/" + std::to_string(size)));
    }
    return places;
}

/// Left, top, right and bottom of all strokes, in whole millimetres from the corner of the box.
using Extent = std::array<long, 4>;

// Takes the left and top edge from x1 and y1 only, and the right and bottom edge from x2 and y2
// only, so it relies on strokes that run rightwards and downwards. Without strokes the start value
// {1000, 1000, 0, 0} is returned, which matches no box.
Extent extentOf(const std::vector<PdfDocument::Stroke>& strokes) {
    Extent extent{1000, 1000, 0, 0};
    for (const auto& stroke : strokes) {
        extent = {std::min(extent[0], std::lround(stroke.x1 - XPOS)), std::min(extent[1], std::lround(stroke.y1 - TOP)),
                  std::max(extent[2], std::lround(stroke.x2 - XPOS)),
                  std::max(extent[3], std::lround(stroke.y2 - TOP))};
    }
    return extent;
}

// Gives each attribute its own name as its value, such as " datum='datum'". A printed word then
// tells which attribute it came from, and two swapped texts show up as words in the wrong place.
// The leading space separates each attribute from whatever stands before it.
std::string eachItsOwnName(std::span<const std::string_view> attributes) {
    std::string xml;
    for (const std::string_view name : attributes) {
        xml += formatString(" %s='%s'", name, name);
    }
    return xml;
}

// What one box class is given and what its print must look like.
struct Box {
    std::string name;  ///< after "XMLHaruDruck"
    // Follows xpos='10' in the element, so it must not contain another xpos.
    std::string attributes;
    // Strokes on page 1 that are not rectangles; the next member counts those that are.
    int lines;
    int rectangles;
    Extent extent;
    /// A text that is centred on its y begins 2 mm above it. A two-digit number keeps the gap of a one-digit one.
    std::string words;
};

// The numbers of the grids can be checked by hand. VariableAngaben has two columns of 12 + 12 + 30
// = 54 mm, so the second "SB" stands at 2 + 54 = 56 and the right edge at 1 + 108 = 109. Three
// rows of 5 mm make the height of 15, and 3 rows by 2 columns by 3 cells make the 18 rectangles.
// The order of the words within a row of this table does not matter.
const Box BOXES[] = {
    {"Verfuegung",
     eachItsOwnName(Verfuegung::ATTRIBUTE),
     21,
     10,
     {1, 1, 172, 62},
     "verfuegung@3,2/8 1.@24,4 text1@27,4 erledigt@32,17 erledigt@141,17 2.@4,21 text2@11,21 3.@4,26 text3@11,26 "
     "4.@4,31 text4@11,31 5.@4,36 text5@11,36 6.@64,21 text6@67,21 text6a@69,31 nein@84,27 ja@94,27 text6b@71,44 "
     "ja@84,37 nein@94,37 text6c@71,51 7.@104,21 text7@107,21 8.@104,26 text8@111,26 9.@104,31 text9@111,31 "
     "10.@103,36 text10@107,36 erfasst@3,43/8 datum@39,59 sachgebietsleiter@69,59 bearbeiter@118,59 kontrollzahl@134,43/8"},
    {"VerfuegungKSt",
     eachItsOwnName(VerfuegungKSt::ATTRIBUTE),
     33,
     20,
     {1, 1, 172, 145},
     "verfuegung@3,2/8 1.@4,8 text1@7,8 erledigt@54,28 erledigt@136,28 2.@4,33 text2@11,33 3.@4,38 text3a@11,38 "
     "text3b@12,43 4.@4,48 text4@11,48 5.@4,53 text5@11,53 6.@4,58 text6@11,58 7.@4,63 text7@7,63 text7a@12,68 "
     "text7b@12,73 text7c@12,78 text7d@12,83 text7e@12,93 text7f@12,103 8.@4,113 text8@7,113 9.@85,33 text9@88,33 "
     "10.@85,38 text10@89,38 11.@85,53 text11a@89,53 ja@89,58 nein@109,58 text11b@89,63 text11c@89,68 ja@89,73 nein@109,73 "
     "text11d@89,78 ja@89,83 nein@109,83 12.@85,88 text12@89,88 text12a@101,98 text12b@101,103 13.@85,108 text13@89,108 14.@85,113 "
     "text14@93,113 15.@85,118 text15@89,118 16.@85,123 text16@89,123 erfasst@3,131 datum@39,141 sachgebietsleiter@69,141 "
     "bearbeiter@118,141 kontrollzahl@145,131"},
    {"VerfuegungGewSt",
     eachItsOwnName(VerfuegungGewSt::ATTRIBUTE),
     16,
     6,
     {1, 1, 173, 84},
     "verfuegung@3,2/8 1.@4,8 text1@7,8 erledigt@41,20 erledigt@106,20 2.@4,25 text2@7,25 3.@4,30 text3@7,30 4.@4,35 "
     "text4@7,35 5.@4,50 text5@7,50 6.@70,25 text6@73,25 7.@70,30 text7@73,30 8.@70,35 text8@73,35 nein@78,40 "
     "ja@78,45 text8a@82,45 ja@86,50 nein@86,53 text8b@92,53 ja@96,58 nein@96,63 9.@70,68 text9@73,68 datum@27,80 "
     "sachgebietsleiter@71,80 bearbeiter@123,80"},
    {"VerfuegungFein",
     eachItsOwnName(VerfuegungFein::ATTRIBUTE),
     23,
     12,
     {1, 1, 172, 72},
     "verfuegung@3,2/8 1.@24,4 text1@27,4 erledigt@32,17 erledigt@141,17 2.@4,21 text2@11,21 3.@4,26 text3@11,26 "
     "4.@4,31 text4@11,31 5.@4,36 text5@11,36 6.@64,21 text6@67,21 text6a@69,31 nein@84,27 ja@94,27 text6b@71,44 "
     "ja@84,37 nein@94,37 text6c@71,51 7.@104,21 text7@107,21 8.@104,26 text8@111,26 9.@104,31 text9@111,31 "
     "10.@104,36 text10@112,36 11.@104,41 text11@112,41 12.@103,46 text12@107,46 erfasst@3,53/8 datum@39,69 "
     "sachgebietsleiter@69,69 bearbeiter@118,69 kontrollzahl@134,53/8"},
    {"VerfuegungGewStZer",
     eachItsOwnName(VerfuegungGewStZer::ATTRIBUTE),
     9,
     6,
     {1, 1, 173, 72},
     "verfuegung@3,2/8 1.@3,9 text1@6,9 2.@3,17 text2@6,17 text2a@72,17 erledigt@101,20 3.@3,23 text3@6,23 "
     "Nein@57,23 Ja@57,26 text3a@53,29 Ja@94,29 Nein@94,32 text3b@104,32 Ja@159,32 Nein@159,35 4.@3,45 5.@3,51 "
     "text5@6,51 datum@25,64 sachgebietsleiter@71,64 bearbeiter@125,64"},
    {"UStBearbeitungshinweis",
     "titel='Titel' textzeile1='eins' textzeile2='zwei' vermerk='Vermerk' breitevermerk='40'",
     12,
     0,
     {1, 1, 177, 41},
     "Titel@3,2/8 eins@3,9 zwei@3,15 Vermerk@139,22"},
    {"VariableAngaben",
     "zeilen='3' spalten='2' breiteSBKz='12' breiteWert='30' hoehe='5'",
     0,
     18,
     {1, 0, 109, 15},
     "SB@2,0/8 Kz@14,0/8 WERT@26,0/8 SB@56,0/8 Kz@68,0/8 WERT@80,0/8"},
    {"VariableAngabenGewStZer",
     "zeilen='4' spalten='2' breiteSBKz='8' breiteWert1='22' breiteWert2='18' breiteUSB='10' hoehe='7'",
     0,
     56,
     {1, 0, 165, 28},
     "SB@2,1/8 Kz@10,1/8 WERT@18,1/8 SB@40,1/8 USB@48,1/8 Kz@58,1/8 Wert@66,1/8 "
     "26@2,8/8 27@40,8/8 26@2,15/8 26@2,22/8 "
     "SB@84,1/8 Kz@92,1/8 WERT@100,1/8 SB@122,1/8 USB@130,1/8 Kz@140,1/8 Wert@148,1/8 "
     "26@84,8/8 27@122,8/8 26@84,15/8 26@84,22/8"},
    {"Erlaeuterungstexte",
     "",
     0,
     30,
     {31, 0, 177, 24},
     "Erläuterungstexte@0,0/8 99@32,1/8 12@40,1 "
     "Nr.@48,1 Wert@56,1 Nr.@74,1 Wert@82,1 Nr.@100,1 Wert@108,1 Nr.@126,1 Wert@134,1 Nr.@152,1 Wert@160,1 "
     "Nr.@74,17 Wert@82,17 Nr.@100,17 Wert@108,17 Nr.@126,17 Wert@134,17 Nr.@152,17 Wert@160,17"},
    {"GewStErlaeuterungstexte",
     "ueberschriftErlaeuterungstexte='Texte' ueberschriftAngaben='Angaben' ergaenzungAngaben='Zusatz'",
     0,
     32,
     {31, 0, 172, 24},
     "Texte@0,0/8 Angaben@0,16/8 Zusatz@0,19 99@32,1/8 12@40,1 99@57,17/8 37@65,17/8 "
     "Nr.@48,1 Wert@56,1 Nr.@73,1 Wert@81,1 Nr.@98,1 Wert@106,1 Nr.@123,1 Wert@131,1 Nr.@148,1 Wert@156,1 "
     "Nr.@73,17 Wert@81,17 Nr.@98,17 Wert@106,17 Nr.@123,17 Wert@131,17 Nr.@148,17 Wert@156,17"},
    // This one is XPOS further right.
    {"GewStZerErlaeuterungstexte",
     "",
     0,
     22,
     {41, 0, 182, 16},
     "Erläuterungstexte@10,0/8 99@42,1/8 42@50,1/8 "
     "Nr.@58,1 Wert@66,1 Nr.@83,1 Wert@91,1 Nr.@108,1 Wert@116,1 Nr.@133,1 Wert@141,1 Nr.@158,1 Wert@166,1"},
};

class TaxOfficeBox : public PrintFixture {
protected:
    // Gives a value to "A", the one field that describeTemplate() lists for printing.
    TaxOfficeBox() { addField("A", "1"); }

    /// In `elements`, <kasten> is the box and <text> a text.
    void describeTemplate(const std::string& name, const std::string& elements) {
        // Cleared before describe(), so in a loop each box answers only for its own messages,
        // including those logged while its description is read.
        log.clear();
        // Every box is registered under the same element name, which lets one template text serve
        // for all classes. The attribute ende="Ende" of the field is what a text with
        // inhalt='ende' prints.
        describe(formatString(R"(<registrierklasse klassenname="XMLHaruDruck%s" elementname="kasten"/>
                                 <registrierklasse klassenname="XMLHaruDruckText" elementname="text"/>
                                 <formatvorlagen><vorlage id="amt">%s</vorlage></formatvorlagen>
                                 <laufdaten><vordruck><feld id="A" vorlageRef="amt" ende="Ende"/></vordruck></laufdaten>)",
                              name, elements));
    }

    /// The box, and below it the word "Ende".
    PdfDocument printBox(const std::string& name, const std::string& attributes) {
        // The text below the box is printed even if the box is left out, so the document is not
        // empty in that case and the space after a box can be measured.
        describeTemplate(name, "<kasten " + attributes + "/><text xpos='0' breite='20' inhalt='ende'/>");
        return PdfDocument(pdf());
    }
};

TEST_F(TaxOfficeBox, EachPrintsItsTextsAtTheirPlaces) {
    for (const Box& box : BOXES) {
        SCOPED_TRACE(box.name);
        describeTemplate(box.name, "<kasten xpos='10' " + box.attributes + "/>");
        const PdfDocument document(pdf());
        const auto strokes = document.strokes(1);
        // Compared as a whole and without regard to order: a missing word fails the test just as
        // an additional one does.
        EXPECT_THAT(placesOfWords(document), UnorderedElementsAreArray(split(box.words)));
        EXPECT_EQ(std::ranges::count(strokes, false, &PdfDocument::Stroke::isRectangle), box.lines);
        EXPECT_EQ(std::ranges::count(strokes, true, &PdfDocument::Stroke::isRectangle), box.rectangles);
        EXPECT_EQ(extentOf(strokes), box.extent);
        EXPECT_THAT(log.messages(), IsEmpty());
    }
}

TEST_F(TaxOfficeBox, DrawsThickAndThinLinesAndCheckBoxesWithoutAnyText) {
    const PdfDocument document = printBox("Verfuegung", "xpos='0'");
    // With xpos='0' the x values are those of the table above, and the y values are TOP more. The
    // outer frame is 0.3 mm thick, and its first line runs at 20 + 1 + 0.15, the last part being
    // half its thickness. The rectangle at y 47 is the check box left of the "nein" that BOXES has
    // at 84,27.
    EXPECT_THAT(
        document.strokes(1),
        IsSupersetOf({IsLine(1, 21.15, 172, 21.15, 0.3), IsLine(172.15, 21, 172.15, 62, 0.3),
                      IsLine(24, 79.05, 132, 79.05, 0.1), IsRectangle(7, 41, 9, 43), IsRectangle(80, 47, 82, 49)}));
    EXPECT_THAT(document.words(), SizeIs(10 + 4 + 1));  // the numbers, "ja" and "nein" twice, and "Ende"
}

// The second row's code boxes stand where the first row has its first pair, which is 25 mm wide: two boxes of 8 mm
// end where the next pair begins, and from there on each edge of the second row meets an edge of the first.
TEST_F(TaxOfficeBox, TheTradeTaxGridsRowsMeetWhereTheirCellsLineUp) {
    describeTemplate("GewStErlaeuterungstexte",
                     "<kasten xpos='10' ueberschriftErlaeuterungstexte='T' "
                     "ueberschriftAngaben='A' ergaenzungAngaben='Z'/>");
    const PdfDocument document(pdf());
    std::set<long> above;  // the edges of the first row's entry cells, in tenths of a millimetre from the box
    std::vector<std::pair<double, double>> below;
    for (const PdfDocument::Stroke& stroke : document.strokes(1)) {
        // The smaller y is the upper edge, whichever way the stroke was drawn.
        const double top = std::min(stroke.y1, stroke.y2) - TOP;
        if (!stroke.isRectangle) {
            continue;
        }
        // The entry cells of the first row begin 8 mm below the top of the box, and the whole
        // second row begins at 16 mm. The tolerance is for rounding in the PDF.
        if (std::abs(top - 8) < 0.1) {
            // Whole tenths of a millimetre make the later lookup exact: 72.0 and 71.98 both become
            // 720.
            above.insert({std::lround((stroke.x1 - XPOS) * 10), std::lround((stroke.x2 - XPOS) * 10)});
        } else if (std::abs(top - 16) < 0.1) {
            below.emplace_back(stroke.x1 - XPOS, stroke.x2 - XPOS);
        }
    }
    // Sorted by their left edges, the two code boxes come first and neighbours in the grid are
    // neighbours in the list, which the index checks below depend on.
    std::ranges::sort(below);
    // Two code boxes and four pairs of cells. This has to be an ASSERT, because the lines below
    // access elements by index.
    ASSERT_THAT(below, SizeIs(2 + 2 * 4));
    EXPECT_THAT(below.front().first, NearMm(56));  // "99", as the grid is drawn from
    EXPECT_THAT(below[1].second, NearMm(72));      // "37"
    for (std::size_t cell = 0; cell + 1 < below.size(); ++cell) {
        EXPECT_THAT(below[cell + 1].first, NearMm(below[cell].second)) << "a gap or an overlap after cell " << cell;
    }
    // Starts at 1, since the right edge of the first code box, 56 + 8 = 64, lies within the first
    // pair of the row above and has no counterpart there.
    for (std::size_t cell = 1; cell < below.size(); ++cell) {
        EXPECT_TRUE(above.contains(std::lround(below[cell].second * 10))) << "the edge after cell " << cell;
    }
}

TEST_F(TaxOfficeBox, TextsWrapWithinTheirWidthAndKnowNoVariables) {
    // The second word does not fit beside the first and moves to the next line, with the same left
    // edge of 11 mm and one line height lower. The "${vordrucknr}" must appear in the PDF just as
    // it is written.
    const PdfDocument document =
        printBox("Verfuegung", "xpos='0' text2='Vorauszahlungen anzupassen' datum='${vordrucknr}'");
    EXPECT_THAT(document.word("anzupassen").left, NearMm(11));
    EXPECT_THAT(lineTop(document.word("anzupassen"), 6), NearMm(TOP + 21 + lineHeight(6)));
    EXPECT_THAT(document.pagesOf("${vordrucknr}"), ElementsAre(1));
}

TEST_F(TaxOfficeBox, KeepsItsOwnPlaceAndSpacingWhateverTheCommonAttributesSay) {
    // Only xpos takes effect among the common attributes: the box stays at the top of page 1 and
    // the text follows closely, not after 50 mm. The extent comes from the grid itself, 1 + 8 + 8
    // + 20 = 37 wide and 2 * 6 = 12 high.
    const PdfDocument document = printBox(
        "VariableAngaben",
        "xpos='10' ypos='100' nichtVorSeite='2' platzDavor='50' platzDanach='50' zeilen='2' spalten='1' breiteSBKz='8' "
        "breiteWert='20' hoehe='6'");
    EXPECT_EQ(extentOf(document.strokes(1)), (Extent{1, 0, 37, 12}));
    EXPECT_THAT(document.word("Ende").top, AllOf(Gt(TOP + 12 + 2), Lt(TOP + 12 + 3.5)));
}

// A text that is not printed before page 2 shows what the box is kept with.
TEST_F(TaxOfficeBox, IsOneOfTheElementsThatAZusammenMitKeepsTogether) {
    const std::string late = "<text xpos='0' breite='20' inhalt='ende' nichtVorSeite='2'/>";
    for (const Box& box : BOXES) {
        SCOPED_TRACE(box.name);
        // zusammenMit='2' ties the first text to the two elements after it, the box and the late
        // text. As the late one has to wait for page 2, the first must go there as well, provided
        // that the box is counted as one of the two.
        describeTemplate(box.name, "<text xpos='0' breite='20' inhalt='ende' zusammenMit='2'/><kasten xpos='10' " +
                                       box.attributes + "/>" + late);
        EXPECT_THAT(PdfDocument(pdf()).pagesOf("Ende"), ElementsAre(2, 2)) << "counted after a text";
        // Here the box itself is tied to the late text. It must leave page 1 without a stroke and
        // appear on page 2 in its full extent.
        describeTemplate(box.name, "<kasten xpos='10' zusammenMit='1' " + box.attributes + "/>" + late);
        const PdfDocument kept(pdf());
        EXPECT_THAT(kept.strokes(1), IsEmpty()) << "with a zusammenMit of its own";
        EXPECT_EQ(extentOf(kept.strokes(2)), box.extent) << "with a zusammenMit of its own";
    }
}

TEST_F(TaxOfficeBox, IsLeftOutWithOneErrorWhenItLacksWhatItNeeds) {
    struct Case {
        std::string name, attributes, error;
    };
    // The rows for GewStErlaeuterungstexte have an xpos, so that only the headings can be the
    // reason. The last of them shows that an empty heading counts as a missing one.
    std::vector<Case> cases{
        {"UStBearbeitungshinweis", "", "Angaben zum Titel"},
        {"UStBearbeitungshinweis", "titel='T'", "Breite fuer die Box"},
        {"GewStErlaeuterungstexte", "xpos='0' ueberschriftAngaben='b' ergaenzungAngaben='c'", "Mindestens eine"},
        {"GewStErlaeuterungstexte", "xpos='0' ueberschriftErlaeuterungstexte='a' ergaenzungAngaben='c'",
         "Mindestens eine"},
        {"GewStErlaeuterungstexte",
         "xpos='0' ueberschriftErlaeuterungstexte='a' ueberschriftAngaben='b' ergaenzungAngaben=''", "Mindestens eine"},
    };
    for (const char* name :
         {"Verfuegung", "Erlaeuterungstexte", "GewStErlaeuterungstexte", "GewStZerErlaeuterungstexte"}) {
        // These boxes check for xpos, so an element without attributes is enough to have them left
        // out.
        cases.push_back({name, "", "Angaben zur xpos fehlen - Ausgabe wird ignoriert!"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " " + c.attributes);
        // The rest of the page is still printed, and a single error is logged for the box.
        EXPECT_EQ(printBox(c.name, c.attributes).text(), "Ende\n");
        EXPECT_THAT(log.errors(), ElementsAre(StartsWith(c.error)));

        const std::string text = "<text xpos='0' breite='20' inhalt='ende' ";
        // The first text is tied to the next two elements, and the box is left out between them.
        // Only if it is not counted does the tie reach the late text and pull all three to page 2;
        // otherwise the first text would stay on page 1.
        describeTemplate(c.name, text + "zusammenMit='2'/><kasten " + c.attributes + "/>" + text + "/>" + text +
                                     "nichtVorSeite='2'/>");
        EXPECT_THAT(PdfDocument(pdf()).pagesOf("Ende"), ElementsAre(2, 2, 2)) << "a box left out is not counted";
    }
}

TEST_F(TaxOfficeBox, ProcessingNoteNeedsNoXpos) {
    const PdfDocument document = printBox("UStBearbeitungshinweis", "titel='Titel' breitevermerk='40'");
    // The title stands at 3 mm, the offset it has in BOXES, so a missing xpos has the effect of 0.
    EXPECT_THAT(document.word("Titel").left, NearMm(3));
    // The line left of the mark: 177 - 40 = 137 mm, plus half of the line thickness of 0.3.
    EXPECT_THAT(document.strokes(1), Contains(IsLine(137.15, TOP + 21, 137.15, TOP + 41, 0.3)));
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(TaxOfficeBox, GridsTakeAMissingOrNegativeCountAsZero) {
    // Without columns nothing is printed, whatever the number of rows, so even two billion rows
    // are harmless next to spalten='-1'. One column without rows still prints its headings, but no
    // cells.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Ende\n"},
        {"zeilen='2000000000' spalten='-1'", "Ende\n"},
        {"spalten='1'", "SB Kz WERT\nEnde\n"},
        {"zeilen='-3' spalten='1'", "SB Kz WERT\nEnde\n"},
    };
    for (const auto& [counts, text] : cases) {
        SCOPED_TRACE(counts);
        const PdfDocument document = printBox("VariableAngaben", "xpos='0' breiteSBKz='8' hoehe='6' " + counts);
        EXPECT_EQ(document.text(), text);
        EXPECT_THAT(document.strokes(1), IsEmpty());
    }
}

TEST_F(TaxOfficeBox, GridsRefuseAHugeCount) {
    for (const char* name : {"VariableAngaben", "VariableAngabenGewStZer"}) {
        // A large count is refused in either direction, for columns even when no rows are given.
        // In the last pair each number is moderate, but the product is 2 to the power of 32, which
        // would become 0 in 32 bits.
        for (const std::string counts :
             {"zeilen='2000000000' spalten='1'", "spalten='2000000000'", "zeilen='65536' spalten='65536'"}) {
            // The parentheses are needed: `name` and " " are both character pointers, which cannot
            // be added.
            SCOPED_TRACE(name + (" " + counts));
            describeTemplate(name, "<kasten xpos='0' " + counts + "/>");
            // Unlike a box that lacks an attribute, a grid that is too large makes the whole print
            // fail.
            EXPECT_NE(print(FORMAT_PDF).result, IPrintAPI::RESULT_OK);
            EXPECT_THAT(log.errors(), Contains(HasSubstr("Tabelle der variablen Angaben ist zu gross")));
        }
    }
}

// Collects only the direct children that are texts, in the order in which the box holds them;
// lines and other elements are skipped.
std::vector<std::string> textsOf(const DruckZeile& zeile) {
    std::vector<std::string> texts;
    for (const auto& child : zeile.getElemente()) {
        if (const auto* text = dynamic_cast<const DruckText*>(child.get())) {
            texts.push_back(text->getText());
        }
    }
    return texts;
}

/// Built from its texts one by one, each the name of its attribute, and from the same texts by name.
template <class Box, std::size_t... I>
void expectTheSameBox(std::index_sequence<I...> /*unused*/) {
    SCOPED_TRACE(Box::ATTRIBUTE[0]);
    // The pack expands to one argument per attribute, so this compiles only if the constructor
    // accepts as many texts as ATTRIBUTE has entries.
    const Box oneByOne(DruckPosInfo(), VEmOString(Box::ATTRIBUTE[I])...);
    const Box byName(DruckPosInfo(), Box::byName(Box::ATTRIBUTE, {VEmOString(Box::ATTRIBUTE[I])...}));
    // A superset, because a box also has fixed texts such as its numbers.
    EXPECT_THAT(textsOf(oneByOne),
                IsSupersetOf(std::vector<std::string>(std::begin(Box::ATTRIBUTE), std::end(Box::ATTRIBUTE))));
    // This comparison includes the order, so two texts that byName() assigned the wrong way round
    // would be noticed.
    EXPECT_EQ(textsOf(oneByOne), textsOf(byName));
}

template <class Box>
void expectTheSameBox() {
    // The number of texts comes from the array itself, so a new attribute is covered without a
    // change here.
    expectTheSameBox<Box>(std::make_index_sequence<std::size(Box::ATTRIBUTE)>());
}

TEST(Verfuegung, TakesItsTextsInTheOrderOfItsAttributes) {
    expectTheSameBox<Verfuegung>();
    expectTheSameBox<VerfuegungKSt>();
    expectTheSameBox<VerfuegungGewSt>();
    expectTheSameBox<VerfuegungGewStZer>();
    expectTheSameBox<VerfuegungFein>();
}

TEST(UStBearbeitungshinweis, KeepsHowItIsDrawn) {
    // The mark is 40 wide in a box 150 wide, moved by 2 to the right and 3 down. The small texts
    // have 7 points and the large ones 9.
    const UStBearbeitungshinweis box(DruckPosInfo(), "Titel", "", "", "Vermerk", 40, 150, 2, 3, 7, 9, 0.5F);
    EXPECT_EQ(box.getMasse().breite, 150);
    EXPECT_EQ(box.getMasse().fontbig, 9);
    const auto& elemente = box.getElemente();
    // Must hold before front() and back() are used below. The last child is the mark, since it is
    // added after the lines and the title.
    ASSERT_EQ(elemente.size(), 16U);
    // The first line, and the mark, 2 mm right of its box and 1 mm below it, before the offsets.
    EXPECT_DOUBLE_EQ(elemente.front()->getPosInfo().getX().get(0, DruckPosition::MILLIMETER), 2);
    EXPECT_DOUBLE_EQ(elemente.front()->getPosInfo().getY().get(0, DruckPosition::MILLIMETER), 3);
    EXPECT_DOUBLE_EQ(elemente.back()->getPosInfo().getX().get(0, DruckPosition::MILLIMETER), 150 - 40 + 2 + 2);
    EXPECT_DOUBLE_EQ(elemente.back()->getPosInfo().getY().get(0, DruckPosition::MILLIMETER), 21 + 3);
    // The cast to a reference throws if the last child is not a text, so a changed order of
    // children cannot pass unnoticed.
    EXPECT_EQ(dynamic_cast<const DruckText&>(*elemente.back()).getGroesse(), 7);
}

TEST(DruckESt7, PrintsItsCodesOnlyWhenTheyAreGiven) {
    // Lists the children as "text@x" in whole millimetres. A child that is not a text appears as
    // "...", so its place is checked too.
    const auto children = [](const DruckESt7& zeile) {
        std::string places;
        for (const auto& child : zeile.getElemente()) {
            const auto* text = dynamic_cast<const DruckText*>(child.get());
            places += formatString("%s@%d ", text ? text->getText() : "...",
                                   std::lround(child->getPosInfo().getX().get(0, DruckPosition::MILLIMETER)));
        }
        return places;
    };
    const std::string always = "a@7 b@10 ...@10 c@87 ...@87 ";
    // The flag adds the "99" at 128, and the three other codes follow because they are given.
    EXPECT_EQ(children({{}, "a", "b", "c", true, "d", "e", "f"}), always + "99@128 d@136 e@144 f@152 ");
    EXPECT_EQ(children({{}, "a", "b", "c", false, "", "", "f"}), always);
    // The last code depends on the one before it: "f" is dropped above where "e" is empty, and
    // here, with "e" given, it is placed at 152 even though its text is empty.
    EXPECT_EQ(children({{}, "a", "b", "c", false, "", "e", ""}), always + "e@144 @152 ");
}

}  // namespace
