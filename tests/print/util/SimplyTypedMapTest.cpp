/*
 * Covers a map whose entries each carry one type: strict reads, copying against assigning,
 * merging, iteration order and the text dump. Most checks render a whole map to one string through
 * a helper, so names, values and order are compared together. The maps are changed after a copy,
 * merge or assignment to show whether two of them share their entries.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "print/util/PrintException.h"
#include "print/util/SimplyTypedMap.h"
#include "support/LogCapture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

// Joins the entries as name=value; in the order of getEntries(), so a map with a at 1 and b at 3
// gives "a=1;b=3;".
VEmOString contents(const SimplyTypedMap& map) {
    VEmOString text;
    for (const auto& entry : map.getEntries()) {
        text += entry->getName() + "=" + PrimitiveMapEntry::from(*entry)->toString() + ";";
    }
    return text;
}

TEST(SimplyTypedMap, ANameHoldsOneKindAndIsNeverConverted) {
    SimplyTypedMap map;
    map.setStringVariable("x", "a");
    // Replaces the string entry: a later setter may change the type of a name.
    map.setIntVariable("x", 5);

    std::int32_t number = 7;
    EXPECT_FALSE(map.getIntVariable("missing", number));
    // A failed read leaves the caller's value alone, so it can serve as a default.
    EXPECT_EQ(number, 7);
    EXPECT_TRUE(map.getIntVariable("x", number));
    EXPECT_EQ(number, 5);
    VEmOString text;
    // On an entry of another type the find method reports false, while the get method throws.
    EXPECT_FALSE(map.findStringVariable("x", text));
    EXPECT_THAT([&] { map.getStringVariable("x", text); },
                ThrowsMessage<IllegalArgumentException>(HasSubstr("Variable named\"x\" is not of type with id=3")));
    EXPECT_THAT([&] { PrimitiveMapEntry("n", 1U).getValue(number); },
                ThrowsMessage<IllegalStateException>(HasSubstr("Entry \"n\" is not of type INT. Type is: 2")));
}

TEST(SimplyTypedMap, CopiesAndMergesAreIndependentOfTheirSource) {
    SimplyTypedMap source;
    source.setIntVariable("a", 1);
    // Copy construction takes separate entries, unlike the assignment tested below.
    SimplyTypedMap copy = source;
    SimplyTypedMap merged;
    merged.addModifyEntries(&source);

    source.setIntVariable("a", 2);
    copy.setIntVariable("b", 3);
    EXPECT_EQ(contents(source), "a=2;");
    EXPECT_EQ(contents(copy), "a=1;b=3;");
    EXPECT_EQ(contents(merged), "a=1;");

    // Merging overwrites a, from 1 to 2, and keeps b, which the source lacks.
    copy.addModifyEntries(&source);
    EXPECT_EQ(contents(copy), "a=2;b=3;");
}

TEST(SimplyTypedMap, AssignedMapsAreOneAndMergeWithoutChange) {
    const LogCapture log;
    SimplyTypedMap first;
    SimplyTypedMap second;
    // From here both variables work on the same entries, so what is set through second appears in
    // first.
    second = first;
    second.setIntVariable("a", 1);
    first.addModifyEntries(&second);
    // A null source is ignored silently; the one logged error belongs to the merge of the map with
    // itself.
    first.addModifyEntries(nullptr);
    first.addModifyEntries(&first);
    EXPECT_EQ(contents(first), "a=1;");
    EXPECT_THAT(log.errors(), ElementsAre("Aufruf dieser Methode via \"this\" ist ungueltig!"));
}

TEST(SimplyTypedMap, IteratesInByteOrderAndKeepsTheMapAlive) {
    auto map = makeIntrusive<SimplyTypedMap>();
    // This byte has to sort last, which it does only if bytes are compared as unsigned values.
    map->setIntVariable("\xE4", 1);
    map->setStringVariable("ab", "");
    map->setUnsignedVariable("a", 1);
    map->setIntVariable("B", 1);
    const auto iteration = map->getEntryInfoIterator();
    // Drops the last outside pointer; the iterator has to hold the map by itself.
    map = nullptr;

    std::vector<SimplyTypedMap::EntryInfo> infos;
    while (iteration->hasNext()) {
        infos.push_back(iteration->getNext());
    }
    EXPECT_THAT(infos, ElementsAre(Pair("B", 1), Pair("a", 2), Pair("ab", 3), Pair("\xE4", 1)));
    EXPECT_THAT(iteration->getNext(), Pair("", SimplyTypedMap::UNKNOWN));
}

TEST(SimplyTypedMap, DumpsItsEntries) {
    SimplyTypedMap map;
    map.setIntVariable("n", -4);
    std::ostringstream dump;
    dump << map;
    EXPECT_THAT(dump.str(), testing::StartsWith("**Dump of class: SimplyTypedMap , instance at: 0x"));
    EXPECT_THAT(dump.str(), testing::EndsWith("**Name: n, Type: 1Value: >>-4<<\n>>\n<---entries\n<<\n"));
}

}  // namespace
