/*
 * Pins down how a tax case is identified, how its field values are found again and how formats and
 * tax numbers come out. Where many inputs follow one rule, a loop walks a table of them, so a new
 * case is one more row. The tests share no state.
 */
#include <gtest/gtest.h>

#include "host/ruduzaziz/FeldFormat.h"
#include "host/ruduzaziz/Steuernummer.h"
#include "host/ruduzaziz/Testfall.h"
#include "host/ruduzaziz/VEmOSteuerFall.h"

namespace {

using Ua = Unterfallart;
using Vz = Veranlagungszeitraum;

TEST(Unterfallart, ComparesByNumberElseByNameWithoutCase) {
    const std::tuple<Ua, Ua, int> cases[] = {
        {Ua("010"), Ua(10), 0},     {Ua(9), Ua(10), -1},           {Ua("KapEStA"), Ua("kapesta"), 0},
        {Ua(10), Ua("Bilanz"), -1}, {Ua("ZMDO"), Ua("bilanz"), 1}, {Ua(-99), Ua(-100), 1},
    };
    for (const auto& [a, b, order] : cases) {
        EXPECT_EQ(Ua::compare(a, b), order) << a.getName();
        // compare must return exactly -1, 0 or 1, since the swapped call is checked against the
        // negated value.
        EXPECT_EQ(Ua::compare(b, a), -order) << a.getName();
    }
}

TEST(SteuerFallId, EqualityIgnoresFurtherIdentifiersAndAcceptsALaterDay) {
    const SteuerFallId id("1", Ua(10), Vz::ofTag(2010, 3, 10));
    const std::pair<SteuerFallId, bool> cases[] = {
        {{"1", Ua("10"), Vz::ofTag(2010, 3, 10), "a", "b"}, true},
        {{"1", Ua(10), Vz::ofTag(2010, 3, 15)}, true},
        {{"1", Ua(10), Vz::ofTag(2010, 3, 9)}, false},
        {{"1", Ua(10), Vz::ofTag(2010, 4, 10)}, false},
        {{"1", Ua(10), Vz::ofTag(2011, 3, 10)}, false},
        {{"1", Ua(11), Vz::ofTag(2010, 3, 10)}, false},
        {{"2", Ua(10), Vz::ofTag(2010, 3, 10)}, false},
    };
    for (const auto& [other, equal] : cases) {
        // The day rule depends on the operand order: the left side may have the later day, so 15
        // March matches 10 March but 9 March does not.
        EXPECT_EQ(other == id, equal) << other.toString();
    }
    EXPECT_EQ(SteuerFallId("", Ua(10), Vz::ofJahr(2010), "", "b").toString(),
              "SteuerFallId: stnr=nasid1=na sid2= b ua=10 vz=2010");
}

TEST(VEmOSteuerFall, WalksInOrderOfAdditionAndLooksUpWithDefaults) {
    vemo::data::VEmOErklSteuerFall fall({"9143011310010", Ua(10), Vz::ofJahr(2010)});
    fall.addFeldWert({-1, "B", 0, 0}, "unset");
    fall.addFeldWert({0, "B", 1, 1}, "duplicate");
    fall.addFeldWert({2, "A", 3, 4}, "set");

    std::string walked;
    for (auto values = fall.getFeldWerteIterator(); values->hatWert(); values->naechsterWert()) {
        walked += values->getFeldkennung() + "=" + values->getWert() + " ";
    }
    EXPECT_EQ(walked, "B=unset B=duplicate A=set ");

    bool found = false;
    // -1 is taken as 0 in the first number and 0 as 1 in the last two, so both B values share one
    // key; the lookup returns the one added first.
    EXPECT_EQ(fall.getFeldWert(found, 0, "B", 1, 1), "unset");
    EXPECT_EQ(fall.getFeldWert(found, -1, "B", 0, 1), "unset");
    EXPECT_EQ(fall.getFeldWert(found, 2, "A", 3, 4), "set");
    EXPECT_TRUE(found);
    // A miss also sets found to false, which tells it from a stored empty text.
    EXPECT_EQ(fall.getFeldWert(found, 2, "A", 4, 3), "");
    EXPECT_FALSE(found);
    EXPECT_FALSE(fall.hatFeldWert(0, "A", 3, 4));
    EXPECT_EQ(fall.getFinanzamtsnummer(), 9143);
}

TEST(FeldFormat, TheArgumentsDecideTheKindOfDatesAndNumbers) {
    EXPECT_EQ(FeldFormatDatum("JJJJ/JJJJ", 'W').getIDTyp(), FeldFormat::DATUM);
    EXPECT_EQ(FeldFormatDatum("TT.MM-TT.MM", 'B').getIDTyp(), FeldFormat::DATUM_BEREICH);
    EXPECT_EQ(FeldFormatZahl(-1, "", 2, 0, -1, true, false, 'P').getIDTyp(), FeldFormat::ZAHL);
    EXPECT_EQ(FeldFormatZahl(-1, "", 0, 0, -1, false, false, 'G').getIDTyp(), FeldFormat::GELD_OHNE_CENT);

    // The reference cast below throws std::bad_cast if clone loses the derived type.
    const auto copy = FeldFormatZahl(-1, "", 2, 0, -1, false, false, 'R').clone();
    EXPECT_EQ(copy->getIDTyp(), FeldFormat::GELD_MIT_CENT);
    EXPECT_EQ(dynamic_cast<const FeldFormatZahl&>(*copy).getAnzahlNachkommastellen(), 2);
}

TEST(Steuernummer, IsPrintedInTheFormOfItsState) {
    // The leading digits choose the form and the 0 in fifth place is dropped: 9143011310010 splits
    // into 9, 143, 0, 113 and 10010. Digits beyond the thirteenth are ignored; a number that fits
    // no form is copied unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"9143011310010", "143/113/10010"},
        {"5133081508159", "133/8150/8159"},
        {"2893081508152", "93815/08152"},
        {"2613081508153", "013 815 08153"},
        {"1121081508150", "21/815/08150"},
        {"2722081508154", "22/815/0815/4"},
        {"2129081508158", "29 815 08158"},
        {"9143011310010999999999", "143/113/10010"},
        {"9143111310010", "9143111310010"},  // a digit would be lost
        {"7143011310010", "7143011310010"},
        {"9143", "9143"},
        {"", ""},
    };
    for (const auto& [stnr, expected] : cases) {
        // Left uninitialised, so Format_StNr must write the terminating NUL even for an empty
        // number.
        char printed[STNR_BUFFER_SIZE];
        Format_StNr(stnr, printed);
        EXPECT_STREQ(printed, expected);
    }
}

// An empty marker leaves the decision to the second argument; the other markers overrule it.
TEST(Testfall, AnyMarkerButZerosDenotesOne) {
    EXPECT_TRUE(vemo::istEchtfall("", true));
    EXPECT_FALSE(vemo::istEchtfall("", false));
    EXPECT_TRUE(vemo::istEchtfall("000000000", false));
    EXPECT_FALSE(vemo::istEchtfall("000100", true));
}

}  // namespace
