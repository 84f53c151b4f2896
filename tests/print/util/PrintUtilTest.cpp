/*
 * Checks how two string splitters treat empty pieces and how a type in braces is taken off a name.
 * The vectors already hold "old" before each split, so appending can be told from replacing. The
 * type lookup starts from a value that no case expects, so a result left unwritten shows.
 */
#include <gmock/gmock.h>

#include "print/util/PrintUtil.h"
#include "support/LogCapture.h"

namespace {

using testing::ElementsAre;
using Pieces = std::vector<VEmOString>;

TEST(PrintUtil, SplitStringDropsEmptyPieces) {
    Pieces pieces{"old"};
    // Both characters of ",;" cut here, and the blank in " b" survives.
    PrintUtil_splitString(",a;, b,", ",;", pieces);
    PrintUtil_splitString("c,d", "", pieces);
    EXPECT_THAT(pieces, ElementsAre("old", "a", " b", "c,d"));
}

TEST(PrintUtil, SplitStringXKeepsEmptyPieces) {
    const struct {
        const char* text;
        const char* separator;
        Pieces expected;
    } cases[] = {
        {"a,,b,", ",", {"a", "", "b", ""}},
        {"", ",", {}},
        {"a@@b@@@", "@@", {"old", "a", "b", "@"}},
        {"", "@@", {"old", ""}},
        {"a,b", "", {"old", "a,b"}},
    };
    for (const auto& [text, separator, expected] : cases) {
        Pieces pieces{"old"};
        // The one-character separator replaces the vector's contents, even with nothing for an
        // empty text; "@@" and "" append behind "old".
        PrintUtil_splitStringX(text, separator, pieces);
        EXPECT_EQ(pieces, expected) << text;
    }
}

TEST(PrintUtil, TypedNamesComeApart) {
    const LogCapture log;
    const struct {
        VEmOString text;
        const char* name;
        vemo_print_basic_type_id_t type;
    } cases[] = {
        {PrintUtil_buildTypedName("mzi", BASIC_TYPE_UNSIGNED), "mzi", BASIC_TYPE_UNSIGNED},
        {"n{Integer}", "n", BASIC_TYPE_INTEGER},
        {"plain", "plain", BASIC_TYPE_STRING},
        {"{I}", "{I}", BASIC_TYPE_STRING},
        {"n{i}", "n", BASIC_TYPE_NONE},
    };
    for (const auto& expected : cases) {
        VEmOString name;
        auto type = BASIC_TYPE_FELDFORMAT;
        // The unknown "n{i}" also returns true: the name is cut to "n", the type becomes
        // BASIC_TYPE_NONE and an error is logged.
        EXPECT_TRUE(PrintUtil_extractRedaVerarType(expected.text, name, type));
        EXPECT_EQ(name, expected.name);
        EXPECT_EQ(type, expected.type) << expected.text;
    }
    EXPECT_THAT(log.errors(), ElementsAre("Ungueltiger Variablentyp \"i}\"."));
}

}  // namespace
