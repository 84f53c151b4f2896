#include <gmock/gmock.h>

#include "host/vemoutil/Latin9.h"
#include "print/util/AbbreviationService.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using vemo::print::util::AbbreviationService;
using vemo::util::latin9ToUtf8;
using vemo::util::utf8ToLatin9;

class Abbreviation : public testing::Test {
protected:
    void configure(std::string_view mappings) {
        parameters->setStringVariable("abbrev.file.path", folder.write("mappings.txt", utf8ToLatin9(mappings)));
        service.setParameters(parameters);
    }

    std::string replace(std::string_view text) { return latin9ToUtf8(service.replace(utf8ToLatin9(text))); }

    TempDir folder;
    BaseIntrusivePtr<SimplyTypedMap> parameters = makeIntrusive<SimplyTypedMap>();
    AbbreviationService service;
};

TEST_F(Abbreviation, ReplacesWordsAndPhrases) {
    const char* const hanse = "Freie und Hansestadt|FHS";
    const char* const hanseOrFreie = "Freie und Hansestadt|FHS\nFreie|Fr.";
    const struct {
        const char* mappings;
        const char* in;
        const char* out;
    } cases[] = {
        {"Straße|Str.", "Haupt Straße 5", "Haupt Str. 5"},
        {"Straße|Str.", "Haupt-Straße, straße, Straßen", "Haupt-Straße, straße, Straßen"},
        {"Straße|Str.", "In der Straße.", "In der Str.."},
        {"Straße|Str.", "", ""},
        {"Straße.|Str.", "Straße.\nStraße am Markt. In der Straße.", "Str.\nStr. am Markt. In der Str."},
        {"Straße.|Str.\nStraße des Friedens|SdF", "Straße. Straße des Friedens.", "Str. SdF."},
        {hanse, "Die Freie und Hansestadt Hamburg", "Die FHS Hamburg"},
        {hanse, "Freie Presse; Freie, und Hansestadt; Freie und", "Freie Presse; Freie, und Hansestadt; Freie und"},
        {hanse, "Freie und Freie und Hansestadt", "Freie und FHS"},
        {hanseOrFreie, "Freie Presse, Freie und Hansestadt, Freie", "Fr. Presse, FHS, Fr."},
        {"Freie Stadt|FS\nFreie|Fr.\nFreie|zweiter", "Freie Presse", "Fr. Presse"},
        {"Freie Stadt|FS", "Freie 5 Stadt, Freie  Stadt, Freie Stadt", "Freie 5 Stadt, Freie  Stadt, FS"},
        {"#Weg|x\r\n\r\nWeg\r\n.|x\r\n||Weg||W.|mehr\r\nWeg|zweiter", "#Weg", "#W."},
    };
    for (const auto& expected : cases) {
        configure(expected.mappings);
        EXPECT_EQ(replace(expected.in), expected.out) << expected.mappings;
    }
}

TEST_F(Abbreviation, FirstOnlyHoldsAcrossTextsUntilItIsConfiguredAgain) {
    parameters->setStringVariable("abbrev.first.only", "true");
    const char* const mappings = "Straße.|Str.\nFreie Stadt|FS\nFreie|Fr.";
    configure(mappings);
    EXPECT_EQ(replace("Straße. Straße. Freie Stadt, Freie"), "Str. Straße. FS, Fr.");
    EXPECT_EQ(replace("Straße. Freie Stadt, Freie"), "Straße. Freie Stadt, Freie");
    configure(mappings);
    EXPECT_EQ(replace("Straße"), "Str.");
}

TEST_F(Abbreviation, AConfiguredExpressionLosesNoText) {
    parameters->setStringVariable("abbrev.regex", "[A-Za-z]+");
    configure("a|x\nFreie Stadt|FS");
    EXPECT_EQ(replace("a1 Freie 12,50"), "x1 Freie 12,50");

    parameters->setStringVariable("abbrev.regex", "(");
    EXPECT_THROW(configure(""), std::runtime_error);
}

TEST_F(Abbreviation, AnExpressionTooComplexForALongTextEndsInAnException) {
    // A repeated group keeps a state for each character that it has taken; on the stack, that would overflow it.
    parameters->setStringVariable("abbrev.regex", "(\\w)+|$");
    configure("a|x");
    EXPECT_EQ(replace("aaa a"), "aaa x");
    EXPECT_THROW(replace(std::string(1'000'000, 'a')), std::runtime_error);

    parameters = makeIntrusive<SimplyTypedMap>();  // the default expression takes any length
    configure("Straße|Str.");
    const std::string longWord(1'000'000, 'b');
    EXPECT_EQ(replace(longWord + " Straße"), longWord + " Str.");
}

TEST_F(Abbreviation, WithoutMappingsTheTextStays) {
    LogCapture log;
    EXPECT_EQ(replace("Straße"), "Straße");
    service.setParameters(parameters);
    EXPECT_EQ(replace("Straße"), "Straße");
    parameters->setStringVariable("abbrev.file.path", folder.path("missing"));
    service.setParameters(parameters);
    EXPECT_EQ(replace("Straße"), "Straße");
    EXPECT_THAT(log.errors(), testing::ElementsAre("Mappingdatei nicht gesetzt (abbrev.file.path)"));
}

}  // namespace
