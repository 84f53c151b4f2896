#include <gtest/gtest.h>

#include "host/vemoutil/Latin9.h"
#include "host/vemoutil/VemoException.h"
#include "host/vemoxml/StrX.h"
#include "host/vemoxml/XmlUtils.h"

namespace {

TEST(StrX, GivesOneQuestionMarkForEachCharacterThatLatin9Lacks) {
    EXPECT_EQ(StrX(u"ä€¤ł😀.").toLatin9(), "ä€???."_latin9);
    EXPECT_EQ(StrX(nullptr).toLatin9(), "");
}

TEST(XmlUtils, ConvertsTheTextAndItsDeclaration) {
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

}  // namespace
