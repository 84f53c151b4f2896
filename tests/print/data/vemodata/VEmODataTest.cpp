/*
 * Checks how the values of a tax case become data items and how these reach their users. The
 * fixture installs a data service with known field metadata, and setOf turns a case into a set id
 * and then into a data item set. The tests walk that set, look items up by id, query the service
 * that reads from the FormatEngineState, and let the iterator feed a template tree. Many failures
 * show up as log entries, so the captured log is compared too. The data service provider is
 * global: the constructor sets it and the destructor clears it.
 */
#include "../DataSourceTest.h"
#include "host/ruduzaziz/FeldFormat.h"
#include "host/ruduzaziz/InMemoryDatenService.h"
#include "host/vemoutil/VemoException.h"
#include "print/data/vemodata/DataItemSetFactoryVEmOData.h"
#include "print/data/vemodata/DataSetServiceVEmODataImpl.h"
#include "print/data/vemodata/VEmODataInit.h"
#include "print/formatting/FormatEngineState.h"
#include "print/formatting/FormatTemplateTreeFactory.h"
#include "print/formatting/iterator/vemodata/FormatDataItemSetVEmODataIterator.h"
#include "print/util/PrintException.h"
#include "support/DataItems.h"
#include "support/LogCapture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// The id parts are joined with @, so field A with vordruck 2, mzi 3 and untersachbereich 4 becomes
// A@2@3@4. The empty entry between the two commas adds no part. With {U} a negative number is
// written unsigned: -2 gives 4294967294.
constexpr const char* ALL_FEATURES =
    "property.feld.kennung,,property.feld.vordruck{U},property.feld.mzi{I},property.feld.untersachbereich{U}";

/// Three field ids make it throw, each in another way.
class FailingDatenService : public vemo::service::InMemoryDatenService {
public:
    using InMemoryDatenService::InMemoryDatenService;

    // Reaches three different handlers of the walk: the VemoException is logged with code 7 and
    // subsystem 3, the standard exception with its text alone, and the int, which carries no text,
    // as unknown.
    bool getKennzahlMetaInformation(const FeldSchluessel& key, KennzahlMetaInformation& meta) const override {
        if (key.getFeldkennung() == "host") {
            throw vemo::exception::VemoException("x", 7, 3);
        }
        if (key.getFeldkennung() == "standard") {
            throw std::runtime_error("y");
        }
        if (key.getFeldkennung() == "other") {
            throw 1;
        }
        return InMemoryDatenService::getKennzahlMetaInformation(key, meta);
    }
};

// Notes the calls in their order. Although assignDataItem returns false, the iterator goes on to
// the next item. The id is read without a null check, so the iterator has to drop null items
// first.
class RecordingTree : public FormatTemplateTreeFactory {
public:
    void prepareDataAssignment(const BaseIntrusivePtr<FormatEngineState>&) override { calls.emplace_back("prepare"); }
    bool assignDataItem(const BaseIntrusivePtr<AbstractDataItem>& item) override {
        calls.push_back(item->getId()->toString());
        return false;
    }
    void finalizeDataAssignment() override { calls.emplace_back("finalize"); }

    void createTemplateTree(const XDConfig*) override {}
    bool getRootTemplate(BaseIntrusivePtr<FormatTemplateAbstract>&) const override { return false; }
    bool getTemplateForId(const BaseIntrusivePtr<DataItemId>&,
                          BaseIntrusivePtr<FormatTemplateAbstract>&) const override {
        return false;
    }

    std::vector<std::string> calls;
};

class VEmOData : public testing::Test {
protected:
    VEmOData() {
        const auto format = std::make_shared<FeldFormatJa>("X", 'X');
        const auto daten = std::make_shared<vemo::service::UfaVzDaten>();
        // The three texts come back in the items as sonderdruck, sachbereich and kennzahl. C has
        // no format, and field D, which one test adds, has no entry.
        daten->felder = {
            {"A", {"ha", "13", "110", format}}, {"B", {"m", "14", "120", format}}, {"C", {"", "15", "130"}}};
        vemo::service::setDatenServiceProvider(
            [daten](const auto&, const auto&) { return std::make_unique<FailingDatenService>(daten); });
        redaverar_vemodata_init(&objects);
        factory = DataItemSetFactoryVEmOData::allocate(&objects);
    }
    ~VEmOData() override { vemo::service::setDatenServiceProvider(nullptr); }

    // The numbers do not stay as given: items made from these keys report untersachbereich 0,
    // vordruck 1 and mzi 1.
    void add(std::initializer_list<const char*> feldkennungen) {
        for (const char* feldkennung : feldkennungen) {
            fall.addFeldWert(FeldSchluessel(-1, feldkennung, 0, 0), "1");
        }
    }

    // Affects sets requested afterwards. A set that exists already keeps the id form it was
    // created with.
    void configureIds(const char* features) {
        const auto parameters = makeIntrusive<SimplyTypedMap>();
        parameters->setStringVariable("dataItemIdFeatures", features);
        factory->setParameters(parameters);
    }

    // The set refers to the case by address, so the case must outlive it. ASSERT would need a void
    // function; after a failed EXPECT the caller may get a null set.
    BaseIntrusivePtr<AbstractDataItemSet> setOf(const vemo::data::VEmOSteuerFallBase& steuerfall) {
        BaseIntrusivePtr<DataItemSetId> id;
        BaseIntrusivePtr<AbstractDataItemSet> set;
        EXPECT_TRUE(DataItemIdFactorySteuerfall().createDataItemSetId(&steuerfall, id));
        EXPECT_TRUE(factory->getDataItemSet(id, set));
        return set;
    }

    ObjectFactory objects;
    vemo::data::VEmOErklSteuerFall fall{einkommensteuer2010()};
    BaseIntrusivePtr<DataItemSetFactoryVEmOData> factory;
    BaseIntrusivePtr<FormatEngineState> state = makeIntrusive<FormatEngineState>("test");
    LogCapture log;
};

// The twin has another address and another sid and is still equal, so neither belongs to the
// identity. Equal text is not enough either: sameText is an id of another type. Comparing both
// ways checks that the relation is symmetric.
TEST_F(VEmOData, SetIdsAreEqualWhenTheirCasesHaveOneIdentity) {
    const vemo::data::VEmOErklSteuerFall twin(einkommensteuer2010("another sid"));
    const vemo::data::VEmOErklSteuerFall other({"1", Unterfallart(10), Veranlagungszeitraum::ofJahr(2010)});
    const DataItemSetIdSteuerfall id(&fall), twinId(&twin), otherId(&other), withoutCase(nullptr);
    const DataItemIdGeneric<VEmOString> sameText(id.toString());

    EXPECT_TRUE(id.isEqual(&twinId));
    for (const auto* unequal : std::initializer_list<const AbstractDataId*>{&otherId, &withoutCase, &sameText}) {
        EXPECT_FALSE(id.isEqual(unequal));
        EXPECT_FALSE(unequal->isEqual(&id));
    }
    EXPECT_FALSE(id.isEqual(nullptr));
}

TEST_F(VEmOData, AnItemCarriesKeyValueAndMetaInformation) {
    add({"A", "B", "C", "D"});
    // Listing B here gives its item kennzahlIgnoriert instead of kennzahl 120 and also removes
    // sachbereich 14, while sonderdruck and format remain. D has no metadata: its item still
    // comes, reduced to key and value, and causes the one log entry.
    fall.angaben().ohneKennzahlzuordnung = {"B"};
    const auto items = setOf(fall)->allDataItems();

    for (
        const char* expected : {
            "feldformat= kennung=A kennzahl=110 mzi=1 sachbereich=13 sonderdruck=ha untersachbereich=0 vordruck=1 wert=1",
            "feldformat= kennung=B kennzahlIgnoriert=1 mzi=1 sonderdruck=m untersachbereich=0 vordruck=1 wert=1",
            "kennung=C kennzahl=130 mzi=1 sachbereich=15 sonderdruck= untersachbereich=0 vordruck=1 wert=1",
            "kennung=D mzi=1 untersachbereich=0 vordruck=1 wert=1",
        }) {
        EXPECT_EQ(propertiesOf(*items->getNext()), expected);
    }
    EXPECT_FALSE(items->hasNext());
    EXPECT_TRUE(items->getNext().isNull());
    EXPECT_THAT(log.errors(), ElementsAre(StartsWith("Metainformationen fuer Feldschluessel")));
}

TEST_F(VEmOData, WalksDoNotDisturbEachOther) {
    add({"A", "B"});
    const auto set = setOf(fall);
    const auto first = set->allDataItems();
    // Moves this walk past A. The complete second walk must neither reset nor advance it, so both
    // need their own position.
    first->getNext();
    EXPECT_THAT(idsOf(*set), ElementsAre("A", "B"));
    EXPECT_EQ(first->getNext()->getId()->toString(), "B");
}

// An item that cannot be built comes out as null instead of being left out, so five values still
// give five steps. B fails because its kennzahl is ignored and the configured id consists of
// nothing else; it logs two errors.
TEST_F(VEmOData, AValueThatGivesNoItemIsReportedAndTheWalkGoesOn) {
    add({"host", "standard", "other", "B", "A"});
    fall.angaben().ohneKennzahlzuordnung = {"B"};
    configureIds("property.feld.kennzahl");

    EXPECT_THAT(idsOf(*setOf(fall)), ElementsAre("null", "null", "null", "null", "110"));
    EXPECT_THAT(log.errors(), ElementsAre("Exception beim Iterieren erhalten: x (Fehlercode: 7, Subsystem: 3)",
                                          "Exception beim Iterieren erhalten: y",
                                          "Unbekannte Exception beim Iterieren erhalten", StartsWith("Feature >"),
                                          "Kann DataItem fuer Feldkennung=B nicht erstellen - wird ignoriert"));
}

TEST_F(VEmOData, ALookupFindsTheValueThatItsIdNames) {
    fall.addFeldWert(FeldSchluessel(4, "A", 2, 3), "later");
    fall.addFeldWert(FeldSchluessel("A"), "first");
    fall.addFeldWert(FeldSchluessel(-2, "A", 1, 1), "negative");
    const auto byFeldkennung = setOf(fall);
    configureIds(ALL_FEATURES);
    const auto byWholeKey = setOf(fall);

    EXPECT_THAT(idsOf(*byWholeKey), ElementsAre("A@2@3@4", "A@1@1@0", "A@1@1@4294967294"));
    // Under the short id form the three values share the id A. The lookup gives the one with
    // vordruck 1, mzi 1 and untersachbereich 0, although "later" comes earlier in the walk.
    EXPECT_EQ(DataItemDataField(itemOf(*byFeldkennung, "A")).getWert(), "first");
    EXPECT_EQ(DataItemDataField(itemOf(*byWholeKey, "A@2@3@4")).getWert(), "later");
    // The unsigned text leads back to the key with -2, so an id taken from a walk also works in a
    // lookup.
    EXPECT_TRUE(itemOf(*byWholeKey, "A@1@1@4294967294"));
    EXPECT_FALSE(itemOf(*byWholeKey, "A@3@2@4"));
    EXPECT_THAT(log.messages(), IsEmpty());
}

// The walk copes with tax type 2 and logs nothing; the lookup gives no item and logs the one
// error.
TEST_F(VEmOData, AnUnknownSteuertypCanBeWalkedButNotLookedUp) {
    vemo::data::VEmOSteuerFallBase unknown(einkommensteuer2010(), 2);
    unknown.addFeldWert(FeldSchluessel("A"), "1");
    EXPECT_THAT(idsOf(*setOf(unknown)), ElementsAre("A"));
    EXPECT_FALSE(itemOf(*setOf(unknown), "A"));
    EXPECT_THAT(log.errors(), ElementsAre(StartsWith("Unbekannter Steuertyp >2<")));
}

TEST_F(VEmOData, UnusableIdFeaturesAreNotApplied) {
    add({"A"});
    const auto number = makeIntrusive<SimplyTypedMap>();
    number->setIntVariable("dataItemIdFeatures", 1);
    factory->setParameters(number);
    EXPECT_THAT(idsOf(*setOf(fall)), ElementsAre("A"));

    // The feature with type Q is dropped, but the one after it still applies. Field A has mzi 1,
    // so its id is 1.
    configureIds("property.feld.kennung{Q},property.feld.mzi{I}");
    EXPECT_THAT(idsOf(*setOf(fall)), ElementsAre("1"));
    EXPECT_THAT(log.errors(), Contains(StartsWith("Ungueltiger Property-Typ \"0\"")));
}

// Each call gets one check further: no case, the id after that failed call, an id around a null
// case, and finally an id with a case but no data service. The expected errors follow this order.
TEST_F(VEmOData, ThereIsNoSetWithoutACaseAndADataService) {
    vemo::service::setDatenServiceProvider(nullptr);
    BaseIntrusivePtr<DataItemSetId> id;
    BaseIntrusivePtr<AbstractDataItemSet> set;
    EXPECT_FALSE(DataItemIdFactorySteuerfall().createDataItemSetId(nullptr, id));
    EXPECT_FALSE(factory->getDataItemSet(id, set));
    EXPECT_FALSE(factory->getDataItemSet(makeIntrusive<DataItemSetIdSteuerfall>(nullptr), set));
    EXPECT_FALSE(factory->getDataItemSet(makeIntrusive<DataItemSetIdSteuerfall>(&fall), set));
    EXPECT_FALSE(set);
    EXPECT_THAT(log.errors(), ElementsAre(StartsWith("NULL-Pointer"), StartsWith("Ungueltige Steuerfall-ID gegeben"),
                                          HasSubstr("nicht richtig initialisiert"), StartsWith("Kein Datenservice")));
}

TEST_F(VEmOData, TheServiceAnswersFromTheRun) {
    add({"A"});
    const auto service = DataSetServiceVEmODataImpl::allocate(&objects);
    service->setFormatEngineState(state.get());
    state->setDataItemSet(setOf(fall));
    EXPECT_EQ(service->getServiceName(), "DataSetServiceVEmOData");
    EXPECT_EQ(service->getSteuerFall(), &fall);

    BaseIntrusivePtr<DataField> field;
    ASSERT_TRUE(service->getDataField("A", field));
    // A miss must leave the output as it was, because the next line still reads the field found
    // for A.
    EXPECT_FALSE(service->getDataField("B", field));
    EXPECT_EQ(field->getFeldFormat()->getIDTyp(), FeldFormat::JA);

    BaseIntrusivePtr<DataField> current;
    state->pushDataField(field);
    EXPECT_TRUE(service->getCurrentIteratorDataField(current));
    EXPECT_EQ(current, field);
    state->popDataField();
    // Unlike the miss above, this failure also clears its output.
    EXPECT_FALSE(service->getCurrentIteratorDataField(current));
    EXPECT_FALSE(current);
    EXPECT_THAT(log.messages(), IsEmpty());
}

TEST_F(VEmOData, TheServiceHasNothingBeforeTheRunHasData) {
    DataSetServiceVEmODataImpl service;
    // The first round has no engine state, the second a state without a data set, and both must
    // answer alike. The cast gives the two entries one type, without which the list could not be
    // deduced.
    for (FormatEngineState* engineState : {static_cast<FormatEngineState*>(nullptr), state.get()}) {
        log.clear();
        service.setFormatEngineState(engineState);
        BaseIntrusivePtr<DataField> field;
        EXPECT_EQ(service.getSteuerFall(), nullptr);
        EXPECT_FALSE(service.getDataField("A", field));
        EXPECT_FALSE(service.getCurrentIteratorDataField(field));
        EXPECT_THAT(log.errors(), Contains(StartsWith("Kein Nutzdatensatz")).Times(2));
    }
}

TEST_F(VEmOData, TheIteratorFeedsTheTreeWithAllButIgnoredAndBrokenItems) {
    add({"C", "host", "B", "A"});
    const auto iterator = FormatDataItemSetVEmODataIterator::allocate(&objects);
    // B is dropped by this list and Z matches no value. The field "host" fails in the data service
    // instead and is skipped with a log entry.
    iterator->getParameters()->setStringVariable("ignoriereFeldkennungen", "B,Z");
    RecordingTree tree;
    iterator->iterate(state.get(), setOf(fall), &tree);
    EXPECT_THAT(tree.calls, ElementsAre("prepare", "C", "A", "finalize"));
    EXPECT_THAT(log.errors(), Contains("Datenfeld konnte nicht geladen werden - wird ignoriert"));
}

TEST_F(VEmOData, TheIteratorNeedsATreeAndASetButNoItems) {
    FormatDataItemSetVEmODataIterator iterator;
    RecordingTree tree;
    iterator.iterate(state.get(), setOf(fall), nullptr);
    iterator.iterate(state.get(), BaseIntrusivePtr<AbstractDataItemSet>(), &tree);
    // The cast selects the DataSet overload, which throws. The two calls before it log and return
    // without touching the tree, as the final list of calls shows.
    EXPECT_THROW(iterator.iterate(state.get(), static_cast<DataSet*>(nullptr), &tree), UnsupportedOperationException);
    EXPECT_THAT(log.errors(), ElementsAre(StartsWith("Template-Baum nicht vorhanden"), StartsWith("Keine Daten")));

    iterator.iterate(state.get(), setOf(fall), &tree);
    EXPECT_THAT(tree.calls, ElementsAre("prepare", "finalize"));
}

}  // namespace
