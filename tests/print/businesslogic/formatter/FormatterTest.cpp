#include <gmock/gmock.h>

#include "print/businesslogic/formatter/FormatterFactory.h"
#include "print/data/synthetic/SyntheticFormats.h"
#include "support/DataItems.h"
#include "support/LogCapture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using namespace vemo::print::businesslogic::formatter;

namespace {

/// The printed text and the text beside the Kennzahl.
using Texts = std::pair<std::string, std::string>;

FeldProperties::FeldFormatPtr formatOf(const char* letter) {
    return vemo::print::data::synthetic::SyntheticFormats::getInstance()->get(letter);
}

Texts formatAs(FeldFormat::FeldFormatID_t kind, const FeldProperties::FeldFormatPtr& feldFormat, const char* wert,
               const char* sonderdruck = "") {
    const auto field = makeField({{"property.feld.kennung", "4711"},
                                  {"property.feld.wert", wert},
                                  {"property.feld.sonderdruck", sonderdruck},
                                  {"property.feld.feldformat", feldFormat}});
    FieldContext context(field.get());
    context.setVZ("2010");
    const Formatter* formatter = FormatterFactory::getInstance(kind);
    Texts texts{"", "untouched"};
    texts.first = formatter->format(&context, &texts.second);
    EXPECT_EQ(formatter->format(&context, nullptr), texts.first);
    return texts;
}

void expectNumbers(const char* letter, const char* sonderdruck,
                   std::initializer_list<std::pair<const char*, const char*>> cases) {
    const auto feldFormat = formatOf(letter);
    for (const auto& [wert, expected] : cases) {
        const LogCapture log;
        EXPECT_EQ(formatAs(feldFormat->getIDTyp(), feldFormat, wert, sonderdruck), Texts(expected, expected)) << wert;
        EXPECT_THAT(log.warnings(), IsEmpty()) << wert;
    }
}

/// Printed as it stands, which each call of the formatter reports.
void expectPrintedAsGiven(const char* letter, const char* sonderdruck, const char* wert) {
    const auto feldFormat = formatOf(letter);
    const LogCapture log;
    EXPECT_EQ(formatAs(feldFormat->getIDTyp(), feldFormat, wert, sonderdruck), Texts(wert, wert)) << wert;
    const std::string warning =
        "Der Wert von Feld 4711 (vordruck 0, mzi -, untersachbereich 0) ist keine Zahl und wird unveraendert gedruckt";
    EXPECT_THAT(log.warnings(), ElementsAre(warning, warning)) << wert;
}

TEST(ZahlFormatter, WithTwoDecimalPlacesBareDigitsAreHundredths) {
    expectNumbers("S", "",
                  {{"", "0,00"},
                   {"5", "0,05"},
                   {"45", "0,45"},
                   {"100", "1,00"},
                   {"12345", "123,45"},
                   {"1234567", "12.345,67"},
                   {"-5", "-0,05"},
                   {"+12", "+0,12"},
                   {"-12345", "-123,45"},
                   {" 584000", "5.840,00"},
                   {"584000 ", "5.840,00"},
                   {"\t-5\r\n", "-0,05"},
                   {"0012", "0,12"},
                   {"-0005", "-0,05"},
                   {"00", "0,00"},
                   {"000100", "1,00"},
                   {" ", "0,00"},
                   {"\t \r\n", "0,00"},
                   {"1234567890123456789012", "12.345.678.901.234.567.890,12"}});
}

TEST(ZahlFormatter, GivenDecimalsArePaddedAndNeverCut) {
    expectNumbers("P", "",
                  {{"1234,56", "1.234,56"},
                   {"1234.56", "1.234,56"},
                   {"12,5", "12,50"},
                   {"-1234.5", "-1.234,50"},
                   {"1,234", "1,234"},
                   {"0,99999", "0,99999"},
                   {"7,", "7,00"},
                   {",5", "0,50"},
                   {"-.05", "-0,05"},
                   {"0012,5", "12,50"},
                   {"00,5", "0,50"},
                   {" 1234.5 ", "1.234,50"}});
}

TEST(ZahlFormatter, WithOtherDecimalPlacesItOnlyGroups) {
    expectNumbers("M", "",
                  {{"", ""},
                   {"12", "12"},
                   {"-123", "-123"},
                   {"+1234", "+1.234"},
                   {"-123456", "-123.456"},
                   {"1234567", "1.234.567"},
                   {"1234.5", "1.234,5"},
                   {" +1234 ", "+1.234"},
                   {"0012", "12"},
                   {"-0001234", "-1.234"},
                   {"000", "0"},
                   {"  ", ""}});
}

TEST(ZahlFormatter, PrintsAnAreaAsHectaresAresAndSquareMetres) {
    expectNumbers("S", "ha/a/m",
                  {{"7", "0/00/07"},
                   {"12345", "1/23/45"},
                   {"1234567", "123/45/67"},
                   {"-99", "-0/00/99"},
                   {" 12345 ", "1/23/45"},
                   {"0012345", "1/23/45"}});
    expectNumbers("G", "HA/A/M", {{"12345", "12.345"}});
    expectPrintedAsGiven("S", "ha/a/m", "12,5");
}

TEST(ZahlFormatter, WhatIsNoPlainNumberPrintsUnchanged) {
    for (const char* wert : {"abcd", "-", " - ", ",", "1.234,56", "1.234.567", "12 34", "--5", "12-3", "1,2e5"}) {
        expectPrintedAsGiven("S", "", wert);
        expectPrintedAsGiven("G", "", wert);
        expectPrintedAsGiven("G", "ha/a/m", wert);
    }
}

TEST(Formatter, DatesAndTextsFollowTheirFormat) {
    const struct {
        const char* letter;
        const char* wert;
        Texts expected;
    } cases[] = {
        {"K", "05", {"05.2010", "05.2010"}},
        {"T", "31.12.", {"31.12.2010", "3112"}},
        {"D", "31.12.2009", {"31.12.2009", "31122009"}},
        {"B", "01.01-30.06", {"01.01-30.06", "01013006"}},
        {"d", "12.10", {"12.10", "1210"}},
        {"e", "31.12.10", {"31.12.10", "311210"}},
        {"I", "12 345", {"12 345", "12 345"}},
        {"C", "1234.5", {"1234.5", "1234.5"}},
        {"X", "X", {"X", "X"}},
        {"Y", "2", {"2", "2"}},
        {"H", "Hallo", {"Hallo", "Hallo"}},
    };
    const LogCapture log;
    for (const auto& [letter, wert, expected] : cases) {
        EXPECT_EQ(formatAs(formatOf(letter)->getIDTyp(), formatOf(letter), wert), expected) << letter;
    }
    EXPECT_THAT(log.messages(), IsEmpty());
}

TEST(DatumFormatter, ADateWithoutItsYearGetsTheAssessmentYearAndNeverTwo) {
    const struct {
        const char* letter;
        const char* wert;
        Texts expected;
    } cases[] = {
        {"T", "15.03.", {"15.03.2010", "1503"}},
        {"T", "15.03", {"15.03.2010", "1503"}},
        {"T", "1.3.", {"1.3.2010", "13"}},
        {"T", " 15.03. ", {"15.03.2010", "1503"}},
        {"T", "15.03.2010", {"15.03.2010", "15032010"}},
        {"T", "15.03.09", {"15.03.09", "150309"}},
        {"T", "", {"", ""}},
        {"T", " \t", {"", ""}},
        {"T", "31.03.", {"31.03.2010", "3103"}},
        {"T", "28.02.", {"28.02.2010", "2802"}},
        {"T", "29.02.2012", {"29.02.2012", "29022012"}},
        {"T", "29.02.00", {"29.02.00", "290200"}},
        {"K", "3", {"3.2010", "3.2010"}},
        {"K", "03.", {"03.2010", "03.2010"}},
        {"K", "03.2010", {"03.2010", "03.2010"}},
        {"K", "", {"", ""}},
        {"K", "  ", {"", ""}},
    };
    const LogCapture log;
    for (const auto& [letter, wert, expected] : cases) {
        EXPECT_EQ(formatAs(FeldFormat::DATUM, formatOf(letter), wert), expected) << letter << " " << wert;
    }
    EXPECT_THAT(log.messages(), IsEmpty());
}

TEST(DatumFormatter, WhatIsNoDateOfItsFormatPrintsUnchanged) {
    const std::tuple<const char*, std::string, std::vector<const char*>> cases[] = {
        {"T", "TT.MM.", {"15.03.20102010", "15.032010",  "15",         "32.03.",          "15.13.",
                         "00.03.",         "15.03.201",  "015.03.",    "15..03",          "15-03-",
                         "15.03.2010.",    "15. 03.",    "abc",        "99999999999.03.", "31.02.",
                         "29.02.",         "30.02.2012", "31.04.",     "31.06.2010",      "31.09.",
                         "31.11.",         "29.02.2011", "29.02.2100", "29.02.10"}},
        {"K", "MM", {"03.2010.2010", "13", "0", "003", "03.201", "15.03.", "03.10.2010", "03,2010", "99999999999"}},
    };
    for (const auto& [letter, format, werte] : cases) {
        for (const char* wert : werte) {
            const std::string warning =
                "Der Wert von Feld 4711 (vordruck 0, mzi -, untersachbereich 0) ist kein Datum der Form " +
                std::string(format) + " und wird unveraendert gedruckt";
            const LogCapture log;
            EXPECT_EQ(formatAs(FeldFormat::DATUM, formatOf(letter), wert), Texts(wert, wert)) << wert;
            EXPECT_THAT(log.warnings(), ElementsAre(warning, warning)) << wert;
        }
    }
}

TEST(Formatter, AFormatOfTheWrongKindIsReportedAndTheValueKept) {
    const std::tuple<FeldFormat::FeldFormatID_t, std::string, const char*> cases[] = {
        {FeldFormat::DATUM, "DatumFormatter", ""},
        {FeldFormat::VORDEFINIERT, "VordefiniertFormatter", ""},
        {FeldFormat::ZAHL, "ZahlFormatter", "untouched"},
    };
    for (const auto& [kind, name, kzWert] : cases) {
        for (const auto& feldFormat : {formatOf("C"), FeldProperties::FeldFormatPtr()}) {
            const LogCapture log;
            EXPECT_EQ(formatAs(kind, feldFormat, "1234"), Texts("1234", kzWert));
            EXPECT_THAT(log.errors(), testing::Contains("Illegales Feldformat für " + name + ": 4711"));
        }
    }
}

TEST(FormatterFactory, AnUnknownKindGetsTheTextFormatterThatIsInUse) {
    const LogCapture log;
    const Formatter* text = FormatterFactory::getInstance(FeldFormat::STRING);
    EXPECT_EQ(FormatterFactory::getInstance(static_cast<FeldFormat::FeldFormatID_t>(42)), text);
    EXPECT_THAT(log.errors(), ElementsAre("Unbekanntes Feldformat: 42. Es wird das Feldformat 'String' verwendet."));
}

}  // namespace
