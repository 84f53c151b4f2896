/*
 * Fills a small document with texts, lines, frames and containers, renders it to PDF and compares
 * what is read back from that PDF with positions worked out by hand. Elements go into the
 * fixture's dokument first, and print() then gives a PdfDocument to be asked for words, lines,
 * strokes or raw content. Both suites are aliases of one fixture class, so they differ in name
 * alone. Most expectations are in millimetres, built from the glyph widths DIGIT and BLANK and the
 * line height LINE.
 */
#include "HaruTest.h"
#include "print/druck/DruckFliesstextBox.h"
#include "print/druck/DruckZeile.h"
#include "print/druck/haru/HaruDokument.h"

using namespace testing;
using namespace vemo::print::druck::haru;

namespace {

using HaruTexte = HaruTest;
using HaruFormen = HaruTest;

/// The width of a digit.
constexpr double DIGIT = 5.56 * MM_PER_POINT;
/// The width of a blank, and of "?" that of a digit.
constexpr double BLANK = 2.78 * MM_PER_POINT;

TEST_F(HaruTexte, AreAlignedWithinTheirWidthAndAroundTheirY) {
    constexpr double height = LINE + 2 * 2;
    // Every case prints "7" at (100, 100) with a margin of 2. Right-aligned in a width of 40, the
    // text ends at 100 + 40 - 2, so it starts at 138 - DIGIT. With a width of 0 the x itself is
    // the right edge: 100 - 2 - DIGIT. For ZENTRIERTUNTEN the y is the lower edge, so the text
    // starts at 100 - height + 2.
    const struct {
        DruckAttribute::Ausrichtung ausrichtung;
        double breite, x, y;
    } cases[] = {
        {DruckAttribute::LINKS, 40, 102, 102},
        {DruckAttribute::RECHTS, 40, 138 - DIGIT, 102},
        {DruckAttribute::RECHTS, 0, 98 - DIGIT, 102},
        {DruckAttribute::ZENTRIERTMITTE, 40, 120 - DIGIT / 2, 100 - height / 2},
        {DruckAttribute::ZENTRIERTUNTEN, 0, 100 - DIGIT / 2, 102 - height},
    };
    std::vector<Matcher<PdfDocument::Word>> expected;
    for (const auto& [ausrichtung, breite, x, y] : cases) {
        // One page per case, numbered by the expectations gathered so far, keeps the words in the
        // order of the cases.
        const int page = static_cast<int>(expected.size()) + 1;
        DruckText& text = addText(dokument, "7", on(std::to_string(page).c_str(), 100, 100));
        text.setAusrichtung(ausrichtung);
        text.setBreite(mm(breite));
        text.setRand(mm(2));
        expected.push_back(IsAt(page, x, y));
    }
    EXPECT_THAT(print().words(), ElementsAreArray(expected));
}

// A line break is drawn as a blank and a control character as "?", so these are what the text is aligned by.
TEST_F(HaruTexte, AreAlignedByWhatIsDrawn) {
    const char* const texts[] = {"7\r\n7", "7\x01"};
    for (int page = 1; const char* text : texts) {
        DruckText& drawn = addText(dokument, text, on(std::to_string(page++).c_str(), 100, 100));
        drawn.setAusrichtung(DruckAttribute::RECHTS);
        drawn.setBreite(mm(40));
    }
    const PdfDocument pdf = print();
    // Page 1 carries "7 7", two digits and a blank wide, and page 2 "7?", two digits wide; both
    // end at 100 + 40. The wildcard stands for the second "7" of page 1.
    EXPECT_THAT(pdf.words(), ElementsAre(IsAt(1, 140 - 2 * DIGIT - BLANK, 100), _, IsAt(2, 140 - 2 * DIGIT, 100)));
}

TEST_F(HaruTexte, BreakBetweenWordsAndWithinThemOnlyWhenTheyMust) {
    // The width is counted in digits, and a blank counts half of one. "111 222" needs 6.5 of its
    // 7, so "333" moves down and the blanks at the break vanish. A hyphen or slash stays at the
    // end of its line, while an amount such as "1.234,56€" moves down whole. A width too small for
    // one digit, even a negative one, still puts one character on each line.
    const struct {
        const char* text;
        double digits;
        std::vector<std::string> lines;
    } cases[] = {
        {"111 222   333 444", 7, {"111 222", "333 444"}},
        {"11 1.234,56€", 9, {"11", "1.234,56€"}},
        {"11 Größe(ä)", 8, {"11", "Größe(ä)"}},
        {"1111-2222/3333", 7, {"1111-", "2222/", "3333"}},
        {"1234567890", 4.5, {"1234", "5678", "90"}},
        {"12 3", 0.5, {"1", "2", "3"}},
        {"12", -3, {"1", "2"}},
        {"12\r\n34\t56", 20, {"12 34 56"}},
    };
    for (const auto& [text, digits, lines] : cases) {
        addText(dokument, text, flowing(20, {.neueSeite = true})).setBreite(mm(digits * DIGIT));
    }
    const PdfDocument pdf = print();
    // The first case is expected on page 1, so asking for a new page at the very start must not
    // leave an empty one behind.
    for (int page = 1; const auto& [text, digits, lines] : cases) {
        EXPECT_EQ(pdf.lines(page++), lines) << text;
    }
}

TEST_F(HaruTexte, TakeTheRoomOfTheirLinesSpacingAndMargin) {
    DruckText& text = addText(dokument, "1111 22", flowing(10));
    // The margin leaves 10 of these 14 mm, too few for the 6.5 digit widths (about 12.7 mm) of
    // "1111 22", so the text takes two lines.
    text.setBreite(mm(14));
    text.setRand(mm(2));
    text.setPlatzDavor(mm(5));
    text.setPlatzDazwischen(mm(1));
    text.setPlatzDanach(mm(7));
    text.setAusrichtung(DruckAttribute::RECHTS);
    text.setRahmen(DruckAttribute::RAHMEN_GESCHLOSSEN);
    text.setRahmenDicke(mm(0.5));
    text.setLinienArt(DruckLinie::GEPUNKTET);
    // An empty text takes no room and draws no frame, whatever space it asks for; otherwise the
    // next text would start 50 mm lower.
    DruckText& empty = addText(dokument, "");
    empty.setPlatzDavor(mm(50));
    empty.setRahmen(DruckAttribute::RAHMEN_GESCHLOSSEN);
    DruckText& unbroken = addText(dokument, "3333 4444");
    unbroken.setBreite(mm(5));
    unbroken.setKeinUmbruch(true);

    const PdfDocument pdf = print();
    // 5 before, 2 margin, a line, 1 between, a line, 2 margin and 7 after. The spacing of 1 counts
    // between the lines and not after the last one, and the frame encloses the space before and
    // after as well.
    const double end = 17 + 2 * LINE;
    EXPECT_THAT(pdf.words(), UnorderedElementsAre(IsAt(1, 22 - 4 * DIGIT, 7), IsAt(1, 22 - 2 * DIGIT, 8 + LINE),
                                                  IsAt(1, 0, end), IsAt(1, 4.5 * DIGIT, end)));
    EXPECT_THAT(pdf.strokes(1), ElementsAre(IsRectangle(10, 0, 24, end, 0.5, "1 2")));
    EXPECT_THAT(log.messages(), IsEmpty());
}

TEST_F(HaruTexte, AreColouredUnderlinedAndTurnedWithoutAffectingTheNext) {
    DruckText& text = addText(dokument, "12", on("1", 20, 30));
    text.setUnterstreichen(true);
    text.setTextFarbe(DruckFarbe::ROT);
    addText(dokument, "ÄÖÜäöüß€§", on("1", 20, 50));
    dokument.emplace<DruckTextFrei>(on("2", 50, 200), "1234", SIZE, DruckText::HELVETICA, false, false, false, 90);

    const PdfDocument pdf = print();
    constexpr double y = 30 + (9.31 + 2.25 / 2) * MM_PER_POINT;
    EXPECT_THAT(pdf.strokes(1), ElementsAre(IsLine(20, y, 20 + 2 * DIGIT, y, 2.25 / 5 * MM_PER_POINT)));
    // "rg" sets the fill colour, which text is painted with: red ahead of "12", and black again
    // ahead of a later text.
    EXPECT_THAT(pdf.content(1), ContainsRegex("1 0 0 rg.*\\(12\\).*0 0 0 rg.*Tj"));
    EXPECT_THAT(pdf.word("ÄÖÜäöüß€§"), IsAt(1, 20, 50));
    const PdfDocument::Word turned = pdf.word("1234");
    EXPECT_THAT(turned.bottom, NearMm(200 + 9.31 * MM_PER_POINT));
    // Turned by 90 degrees, the text runs along the page's height, so the word is as tall as its
    // four digits are wide.
    EXPECT_THAT(turned.bottom - turned.top, NearMm(4 * DIGIT));
}

// An underline takes the colour of its text, and what is stroked after it is black again.
TEST_F(HaruTexte, TheLinesAfterAnUnderlineAreBlack) {
    DruckText& text = addText(dokument, "12", flowing());
    text.setUnterstreichen(true);
    text.setTextFarbe(DruckFarbe::ROT);
    addRectangle(dokument, 10, 10);
    // "RG" sets the stroke colour and "S" strokes. As [^S]* cannot skip a stroke, the rectangle
    // ("re") has to be the first thing stroked after the change to black.
    EXPECT_THAT(print().content(1), ContainsRegex("1 0 0 RG[^S]*S.*0 0 0 RG[^S]*re.S"));
}

TEST_F(HaruFormen, LinesLieWithinTheirAreaAndFramesCloseTheirCorners) {
    dokument.setRand(mm(10), mm(20), mm(0), mm(0));
    dokument.emplace<DruckTrennlinie>(flowing(), mm(2), DruckLinie::GESTRICHELT);
    dokument.emplace<DruckLinieSenkrecht>(flowing(30), 20, 1, DruckLinie::DURCHGEZOGEN);
    // Unlike RAHMEN_GESCHLOSSEN, which gives one rectangle, this value has the four sides drawn as
    // separate lines.
    const auto allSidesOpen = DruckAttribute::RahmenArt{0x0F};
    dokument.emplace<DruckFliesstextBox>(flowing(), DruckAttribute::LINKS, allSidesOpen, DruckLinie::DURCHGEZOGEN,
                                         mm(2), mm(30));
    // Strokes are given by their centre line: the vertical line, 1 thick and 30 in from the margin
    // of 10, runs at 40.5. The box reaches from 37 to 67, and each side is longer by half the
    // thickness at both ends, 36 to 68, so that no corner stays open.
    EXPECT_THAT(print().strokes(1),
                ElementsAre(IsLine(10, 11, 190, 11, 2, "5"), IsLine(40.5, 17, 40.5, 37, 1), IsLine(10, 36, 10, 68, 2),
                            IsLine(190, 36, 190, 68, 2), IsLine(9, 37, 191, 37, 2), IsLine(9, 67, 191, 67, 2)));
}

TEST_F(HaruFormen, ARowPlacesByOffsetsAndAColumnStacks) {
    DruckPosInfo position = flowing(10);
    position.setFixeBreite(mm(100));
    auto& zeile = dokument.emplace<DruckZeile>(position, mm(30));
    addText(zeile, "links", offset("5", "1"));
    auto& spalte = zeile.emplace<DruckSpalte>(offset("50%", "0"));
    addText(spalte, "oben");
    addText(spalte, "unten", offset("3", "2"));
    addRectangle(zeile, 20, 4, offset("0", "100%"));
    dokument.emplace<DruckSpalte>(flowing());
    addText(dokument, "danach");

    const PdfDocument pdf = print();
    // The column holds two lines and the offset of 2 between them. The rectangle's "100%" refers
    // to this height, so it hangs below the column and makes the row 4 higher.
    const double inner = 2 * LINE + 2;
    EXPECT_THAT(pdf.word("links"), IsAt(1, 15, 1));
    EXPECT_THAT(pdf.word("oben"), IsAt(1, 60, 0));
    EXPECT_THAT(pdf.word("unten"), IsAt(1, 63, LINE + 2));
    EXPECT_THAT(pdf.strokes(1), ElementsAre(IsRectangle(10, inner, 30, inner + 4)));
    EXPECT_THAT(pdf.word("danach"), IsAt(1, 0, inner + 4));
    EXPECT_THAT(log.messages(), IsEmpty());
}

// Both containers are one line of text high but claim 30 mm. The flow trusts the claim, so
// "danach" starts at 60, and each container logs one warning.
TEST_F(HaruFormen, TheFlowGoesByAFixedHeightAndWarnsWhenItIsNotWhatWasDrawn) {
    DruckPosInfo position;
    position.setFixeHoehe(mm(30));
    addText(dokument.emplace<DruckZeile>(position), "Zeile");
    addText(dokument.emplace<DruckSpalte>(position), "Spalte");
    addText(dokument, "danach");
    EXPECT_THAT(print().word("danach"), IsAt(1, 0, 60));
    EXPECT_THAT(log.messages(), AllOf(SizeIs(2), Each("Fehler bei Berechnung der Elementhoehe!")));
}

TEST_F(HaruFormen, ALongColumnIsAsHighAsItWasMeasured) {
    for (int top = 0; top < 20; ++top) {
        auto& zeile = dokument.emplace<DruckZeile>(flowing());
        // Spaces from 0 to 13.3 mm let the 65 line heights add up from different starting values.
        // If measuring and drawing rounded differently, the warning of the test above would appear
        // in the log.
        zeile.setPlatzDavor(mm(top * 0.7));
        auto& spalte = zeile.emplace<DruckSpalte>(flowing());
        for (int line = 0; line < 65; ++line) {
            addText(spalte, "x");
        }
    }
    EXPECT_TRUE(ausgabe());
    EXPECT_THAT(log.messages(), IsEmpty());
}

TEST_F(HaruFormen, ABoxWithAPageRangeWrapsWithinItsWidthAndCanEndAtItsY) {
    auto& box = dokument.emplace<DruckFliesstextBox>(on("1-2", 20, 100), DruckAttribute::LINKSUNTEN,
                                                     DruckAttribute::RAHMEN_GESCHLOSSEN);
    box.setBreite(mm(30));
    addText(box, "1111111 2222222 3333333");
    addText<DruckTextSeite>(box, "${haru.seitennummer}/${haru.seitengesamt}");
    // This empty text draws nothing but forces a third page, which makes the total 3 while the box
    // stays on pages 1 and 2.
    addText(dokument, "", flowing(0, {.mindestSeite = 3}));

    const PdfDocument pdf = print();
    EXPECT_THAT(pdf.lines(2), ElementsAre("1111111 2222222", "3333333", "2/3"));
    EXPECT_THAT(pdf.word("1/3"), IsAt(1, 20, 100 - LINE));
    // The y of 100 is the lower edge, so three lines push the top up to 100 - 3 * LINE.
    EXPECT_THAT(pdf.strokes(2), ElementsAre(IsRectangle(20, 100 - 3 * LINE, 50, 100, 0)));
}

TEST_F(HaruFormen, AContainerIsAsWideAsItsChildrenAndTheGapsBetweenThem) {
    DruckZeile zeile(flowing(), DruckPosition("10pt"));
    addText(zeile, "1234");
    zeile.emplace<DruckRechteck>(flowing(), DruckPosition("50%"), mm(1));
    zeile.emplace<DruckFliesstextBox>(flowing()).setBreite(DruckPosition("7pt"));

    HaruPdf pdf;
    HaruFile fonts(pdf);
    HaruDokument layout(fonts, dokument, false);
    // In points, with 200 available: four digits, 50% of 200, the fixed 7, and two gaps of 10
    // between three children, 149.24 in all.
    EXPECT_FLOAT_EQ(layout.createHaruElement(&zeile)->getBreite(HaruSeite{}, 200), 4 * 5.56 + 100 + 7 + 2 * 10);
}

TEST_F(HaruFormen, AbsurdNumbersStillMakeAValidFile) {
    // 400 nines exceed the largest double, about 1.8e308. The 1e300 below still fits a double but
    // no longer a float.
    const DruckPosition infinite(std::string(400, '9'));
    addRectangle(dokument.emplace<DruckZeile>(DruckPosInfo({}, infinite)), 1e300, -1e300, flowing(-1e300));
    addText(dokument, "x", on("1", 10, 10)).setWinkel(std::numeric_limits<float>::infinity());
    EXPECT_THAT(print().word("x"), IsAt(1, 10, 10));
}

}  // namespace
