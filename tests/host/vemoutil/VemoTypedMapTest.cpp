/*
 * Checks what a map with values of several types guarantees: put and get report success by their
 * result, a failed get leaves its target as it was, and a copy stays apart from later changes.
 */
#include <gtest/gtest.h>

#include "host/vemoutil/VemoTypedMap.h"

namespace vemo::common {
namespace {

TEST(VemoTypedMap, OverwritesOnlyWhenAskedAndNeverInACopy) {
    VemoTypedMap map;
    EXPECT_TRUE(map.put("k", "first", false));
    EXPECT_FALSE(map.put("k", "second", false));
    const VemoTypedMap copy = map;
    EXPECT_TRUE(map.put("k", "third", true));

    VEmOString value;
    EXPECT_TRUE(copy.get("k", value));
    EXPECT_EQ(value, "first");
    EXPECT_TRUE(map.get("k", value));
    EXPECT_EQ(value, "third");

    map.remove("a");
    EXPECT_TRUE(map.containsKey("k"));
    map.remove("k");
    EXPECT_FALSE(map.containsKey("k"));
}

TEST(VemoTypedMap, RemovesAKeyThatOneOfItsOwnTextsNames) {
    VemoTypedMap map;
    map.put("a", "a", true);
    map.put("b", "c", true);
    map.put("c", "kept", true);

    // The key is a reference to the text stored under "a", which the removal destroys. Read again
    // after that, or after later entries have moved up, it could name "c" and take that entry too.
    map.remove(*map.find("a")->as<VEmOString>());

    EXPECT_FALSE(map.containsKey("a"));
    EXPECT_TRUE(map.containsKey("c"));
}

TEST(VemoTypedMap, AnotherTypeCountsAsAbsentExceptBetweenIntAndUnsigned) {
    VemoTypedMap map;
    map.put("number", -1, true);
    map.put("flag", true, true);

    VEmOString text = "kept";
    EXPECT_FALSE(map.get("number", text));
    EXPECT_EQ(text, "kept");
    std::uint32_t number = 0;
    EXPECT_FALSE(map.get("flag", number));
    // -1 comes back as 4294967295, its value modulo 2^32; a bool is not converted in this way.
    EXPECT_TRUE(map.get("number", number));
    EXPECT_EQ(number, 4294967295U);
}

}  // namespace
}  // namespace vemo::common
