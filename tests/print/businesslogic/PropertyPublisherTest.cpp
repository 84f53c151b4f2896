/*
 * Checks what two attendants write into the current variable context when formatting events reach
 * them. A fixture creates the attendant by its class name, pushes a context and calls the event
 * methods directly, without a print run. PropertyPublisherAttendant turns the properties of a
 * field's data item into variables, while PublicPropertyPublisherAttendant exports variables of
 * the context again under other names. The tests read the results back through `scope` and the
 * complaints from the captured log.
 */
#include <gmock/gmock.h>

#include "print/businesslogic/BusinessLogicInit.h"
#include "print/data/FeldProperties.h"
#include "print/description/xml/XDLaufdaten.h"
#include "print/formatting/FormatEngineState.h"
#include "print/formatting/FormatState.h"
#include "print/formatting/attendant/IteratorAttendant.h"
#include "print/formatting/templates/indexed/FormatTemplateDataItem.h"
#include "print/formatting/templates/indexed/FormatTemplateInstanceField.h"
#include "print/formatting/templates/indexed/FormatTemplateInstanceMap.h"
#include "print/util/ObjectFactory.h"
#include "support/DataItems.h"
#include "support/LogCapture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::StartsWith;
using namespace vemo::print::formatting::templates::indexed;

namespace {

/// An attendant that is given its events by hand, all for an element with the format id "zeile".
class PublisherTest : public testing::Test {
protected:
    // The init call has to come first, because it registers the classes that create() finds by
    // name. The factory ends with this constructor, while the attendant lives on through its
    // counted pointer.
    explicit PublisherTest(const char* className) {
        ObjectFactory objects;
        redaverar_businesslogic_init(&objects);
        attendant = objects.create<IteratorAttendant>(className);
        // The "vorlageID=zeile" that the tests expect comes from here.
        element.setParameters({{"vorlageRef", "zeile"}});
    }

    // Points `scope` at the new context, so that variables() shows what later events export and
    // nothing from the context before.
    void newScope() { scope = engineState.newAndPushContext("test", false); }

    /// "name=value" in name order.
    std::vector<std::string> variables() const {
        std::vector<std::string> lines;
        for (const auto& entry : scope->getVariableMap()->getEntries()) {
            lines.push_back(entry->getName() + "=" + PrimitiveMapEntry::from(*entry)->toString());
        }
        return lines;
    }

    // Returns the text object and not a plain string, so that a comparison with
    // literalText("${x}") also covers whether the value counts as literal. The lines of
    // variables() don't show that.
    VariableText text(const char* name) const {
        VariableText value;
        scope->getStringVariable(name, value);
        return value;
    }

    // The order of these members matters: `state` and `scope` are obtained from this object, and
    // `element` must exist before `formatTemplate`, which in turn must exist before `group` and
    // `field` take its address.
    FormatEngineState engineState{"test"};
    FormatState* state = engineState.getFormatState();
    BaseIntrusivePtr<FormatContext> scope = engineState.newAndPushContext("root", false);
    XDFeld element{"feld"};
    FormatTemplateDataItem formatTemplate{&element};
    FormatTemplateInstanceMap group{"group", &formatTemplate};
    FormatTemplateInstanceField field{"field", &formatTemplate, nullptr};
    BaseIntrusivePtr<IteratorAttendant> attendant;
    LogCapture log;
};

class PropertyPublisher : public PublisherTest {
protected:
    PropertyPublisher() : PublisherTest("PropertyPublisherAttendant") {}

    // Sends the events of an iteration with one field, with the mode set before either of them.
    // The data field is a temporary that ends with the beginField statement.
    void publish(const char* exportModus, std::initializer_list<TestProperty> properties) {
        attendant->getParameters()->setStringVariable("exportModus", exportModus);
        attendant->beginIteration(state, &group);
        attendant->beginField(state, &field, makeField(properties).get());
    }
};

TEST_F(PropertyPublisher, PublishesPropertiesWithTheirNamesAndTypes) {
    // Three of the five properties come out, sorted by name. The null format is passed over
    // without a message, while the floating-point 0.5 is reported.
    publish("MAP", {{"property.feld.wert", "${x}"},
                    {"property.feld.mzi", -2},
                    {"property.feld.vordruck", 3U},
                    {"property.feld.feldformat", FeldProperties::FeldFormatPtr()},
                    {"real", 0.5}});

    EXPECT_THAT(variables(),
                ElementsAre("property.feld.mzi=-2", "property.feld.vordruck=3", "property.feld.wert=${x}"));
    // A variable takes its type from the property: the int -2 stays INT and 3U becomes UNSIGNED,
    // so neither is turned into text.
    EXPECT_EQ(scope->getEntryType("property.feld.mzi"), SimplyTypedMap::INT);
    EXPECT_EQ(scope->getEntryType("property.feld.vordruck"), SimplyTypedMap::UNSIGNED);
    EXPECT_EQ(text("property.feld.wert"), literalText("${x}"));
    EXPECT_THAT(log.messages(), ElementsAre("Property nicht exportiert: real"));
}

TEST_F(PropertyPublisher, ShortensTheNamesInMappingMode) {
    // Mapping mode drops "property." from kennung, but gives vordruck another name,
    // feld.lfdnrvordruck. It leaves out formatzeichen with a message, and the null format again
    // without one.
    publish("mapping", {{"property.feld.kennung", "A"},
                        {"property.feld.vordruck", 3U},
                        {"property.feld.feldformat", FeldProperties::FeldFormatPtr()},
                        {"property.feld.formatzeichen", "C"}});

    EXPECT_THAT(variables(), ElementsAre("feld.kennung=A", "feld.lfdnrvordruck=3"));
    EXPECT_THAT(log.messages(), ElementsAre(HasSubstr("worunter die Property [property.feld.formatzeichen]")));
}

TEST_F(PropertyPublisher, ReportsAFieldWithoutDataItem) {
    DataItemDataField withoutItem(nullptr);
    attendant->beginField(state, &field, &withoutItem);
    EXPECT_THAT(variables(), IsEmpty());
    EXPECT_THAT(log.errors(), ElementsAre(StartsWith("Fehler: aufruf mit DataField")));
}

class PublicPropertyPublisher : public PublisherTest {
protected:
    PublicPropertyPublisher() : PublisherTest("PublicPropertyPublisherAttendant") {}
};

TEST_F(PublicPropertyPublisher, CopiesTheVariablesOfTheCase) {
    // With the text for the later pages empty, the one for page 1 is taken. The variable ending in
    // "_sb" must not be picked up in its place.
    scope->setStringVariable("steuernummer_oder_ordnungsbegriff_seite2ff", "");
    scope->setStringVariable("steuernummer_oder_ordnungsbegriff_seite1", "143/113/10010");
    scope->setStringVariable("steuernummer_oder_ordnungsbegriff_seite1_sb", "not this");
    scope->setStringVariable("export.steuernamen", literalText("${Muster}"));
    scope->setStringVariable("export.hashcode", "");
    // An int variable does not serve as the text for the year: despite the 2010,
    // datensatz.veranlagungszeitraum is expected to hold the text for a missing value.
    scope->setIntVariable("export.meta.veranlagungszeitraum", 2010);
    attendant->beginIteration(state, &group);

    EXPECT_THAT(
        variables(),
        IsSupersetOf({"steuerpflichtiger.steuernummerOderOrdnungsbegriff=143/113/10010",
                      "datenuebermittlung.transferTicket=", "datensatz.veranlagungszeitraum=***fehlender Wert***"}));
    EXPECT_EQ(text("steuerpflichtiger.uebermittler"), literalText("${Muster}"));
    EXPECT_THAT(log.messages(), IsEmpty());
}

TEST_F(PublicPropertyPublisher, MarksWhatNoPreparationHasSet) {
    // The context is empty here, which shows three outcomes: a default ("nein" or empty), the text
    // for a missing value, and for the tax number no variable at all but an error.
    attendant->beginIteration(state, &group);
    EXPECT_THAT(variables(), IsSupersetOf({"datensatz.istTestfall=nein",
                                           "datensatz.testmerker=", "datenuebermittlung.datum=***fehlender Wert***"}));
    EXPECT_FALSE(scope->hasEntry("steuerpflichtiger.steuernummerOderOrdnungsbegriff"));
    EXPECT_THAT(log.errors(), ElementsAre(StartsWith("Kann Steuernummer nicht finden")));
}

TEST_F(PublicPropertyPublisher, EveryElementGetsItsFormatId) {
    const std::function<void()> events[] = {
        [&] { attendant->beginBlock(state, &group); },
        [&] { attendant->beginIndexedBlock(state, &group, {}); },
        [&] { attendant->beginMultiBlock(state, &group, 1); },
        [&] { attendant->beginSubArea(state, &group, 1); },
        [&] { attendant->beginTrigger(state, &group); },
        [&] { attendant->beginIndexedStaticField(state, &group); },
        [&] { attendant->beginPrintout(state, &group, 1); },
    };
    for (const auto& event : events) {
        // A fresh context for each event proves that this very event exported the id, and that it
        // exported nothing else.
        newScope();
        event();
        EXPECT_THAT(variables(), ElementsAre("vorlageID=zeile"));
    }
}

TEST_F(PublicPropertyPublisher, FieldsAndFormsGetTheirTextsAndNumbers) {
    scope->setStringVariable("zeilennummer", "7");
    // A null data field is accepted: the text is marked as missing, and the line number is still
    // copied from the context.
    attendant->beginField(state, &field, nullptr);
    EXPECT_THAT(variables(), IsSupersetOf({"feld.text=***fehlender Wert***", "feld.zeilenNr=7", "vorlageID=zeile"}));

    newScope();
    scope->setStringVariable("feldtext", "Name");
    attendant->beginStaticField(state, &group);
    EXPECT_THAT(variables(), ElementsAre("feld.text=Name", "feldtext=Name", "vorlageID=zeile"));

    scope->setStringVariable("vordrucknr", "2");
    attendant->beginPrintout(state, &group, 1);
    EXPECT_EQ(text("vordruck.laufendeNr").str(), "2");
}

TEST_F(PublicPropertyPublisher, GivesUpWithoutALocalScope) {
    // Takes away the context pushed by the fixture. `scope` still holds a reference to it, but the
    // attendant finds no local one, so each event logs one error and returns.
    engineState.popContext();
    attendant->beginIteration(state, &group);
    attendant->beginField(state, &field, nullptr);
    EXPECT_THAT(log.errors(), ElementsAre(StartsWith("Kein lokaler"), StartsWith("Kein lokaler")));
}

}  // namespace
