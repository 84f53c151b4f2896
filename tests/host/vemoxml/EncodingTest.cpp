/*
 * Checks the way of XML text between encodings. StrX turns UTF-16 into Latin-9;
 * XmlUtils::convertXmlEncoding takes the target encoding, the text and the encoding to assume, and
 * returns the text behind a new declaration. A character that the target lacks becomes a question
 * mark and its line can be reported, while bytes that do not fit the source encoding end in a
 * VemoException.
 */
#include <gmock/gmock.h>

#include "host/vemoutil/Latin9.h"
#include "host/vemoutil/VemoException.h"
#include "host/vemoxml/StrX.h"
#include "host/vemoxml/XmlUtils.h"

namespace {

TEST(StrX, GivesOneQuestionMarkForEachCharacterThatLatin9Lacks) {
    // 😀 is a surrogate pair, two UTF-16 units, and must still give a single question mark.
    EXPECT_EQ(StrX(u"ä€¤ł😀.").toLatin9(), "ä€???."_latin9);
    EXPECT_EQ(StrX(nullptr).toLatin9(), "");
}

TEST(XmlUtils, ConvertsTheTextAndItsDeclaration) {
    // A declared ISO-8859-1 is read as Latin-9, so byte 0xA4 becomes €. A byte order mark
    // outweighs the assumed ISO-8859-15, and xml-stylesheet is not mistaken for the declaration.
    const std::pair<const char*, const char*> cases[] = {
        {"<a>ä€</a>"_latin9, "<a>ä€</a>"},
        {"<?xml version='1.0' encoding='ISO-8859-1'?>\n<a>ä€</a>"_latin9, "\n<a>ä€</a>"},
        {"<?xml-stylesheet href='x'?><a/>", "<?xml-stylesheet href='x'?><a/>"},
        {"\xEF\xBB\xBF<?xml version='1.0'?><a>ä</a>", "<a>ä</a>"},
    };
    for (const auto& [text, body] : cases) {
        EXPECT_EQ(XmlUtils::convertXmlEncoding("UTF-8", text, "ISO-8859-15"),
                  std::string(R"(<?xml version="1.0" encoding="UTF-8"?>)") + body);
    }
    const std::string padding(5000, ' ');
    EXPECT_EQ(XmlUtils::convertXmlEncoding("ISO-8859-15", padding + "<a>ł😀€</a>", "utf-8"),
              R"(<?xml version="1.0" encoding="ISO-8859-15"?>)" + padding + "<a>??€</a>"_latin9);
    EXPECT_THROW(XmlUtils::convertXmlEncoding("UTF-8", "<a/>", "no-such-encoding"), vemo::exception::VemoException);
}

// Read as another encoding, they would print as letters that nobody wrote: "?" for each umlaut, or worse.
TEST(XmlUtils, RefusesBytesThatAreNoTextOfTheEncodingAndNamesTheirLine) {
    // The message names the encoding the text was read in: utf-8 keeps the caller's spelling, but
    // a byte order mark leads to UTF-8 although ISO-8859-15 was passed. Lines count from 1.
    const std::tuple<std::string, const char*, const char*> cases[] = {
        {"<?xml version='1.0' encoding='UTF-8'?>\n<a>\nM\xFCller</a>", "UTF-8",
         "Zeile 3 passt nicht zur Kodierung UTF-8"},
        {"<a>M\xC3</a>", "UTF-8", "Zeile 1 passt nicht zur Kodierung UTF-8"},
        {"<a>\n\n" + std::string(5000, ' ') + "\xC3\xBC\xC3", "utf-8", "Zeile 3 passt nicht zur Kodierung utf-8"},
        {"\xEF\xBB\xBF<a>\n\xE4</a>", "ISO-8859-15", "Zeile 2 passt nicht zur Kodierung UTF-8"},
        {"<a>\n\x81</a>", "windows-1252", "Zeile 2 passt nicht zur Kodierung windows-1252"},
    };
    for (const auto& [text, encoding, message] : cases) {
        try {
            XmlUtils::convertXmlEncoding("ISO-8859-15", text, encoding);
            // Without this, a conversion that wrongly succeeds would pass unnoticed.
            ADD_FAILURE() << text;
        } catch (const vemo::exception::VemoException& e) {
            EXPECT_THAT(e.getText(), testing::StartsWith(message)) << text;
        }
    }
    // 0x85 is a valid windows-1252 character that Latin-9 lacks, so it is replaced and not refused
    // like 0x81.
    EXPECT_EQ(XmlUtils::convertXmlEncoding("ISO-8859-15", "<a>\x80\x85</a>", "windows-1252"),
              R"(<?xml version="1.0" encoding="ISO-8859-15"?><a>€?</a>)"_latin9);
}

/// The text in UTF-16 or UTF-32 of that byte order; with a byte order mark if `marked`.
std::string widened(std::u32string_view text, std::size_t width, bool bigEndian, bool marked) {
    std::string bytes;
    for (const char32_t c : marked ? U"\uFEFF" + std::u32string(text) : std::u32string(text)) {
        for (std::size_t i = 0; i < width; ++i) {
            // € is U+20AC: with width 2 this gives 20 AC in big-endian order and AC 20 in
            // little-endian. Surrogates are not built, so with width 2 the text must stay below
            // U+10000.
            bytes += static_cast<char>((c >> (8 * (bigEndian ? width - 1 - i : i))) & 0xFF);
        }
    }
    return bytes;
}

// Whatever the caller takes it for, a document in UTF-16 or UTF-32 tells its encoding by its first bytes, with or
// without a byte order mark; each line that loses a character to "?" is named once.
TEST(XmlUtils, ReadsAWideEncodingByItsFirstBytesAndNamesTheLinesThatLoseACharacter) {
    const std::u32string text = U"<?xml version='1.0'?>\n<a>ä€\n„x“</a>\n<b>½</b>";
    const std::string expected =
        R"(<?xml version="1.0" encoding="ISO-8859-15"?>)" + std::string("\n<a>ä€\n?x?</a>\n<b>?</b>"_latin9);
    for (const std::size_t width : {2U, 4U}) {
        for (const bool bigEndian : {false, true}) {
            for (const bool marked : {false, true}) {
                SCOPED_TRACE(testing::Message() << width << (bigEndian ? " BE" : " LE") << (marked ? " marked" : ""));
                std::vector<std::size_t> lossyLines;
                EXPECT_EQ(XmlUtils::convertXmlEncoding("ISO-8859-15", widened(text, width, bigEndian, marked),
                                                       "ISO-8859-15", &lossyLines),
                          expected);
                EXPECT_THAT(lossyLines, testing::ElementsAre(3, 4));
            }
        }
    }
    std::vector<std::size_t> lossyLines;
    XmlUtils::convertXmlEncoding("ISO-8859-15", "<a>\nł\n€</a>", "UTF-8", &lossyLines);
    EXPECT_THAT(lossyLines, testing::ElementsAre(2));
}

}  // namespace
