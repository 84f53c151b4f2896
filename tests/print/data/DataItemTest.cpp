#include <sstream>

#include <gmock/gmock.h>

#include "print/data/AbstractDataItemIdFactory.h"
#include "print/data/FeldProperties.h"
#include "print/util/PrintException.h"
#include "support/DataItems.h"
#include "support/LogCapture.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

namespace {

using TextId = DataItemIdGeneric<VEmOString>;

std::string dumpOf(const BaseObject& object) {
    std::ostringstream text;
    text << object;
    return text.str();
}

class IdFactory : public testing::Test {
protected:
    IdFactory() {
        factory.addDataItemIdFeature("text", BASIC_TYPE_STRING);
        factory.addDataItemIdFeature("unsigned", BASIC_TYPE_UNSIGNED);
        factory.addDataItemIdFeature("int", BASIC_TYPE_INTEGER);
    }

    AbstractDataItemIdFactory factory;
    BaseIntrusivePtr<DataItemId> id;
    LogCapture log;
};

TEST_F(IdFactory, JoinsTheFeaturesAndReadsThemBack) {
    ASSERT_TRUE(
        factory.createDataItemId(*makeProperties({{"int", -2}, {"text", "0100"}, {"unsigned", 3'000'000'000U}}), id));
    EXPECT_EQ(id->toString(), "0100@3000000000@-2");

    VEmOString text;
    std::uint32_t unsignedNumber = 0;
    std::int32_t number = 0;
    EXPECT_TRUE(factory.getIdFeature(*id, "text", text));
    EXPECT_TRUE(factory.getIdFeature(*id, "unsigned", unsignedNumber));
    EXPECT_TRUE(factory.getIdFeature(*id, "int", number));
    EXPECT_EQ(std::tie(text, unsignedNumber, number), std::tuple("0100", 3'000'000'000U, -2));
}

TEST_F(IdFactory, AMissingFeatureFailsButStillGivesAnId) {
    EXPECT_FALSE(factory.createDataItemId(*makeProperties({{"text", ""}, {"int", -2}}), id));
    EXPECT_EQ(id->toString(), "@-2");
    EXPECT_THAT(log.errors(), ElementsAre("Feature >unsigned< nicht gefunden. ID-Erstellung fehlgeschlagen."));
}

TEST_F(IdFactory, AFeatureOfAnotherTypeIsLeftOut) {
    factory.addDataItemIdFeature("format", BASIC_TYPE_FELDFORMAT);
    factory.setDataItemIdSeparator("::");
    EXPECT_TRUE(factory.createDataItemId(*makeProperties({{"text", "a"}, {"unsigned", 1U}, {"int", 2}}), id));
    EXPECT_EQ(id->toString(), "a::1::2");
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("Properties vom Typ 4")));
}

TEST_F(IdFactory, WhatAnIdDoesNotCarryIsNotFound) {
    VEmOString text = "unchanged";
    std::int32_t number = 7;
    EXPECT_FALSE(factory.getIdFeature(TextId("a@1"), "int", text));
    EXPECT_FALSE(factory.getIdFeature(TextId("a@1@2@3"), "no feature", text));
    EXPECT_FALSE(factory.getIdFeature(TextId("a@1@x"), "int", number));
    EXPECT_FALSE(factory.getIdFeature(TextId("a@1@"), "int", number));
    EXPECT_EQ(text, "unchanged");
    EXPECT_EQ(number, 7);
}

TEST(DataItem, IsEqualToAnItemWithTheSameIdText) {
    const auto item = makeItem({{"a", 1}}, "1");
    const auto twin = makeItem({}, "1");
    EXPECT_TRUE(item->isEqualTo(twin.get()));
    EXPECT_EQ(item->getId()->hashCode(), twin->getId()->hashCode());
    EXPECT_FALSE(item->isEqualTo(makeItem({}, "2").get()));
    EXPECT_FALSE(item->isEqualTo(nullptr));
}

TEST(DataItem, GivesEveryPropertyAsText) {
    const auto item = makeItem(
        {{"text", "x"}, {"int", -3}, {"unsigned", 1U}, {"format", FeldProperties::FeldFormatPtr()}, {"real", 0.5}});
    const LogCapture log;
    const std::pair<const char*, const char*> cases[] = {
        {"text", "x"}, {"int", "-3"}, {"unsigned", "1"}, {"format", ""}, {"real", ""}};
    for (const auto& [name, expected] : cases) {
        VEmOString text = "old";
        EXPECT_TRUE(item->hasProperty(name));
        EXPECT_TRUE(item->getPropertyAsString(name, text));
        EXPECT_EQ(text, expected) << name;
    }
    EXPECT_THAT(log.warnings(), ElementsAre("Property kann nicht in String umgewandelt werden: real"));

    VEmOString text;
    EXPECT_FALSE(item->hasProperty("absent"));
    EXPECT_FALSE(item->getPropertyAsString("absent", text));
}

TEST(DataItem, ItsPropertyWalkIsInNameOrderAndOutlivesIt) {
    const auto properties = makeItem({{"ab", 2}, {"a", "x"}})->getPropertyInfoIterator();
    EXPECT_EQ(properties->getNext().first, "a");
    EXPECT_EQ(*properties->getNext().second->as<int>(), 2);
    EXPECT_FALSE(properties->hasNext());
    EXPECT_THROW(properties->getNext(), IllegalStateException);
}

TEST(DataItem, DumpsItsProperties) {
    EXPECT_THAT(dumpOf(*makeItem({{"b", 2}, {"a", "x"}})), MatchesRegex(".*\\*\\*\ta[{].+[}]:\tx\n\tb[{].+[}]:\t2\n"));
    EXPECT_THAT(dumpOf(DataItemMapEntryBased(nullptr, nullptr)), EndsWith("nicht zugegriffen werden\n"));
}

TEST(DataItemDataField, AnswersFromTheItem) {
    const auto field = makeField({{"property.feld.kennung", "0100201"},
                                  {"property.feld.vordruck", 2U},
                                  {"property.feld.mzi", 3},
                                  {"property.feld.untersachbereich", 4U},
                                  {"property.feld.wert", "Muster"},
                                  {"property.feld.sonderdruck", "ha"},
                                  {"property.feld.sachbereich", "13"},
                                  {"property.feld.kennzahl", "110"}});
    field->setWert("ignored");
    EXPECT_THAT(dumpOf(*field), HasSubstr("**\n\tId:\t\t0100201\n\tKennung:\t0100201\n\tLfdNrVordruck:\t2\n"
                                          "\tWert:\tMuster\n\tSonderDruck:\tha\n\tSachbereich:\t13\n"
                                          "\tUntersachbereich:\t4\n\tMZI:\t3\n"));
    EXPECT_EQ(field->getKennzahl(), "110");
    EXPECT_TRUE(field->hasMzi() && field->hasSachbereich() && field->hasKennzahl() && field->hasUntersachbereich());
    EXPECT_THROW(field->getText(), UnsupportedOperationException);
    EXPECT_THROW(field->setMzi(1), UnsupportedOperationException);
}

TEST(DataItemDataField, AbsentAndEmptyPropertiesCountAsNone) {
    const auto empty = makeField({{"property.feld.mzi", -1},
                                  {"property.feld.untersachbereich", 0U},
                                  {"property.feld.sachbereich", ""},
                                  {"property.feld.kennzahl", ""}});
    for (const auto& field : {empty, makeField({}), makeIntrusive<DataItemDataField>(nullptr)}) {
        EXPECT_FALSE(field->hasMzi() || field->hasSachbereich() || field->hasKennzahl() ||
                     field->hasUntersachbereich());
        EXPECT_THAT(field->getId() + field->getWert(), IsEmpty());
        EXPECT_EQ(field->getLfdNrVordruck(), 0U);
        EXPECT_EQ(field->getFeldFormat(), nullptr);
    }
}

TEST(DataItemDataFieldFactory, ANullItemEmptiesTheField) {
    const DataItemDataFieldFactory factory;
    BaseIntrusivePtr<DataField> field;
    ASSERT_TRUE(factory.createDataField(makeItem({{"property.feld.wert", "1"}}), field));
    EXPECT_EQ(field->getWert(), "1");
    EXPECT_FALSE(factory.createDataField(nullptr, field));
    EXPECT_TRUE(field.isNull());
}

TEST(DataField, AnUnsetValueThrowsButCanBeDumped) {
    struct PlainField : DataField {
        using DataField::DataField;
        std::shared_ptr<const FeldFormat> getFeldFormat() const override { return nullptr; }
    } field("7", "Name");
    field.setKennzahl("110");

    EXPECT_THROW(field.getWert(), IllegalStateException);
    EXPECT_THROW(field.getMzi(), IllegalStateException);
    EXPECT_THAT(dumpOf(field), EndsWith("ID: 7\nLfdNrVordruck: 1\nName: Name\nWert: n/a\nSonderDruck: n/a\n"
                                        "Sachbereich: n/a\nKennzahl: 110\nMZI: n/a\n"));
}

}  // namespace
