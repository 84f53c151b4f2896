/*
 * Checks how TextParser splits a text into static pieces and commands framed by @@@. The table of
 * readable samples goes through a helper that flattens the pieces into one bracketed string, so
 * that each expectation fits on a line. The other tests cover positions, the error and fault
 * offset of a failed parse, the agreement of a default parser with one that is given the default
 * patterns, and very long input.
 */
#include <random>

#include <gmock/gmock.h>

#include "print/output/assembled/interpreter/TextParser.h"
#include "support/LogCapture.h"

namespace {

using vemo::print::output::assembled::interpreter::TextParser;
using Pieces = std::vector<TextParser::snippet_string_t>;

/// Static text as it is, a command as "[<type> <name>|<parameter>=<value>|...]".
std::string outline(std::string_view text) {
    Pieces pieces;
    EXPECT_TRUE(TextParser().parseText(text, pieces));
    std::string result;
    for (const auto& piece : pieces) {
        if (piece.snippetType == TextParser::STATIC_TEXT) {
            result += piece.text;
            continue;
        }
        result += '[' + std::to_string(piece.snippetType) + ' ' + piece.commandInfo.commandName;
        // Walks the list of names, not the map, so that order and repeats show: w n="1" w n="2"
        // gives "|w n=2|w n=2", two names that share the last value.
        for (const VEmOString& name : piece.commandInfo.parameterNames) {
            result += '|' + name + '=' + piece.commandInfo.parameters.at(name);
        }
        result += ']';
    }
    return result;
}

std::string repeated(std::string_view text, int count) {
    std::string result;
    while (count-- > 0) {
        result += text;
    }
    return result;
}

TEST(TextParser, RecordsWhereEachPieceStands) {
    Pieces pieces;
    // Both offsets are inclusive and cover the @@@ marks, which the text of the piece leaves out:
    // the command takes 25 characters, 6 to 30, but its text has 19.
    ASSERT_TRUE(TextParser().parseText("Hallo @@@<echo message=\"x\"/>@@@!\n", pieces));
    const Pieces expected = {
        {0, 5, TextParser::STATIC_TEXT, "Hallo ", {}},
        {6, 30, TextParser::SELF_CLOSING_COMMAND, "<echo message=\"x\"/>", {"echo", {"message"}, {{"message", "x"}}}},
        {31, 32, TextParser::STATIC_TEXT, "!\n", {}},
    };
    EXPECT_TRUE(pieces == expected);
}

TEST(TextParser, ReadsCommandsAndParameters) {
    // The first >@@@ ends a command even inside quotes, so the rest of m="x>@@@y" becomes static
    // text. What cannot be read as a parameter yields one with empty name and value, shown as
    // "|=". A tab does not end the command name, as a blank does.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {R"(@@@<if e="1">@@@a@@@</if>@@@b)", "[3 if|e=1]a[4 /if]b"},
        {R"(\@@@<a/>@@@ @@@<unclosed)", R"(\@@@<a/>@@@ @@@<unclosed)"},
        {R"(\@@@<a>@@@<b/>@@@)", R"(\@@@<a>[2 b])"},
        {"@@@<a m=\"x > \ny\" n=\"\" />@@@", "[2 a|m=x > \ny|n=|=]"},
        {R"(@@@<a m="x>@@@y"/>@@@)", R"([3 a|=]y"/>@@@)"},
        {R"(@@@<a m=1>@@@)", "[3 a|=]"},
        {R"(@@@<a m = "1" w n="1" w n="2">@@@)", "[3 a|m =1|w n=2|w n=2]"},
        {"@@@< a>@@@@@@<a\tm=\"1\"/>@@@", "[3 |=][2 a\tm=\"1\"]"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(outline(text), expected);
    }
}

TEST(TextParser, ReportsWhatItCannotRead) {
    const struct {
        void (TextParser::*setter)(std::string_view);
        std::string_view pattern;
        const char* text;
        const char* error;
    } cases[] = {
        {nullptr, "", "@@@</a/>@@@", "Die Kommandosyntax \"@@@</a/>@@@\" ist fehlerhaft!"},
        {&TextParser::setCommandPattern, "(#)", "#", "liefert kein Kommando fuer \"#\""},
        {&TextParser::setCommandPattern, "((#*)(a)(#*))", "##a", "Unbekannter Fehler in Kommandosyntax \"##a\""},
        {&TextParser::setCommandNamePattern, "(#)", "@@@<a>@@@", "Kommandoname nicht ermitteln"},
        {&TextParser::setCommandParameterPattern, "(a)", "@@@<a>@@@", "liefert keinen Parameter fuer \"a\""},
    };
    for (const auto& expected : cases) {
        LogCapture log;
        TextParser parser;
        // Without a setter the parser keeps its default patterns.
        if (expected.setter) {
            (parser.*expected.setter)(expected.pattern);
        }
        Pieces pieces;
        // Starts at 0 so that the expected 5, the length of "Text\n", can only come from the
        // parser.
        std::size_t fault = 0;
        EXPECT_FALSE(parser.parseText(std::string("Text\n") + expected.text, pieces, &fault));
        EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr(expected.error)));
        EXPECT_EQ(fault, 5) << expected.text << ": where the command stands, which the author is told by its line";
    }
}

TEST(TextParser, ScannersFindWhatThePatternsDefine) {
    LogCapture log(LogCapture::Level::OFF);
    const TextParser scanning;
    TextParser matching;
    matching.setCommandPattern(TextParser::DEFAULT_COMMAND_PATTERN);
    matching.setCommandNamePattern(TextParser::DEFAULT_COMMAND_NAME_PATTERN);
    matching.setCommandParameterPattern(TextParser::DEFAULT_COMMAND_PARAMTER_PATTERN);

    const char* const tokens[] = {"@@@<", ">@@@", "@", "<", ">", "/", "\\", " ", "=", "\"", " a=\"", "b", "\n"};
    // The fixed seed and the plain remainders below give the same texts on every run, so a
    // mismatch can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 3000; ++round) {
        // Round 0 has neither end of the frame, round 1 both, round 2 only the closing one and
        // round 3 only the opening one.
        std::string text = round % 2 ? "@@@<" : "";
        for (auto count = random() % 24; count > 0; --count) {
            text += tokens[random() % std::size(tokens)];
        }
        text += round % 3 ? ">@@@" : "";
        Pieces scanned;
        Pieces matched;
        ASSERT_EQ(scanning.parseText(text, scanned), matching.parseText(text, matched)) << text;
        ASSERT_TRUE(scanned == matched) << text;
    }
}

// Backtracking would not get through either of these in hours.
TEST(TextParser, GetsThroughLongMalformedText) {
    const std::string unclosed = repeated("@@@<a ", 200'000);
    // Compared inside EXPECT_TRUE, so that a failure does not print 1.2 million characters.
    EXPECT_TRUE(outline(unclosed) == unclosed);
    EXPECT_TRUE(outline("@@@<a" + repeated(" m=1", 20'000) + ">@@@") == "[3 a" + repeated("|=", 20'000) + "]");
}

}  // namespace
