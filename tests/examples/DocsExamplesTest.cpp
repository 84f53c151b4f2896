// The code that the docs show is built and run here, so that it keeps up with the library.

#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

#include <gmock/gmock.h>

#include "extend/Bedingung_hatWert.h"
#include "extend/XMLHaruQuadrat.h"
#include "print/util/ObjectFactory.h"
#include "support/PdfDocument.h"
#include "support/PdfMatchers.h"
#include "support/PrintFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using vemo::print::output::pdf::AllocatorXMLHaruQuadrat;

namespace {

namespace fs = std::filesystem;

// Reads in binary, so that line breaks arrive unchanged for the comparison byte by byte. A file
// that cannot be opened gives an empty string, not an error.
std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return (std::ostringstream() << in.rdbuf()).str();
}

/// The C++ blocks of a Markdown text, each with its final line break.
std::vector<std::string> cppBlocks(const std::string& markdown) {
    std::vector<std::string> blocks;
    std::istringstream lines(markdown);
    std::optional<std::string> block;
    for (std::string line; std::getline(lines, line);) {
        // The fence has to be the whole line: an indented one or one with a trailing blank opens
        // no block.
        if (!block && line == "```cpp") {
            block.emplace();
        } else if (block && line == "```") {
            // The exchange empties `block` again, so that the text up to the next fence is
            // skipped. A block still open at the end of the text is dropped.
            blocks.push_back(*std::exchange(block, std::nullopt));
        } else if (block) {
            // getline takes the line break away. It is put back here, so a block can equal only a
            // file that ends with one.
            block->append(line).append("\n");
        }
    }
    return blocks;
}

TEST(DocsExamples, AreShownInTheDocsAsTheyAre) {
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(EXAMPLES "/extend")) {
        files.insert(entry.path().filename());
    }
    std::set<std::string> shown;
    for (const auto& entry : fs::directory_iterator(EXAMPLES "/../docs")) {
        for (const std::string& block : cppBlocks(contentOf(entry.path()))) {
            bool found = false;
            // The search goes on after a hit, so two files with the same content both count as
            // shown.
            for (const std::string& file : files) {
                if (contentOf(EXAMPLES "/extend/" + file) == block) {
                    shown.insert(file);
                    found = true;
                }
            }
            EXPECT_TRUE(found) << entry.path().filename() << " shows code that is no file of examples/extend:\n"
                               << block;
        }
    }
    // `shown` holds nothing but names out of `files`, so a difference here is an example that no
    // page of the docs shows.
    EXPECT_EQ(shown, files);
}

// The descriptions name both classes as text, in `klassenname` and `auswerten`, so the factory has
// to know them before a test prints.
struct Extension : PrintFixture {
    Extension() {
        PRINT_REGISTER(PrintAPI::getObjectFactory(), AllocatorXMLHaruQuadrat);
        PRINT_REGISTER(PrintAPI::getObjectFactory(), AllocatorBedingung_hatWert);
    }
};

TEST_F(Extension, APlaceableDrawsWhereItIsPlaced) {
    describe(R"(<registrierklasse elementname="quadrat" klassenname="XMLHaruQuadrat"/>
                <formatvorlagen><vorlage id="q"><quadrat xpos="20" kante="8"/></vorlage></formatvorlagen>
                <laufdaten><feld id="A" vorlageRef="q"/></laufdaten>)");
    addField("A", "1");
    const PdfDocument document(pdf());
    // The square starts at xpos 20 and its edge is 8, hence 20 to 28 across and 10 to 18 down.
    EXPECT_THAT(document.strokes(1), ElementsAre(IsRectangle(20, 10, 28, 18)));
    EXPECT_THAT(log.messages(), IsEmpty());
}

TEST_F(Extension, AConditionPicksTheTemplate) {
    describe(R"(<formatvorlagen>
                  <bedingtevorlage id="wahl"><alternativen>
                    <alternative><bedingung auswerten="Bedingung_hatWert" wert="X"/><vorlage id="ja"/></alternative>
                    <alternative><bedingung auswerten="Bedingung_istWahr"/><vorlage id="nein"/></alternative>
                  </alternativen></bedingtevorlage>
                </formatvorlagen>
                <laufdaten><feld id="A" vorlageRef="wahl"/><feld id="B" vorlageRef="wahl"/></laufdaten>)");
    addFields({{"A", "X"}, {"B", "Y"}});
    // A has the value X and takes the first alternative. B has Y, fails that condition and falls
    // through to the second one.
    EXPECT_THAT(dump().vorlagen(), ElementsAre("ja", "nein"));
    EXPECT_THAT(log.messages(), IsEmpty());
}

}  // namespace
