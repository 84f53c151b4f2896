/*
 * Checks the model that a print is described with, without making any output: lengths, page
 * ranges, text styles, page placeholders and the containers that hold the elements. The tests need
 * no fixture and share no state. Several go through a table of inputs and expected values, and the
 * container tests follow who owns an element.
 */
#include <limits>

#include <gtest/gtest.h>

#include "print/druck/DruckFile.h"
#include "print/druck/DruckFliesstextBox.h"
#include "print/druck/DruckRechteck.h"
#include "print/druck/DruckText.h"
#include "print/druck/DruckZeile.h"

namespace {

using enum DruckPosition::PosEinheit;

TEST(DruckPosition, ReadsWhatItCanOfAText) {
    // Percentages are taken of the 200 mm passed below, so 50% is 100. A unit counts only directly
    // after the number: 10 cm with a blank is read as 10 mm. In 1.2.3c the number ends at the
    // second point, and the c is no longer its unit.
    const std::pair<const char*, double> millimetres[] = {
        {"10", 10},  {"-2,5cm", -25}, {"72pt", 25.4}, {"1C", 10}, {"50%", 100}, {"+ 3.25mmXYZ", 3.25},
        {"--4", -4}, {"10 cm", 10},   {"abc", 0},     {"", 0},    {".5", 0},    {"1.2.3c", 1.2},
    };
    for (const auto& [text, expected] : millimetres) {
        EXPECT_DOUBLE_EQ(DruckPosition(text).get(200, MILLIMETER), expected) << text;
    }
}

TEST(DruckPosition, ANullTextIsNoLengthAndNoPageRange) {
    const char* none = nullptr;
    EXPECT_TRUE(DruckPositionRel(none).isNull());
    // A null text gives 0 to 0, unlike the empty text in the next test but one, which means page
    // 1.
    const DruckPosInfoSeite seiten(none);
    EXPECT_EQ(std::pair(seiten.getVon(), seiten.getBis()), std::pair(0, 0));
}

TEST(DruckPosition, ConvertsBetweenAllUnits) {
    const std::pair<DruckPosition::PosEinheit, double> inch[] = {{MILLIMETER, 25.4}, {ZENTIMETER, 2.54}, {PUNKT, 72}};
    for (const auto& [from, length] : inch) {
        for (const auto& [to, expected] : inch) {
            // The reference length only matters for percentages and can be 0 here.
            EXPECT_DOUBLE_EQ(DruckPosition(length, from).get(0, to), expected);
        }
        EXPECT_DOUBLE_EQ(DruckPosition(length, from).get(4 * length, PROZENT), 25);
        EXPECT_DOUBLE_EQ(DruckPosition(25, PROZENT).get(4 * length, from), length);
    }
    // A unit that has no conversion leaves the value as it is.
    EXPECT_EQ(DruckPosition(7, static_cast<DruckPosition::PosEinheit>(4)).get(100, PUNKT), 7);
}

TEST(DruckPosInfoSeite, EveryTextIsARange) {
    constexpr auto largest = std::numeric_limits<std::int32_t>::max();
    // Counted from the end, -1 is the last page and -2 the one before it; an open end is -1 as
    // well. In 1--4-9 the empty part is skipped and the third number ignored, which gives 1 to 4.
    // Numbers too large for 32 bits stop at the largest value.
    const std::tuple<const char*, int, int> ranges[] = {
        {"3", 3, 3},
        {" 3 - 5", 3, 5},
        {"3-", 3, -1},
        {"-5", 1, 5},
        {"alle", 1, -1},
        {"7a", 1, -1},
        {"L", -1, -1},
        {"v", -2, -2},
        {"2-v", 2, -2},
        {"v-l", -2, -1},
        {"*", 1, 1},
        {"2-*", 2, -1},
        {"", 1, 1},
        {"0", 1, 1},
        {"1--4-9", 1, 4},
        {"1,2", 12, 12},
        {"99999999999999999999-99999999999999999999", largest, largest},
        {"l00000000000000000000", 1, 1},
    };
    for (const auto& [text, von, bis] : ranges) {
        const DruckPosInfoSeite seiten(text);
        EXPECT_EQ(std::pair(seiten.getVon(), seiten.getBis()), std::pair(von, bis)) << text;
    }
}

TEST(DruckText, APredefinedStyleReplacesFontAndAlignment) {
    DruckText text({}, "x", 9, DruckText::FETT_KURSIV, DruckText::TIMES);
    const auto style = [&] {
        return std::tuple(text.getGroesse(), text.getSchriftart(), text.isFett(), text.isUnterstreichen(),
                          text.isKursiv(), text.getAusrichtung());
    };
    // Rejected numbers return false and must leave the style as the constructor set it; 12 is
    // accepted and sets size, font and alignment together.
    EXPECT_FALSE(text.setVPE(0));
    EXPECT_FALSE(text.setVPE(27));
    EXPECT_EQ(style(), std::tuple(9, DruckText::TIMES, true, false, true, DruckAttribute::LINKS));
    EXPECT_TRUE(text.setVPE(12));
    EXPECT_EQ(style(), std::tuple(7, DruckText::HELVETICA, false, false, false, DruckAttribute::RECHTS));
    text = DruckText({}, "x", VpeId{26});
    EXPECT_EQ(style(), std::tuple(9, DruckText::HELVETICA, true, true, false, DruckAttribute::LINKS));
}

TEST(DruckTextSeite, FillsInTheFirstOfEachPlaceholder) {
    const std::pair<const char*, const char*> cases[] = {
        {"${haru.seitennummer}/${haru.seitengesamt} ${haru.seitennummer}", "2/15 ${haru.seitennummer}"},
        {"${haru.seitengesamt} > ${haru.seitennummer}", "15 > 2"},
        {"von ${haru.seitengesamt}", "von 15"},
        {"ohne", "ohne"},
    };
    for (const auto& [text, expected] : cases) {
        // On page 2 of 15 the first row keeps its second page number placeholder as text, since
        // one of each kind is replaced.
        EXPECT_EQ(DruckTextSeite({}, text, VpeId{1}).getTextFuerSeite(2, 15), expected);
    }
}

TEST(DruckContainer, OwnsOnlyWhatItIsToldTo) {
    DruckRechteck borrowed({}, {}, {});
    ZeigerHandler<DruckElement> survivor;
    {
        DruckZeile zeile{DruckPosInfo()};
        EXPECT_TRUE(zeile.add(&borrowed, false));
        EXPECT_FALSE(zeile.add(nullptr, true));
        zeile.emplace<DruckText>(DruckPosInfo(), "bleibt", VpeId{1});
        // The copy is a temporary that is gone after this statement, and zeile ends with the
        // block. The handle alone keeps the text alive for the check below.
        survivor = DruckZeile(zeile).getElement(1);
        EXPECT_FALSE(zeile.getElement(2));
        EXPECT_FALSE(zeile.getElement(-1));
    }
    EXPECT_EQ(survivor->dumpToString(), "Typ: TEXT (ID: 3): bleibt\n");
}

TEST(DruckContainer, DumpsItsChildren) {
    DruckSpalte spalte{DruckPosInfo()};
    spalte.emplace<DruckTextFrei>(DruckPosInfo(), "quer", 9, DruckText::COURIER, false, false, false, 45);
    // emplace returns the new child, so the box lands inside the DruckZeile and not beside it;
    // hence 2 elements outside and 1 inside.
    spalte.emplace<DruckZeile>(DruckPosInfo()).emplace<DruckFliesstextBox>(DruckPosInfo());
    EXPECT_EQ(spalte.dumpToString(),
              "DruckSpalte BEGIN (2 Elemente)\n"
              "Typ: TEXT_FREI (ID: 5)\nTyp: TEXT (ID: 5): quer\n"
              "DruckZeile BEGIN (1 Elemente)\nTyp: Unbekannt (ID: 6)\nTyp: FT-Box (ID: 6)\nDruckZeile ENDE\n"
              "DruckSpalte ENDE\n");
}

TEST(DruckDokument, AnswersNullForWhatItDoesNotHave) {
    DruckDokument dokument("d");
    EXPECT_EQ(dokument.addLesezeichen("ohne Element", nullptr), nullptr);
    EXPECT_EQ(dokument.getLesezeichen(0), nullptr);
    EXPECT_EQ(dokument.getDruckElement(0), nullptr);
    EXPECT_EQ(DruckFile().getDruckDokument(0), nullptr);
}

}  // namespace
