/*
 * Fixes the edge behaviour of the text helpers: conversion between UTF-8 and single-byte Latin-9,
 * formatting, number parsing, case mapping, cutting and dates. Bad input has a defined result
 * here, such as a question mark, a limit value or the unchanged text.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "host/vemoutil/FormattedString.h"
#include "host/vemoutil/Latin9.h"
#include "host/vemoutil/StringUtil.h"
#include "host/vemoutil/VemoDate.h"

namespace vemo::util {
namespace {

TEST(Latin9, LiteralsAreConvertedAtCompileTime) {
    EXPECT_STREQ("Maß 5 €"_latin9, "Ma\xDF 5 \xA4");
}

TEST(Latin9, EveryByteSurvivesTheWayThroughUtf8) {
    VEmOString all;
    for (int byte = 0; byte < 256; ++byte) {
        all += static_cast<char>(byte);
    }
    EXPECT_EQ(utf8ToLatin9(latin9ToUtf8(all)), all);
    EXPECT_EQ(latin9ToUtf8("\xE4\xA4\xBD"), "ä€œ");
}

TEST(Latin9, WhatItLacksBecomesAQuestionMark) {
    EXPECT_EQ(utf8ToLatin9("a¤½Ł😀z"), "a????z");
    // One question mark stands for each broken sequence, not for each byte: \xE0\x80\xAF gives
    // one, and the z after the cut-off \xC3 is not swallowed.
    EXPECT_EQ(utf8ToLatin9("a\xC3z\xE0\x80\xAF\xE2\x82"), "a?z??");
    // "<" in four bytes, a surrogate, and a code point beyond Unicode
    for (const char* malformed : {"\xF0\x80\x80\xBC", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(utf8ToLatin9(malformed), "?");
        EXPECT_FALSE(isUtf8(malformed));
    }
    EXPECT_TRUE(isUtf8("\xF0\x9F\x98\x80"));
}

TEST(FormattedString, WritesEachArgumentByItsOwnType) {
    enum Kind { THIRD = 3 };
    EXPECT_EQ(formatString("%s=%d, %u, %s, %d%%", VEmOString("a"), -4, 4294967295U, 'x', THIRD),
              "a=-4, 4294967295, x, 3%");
    // The inserted "%s" must come out as it is and not be read as a format again; padded to three,
    // it gets one blank in front.
    EXPECT_EQ(formatString("%04X %f %3s", 0x10BU, 1.5F, "%s"), "010B 1.500000  %s");
    // The sign counts towards the width, and a number that is too wide is not cut.
    EXPECT_EQ(formatString("%05d|%3d|%02d", -42, -4, -123), "-0042| -4|-123");
    EXPECT_EQ(getFormattedString(4, "%s!", "abcdef"), "abcd");
}

TEST(StringUtil, NumbersSaturate) {
    const struct {
        const char* text;
        bool numeric;
        std::int32_t value;
    } cases[] = {
        {"42", true, 42},
        {"+7", true, 7},
        {"-007", true, -7},
        {"99999999999999999999", true, INT32_MAX},
        {"-2147483649", true, INT32_MIN},
        {"", false, 0},
        {"-", false, 0},
        {"+-1", false, 0},
        {"abc", false, 0},
        {" 12,5", false, 12},
    };
    for (const auto& [text, numeric, value] : cases) {
        // The two functions judge separately: " 12,5" is not numeric and still yields its leading
        // 12.
        EXPECT_EQ(isNumeric(text), numeric) << text;
        EXPECT_EQ(string2Int(text), value) << text;
    }
}

TEST(StringUtil, CaseMappingKnowsUmlauts) {
    // ÷ lies among the small letters of Latin-9, where a plain shift by 0x20 would turn it into ×.
    EXPECT_EQ(toupper("grün ÷ ß"_latin9), "GRÜN ÷ ß"_latin9);
    EXPECT_EQ(tolower("ÄŒ1"_latin9), "äœ1"_latin9);
    EXPECT_TRUE(string2Bool("JA"));
    EXPECT_FALSE(string2Bool("wahr"));
}

TEST(StringUtil, CuttingAndPaddingStayInsideTheText) {
    EXPECT_EQ(trim(" a b \n"), "a b");
    EXPECT_EQ(trim("000", "0"), "");
    EXPECT_EQ(right("ab", 3), "ab");
    EXPECT_EQ(formatRight("5", 3, '0'), "005");
    EXPECT_EQ(formatRight("1234", 3, '0'), "1234");
    // Inserted text is not searched again, or this would never end; an empty pattern changes
    // nothing.
    EXPECT_EQ(replacePattern("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(replacePattern("a", "", "x"), "a");
    EXPECT_EQ(string::find("abc", "cx", 1), 2U);
    EXPECT_EQ(string::find("abc", "cx", 2), NOT_FOUND);
}

TEST(StringUtil, FloatsHaveOneDecimalPointAndNoExponent) {
    const std::tuple<const char*, bool, float> cases[] = {
        {"2", true, 2},    {"-0.5", true, -0.5F}, {"+.25", true, 0.25F},  {"5.", true, 5},
        {"", false, 0},    {".", false, 0},       {"1.5.2", false, 1.5F}, {"1,5", false, 1},
        {"1e3", false, 1}, {"inf", false, 0},     {" 3", false, 3},
    };
    for (const auto& [text, valid, value] : cases) {
        EXPECT_EQ(isFloat(text), valid) << text;
        EXPECT_EQ(string2Float(text), value) << text;
    }
    // A number too large for a float gives 0, whereas string2Int stops at the limit.
    EXPECT_EQ(string2Float(std::string(60, '9')), 0);
}

TEST(StringUtil, TrimmingZerosKeepsTheNumber) {
    // A zero goes only while a digit follows it, so 000 keeps one and 00a becomes 0a. The
    // spelled-out first pair gives the list its element type.
    for (const auto& [text, trimmed] : {std::pair("007", "7"), {"000", "0"}, {"100", "100"}, {"00a", "0a"}, {"", ""}}) {
        EXPECT_EQ(trimLeadingZero(text), trimmed);
    }
}

TEST(VemoDate, PadsItsFieldsAndLeavesOtherTextAlone) {
    EXPECT_EQ((VemoDate{2011, 3, 5, 9, 7, 3}.getFormatted("%d.%m.%Y %H:%M:%S %x")), "05.03.2011 09:07:03 %x");
}

}  // namespace
}  // namespace vemo::util
