#include <gtest/gtest.h>

#include "print/PageDescriptionFiles.h"

namespace {

// A description that the filter passes over is never parsed, so a file that it names would go unprotected.
TEST(PageDescriptionFiles, ParsesEveryDescriptionWhoseTextMayNameAFile) {
    using namespace std::string_literals;
    const struct {
        std::string text;
        bool mayName;
    } cases[] = {
        {"<redaverar><laufdaten/></redaverar>", false},
        {"", false},
        {R"(<komponente abbrev.file.path="abk.txt"/>)", true},
        {R"(<komponente csvDatei="fall.csv"/>)", true},
        {R"(<komponente fragmentBaseDirectory="../gemeinsam/"/>)", true},
        {R"(<komponente klassenname="AssembledOutputWriterFile"/>)", true},
        {R"(<!DOCTYPE r [<!ENTITY k "AssembledOutputWriterFile">]><r/>)", true},
        {R"(<komponente klassenname="&#65;ssembledOutputWriterFile"/>)", true},
        {"\xEF\xBB\xBF<redaverar/>", true},  // a byte-order mark: not plainly ASCII
        {"<\0r\0/\0>\0"s, true},             // UTF-16: no name shows as it stands
        {"\x4C\x6F\xA7\x94\x93", true},      // EBCDIC
        {"  \n<redaverar/>", false},
    };
    for (const auto& [text, mayName] : cases) {
        EXPECT_EQ(vemo::print::mayNameFiles(text), mayName) << text;
    }
}

}  // namespace
