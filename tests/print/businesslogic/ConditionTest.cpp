/*
 * Checks the conditions that choose a template for a layout element, along two paths.
 * BusinessConditions prints a small page description in which a condition picks template 1 or 0,
 * so a layout comes back as a row of digits, and conditions that depend on earlier fields can be
 * followed from field to field. BusinessConditionsInABareRun creates a predicate by its name and
 * evaluates it directly against variables set by hand, which allows states such as a missing
 * variable or service. There the state has to be built before holds is called, and the log is
 * cleared wherever a test counts errors case by case.
 */
#include <optional>

#include "BareRun.h"
#include "host/vemoutil/FormattedString.h"
#include "print/formatting/finder/FormatConditionalAssignmentPredicate.h"
#include "print/util/PrintException.h"
#include "support/PrintFixture.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using vemo::util::formatString;

namespace {

class BusinessConditions : public PrintFixture {
protected:
    /// "1" or "0" for each element of the layout that refers to the template "wahl".
    std::string results(std::string_view condition, std::string_view attendant, std::string_view layout,
                        std::string_view fixations = {}) {
        // The placeholders are filled in the order of the text, not of the parameters: fixations,
        // condition, attendant, layout. The alternative with istWahr has to stay second, as the
        // fallback; its 0 tells that the condition under test did not hold.
        describe(formatString(R"(
            <fixierungen>%s</fixierungen>
            <formatvorlagen><bedingtevorlage id="wahl"><alternativen>
                <alternative><bedingung auswerten="Bedingung_%s"/><vorlage id="1"/></alternative>
                <alternative><bedingung auswerten="Bedingung_istWahr"/><vorlage id="0"/></alternative>
            </alternativen></bedingtevorlage></formatvorlagen>
            <dateniterator><beobachter klasse="%sGenericIteratorAttendant"/></dateniterator>
            <laufdaten>%s</laufdaten>)",
                              fixations, condition, attendant, layout));
        std::string digits;
        for (const std::string& vorlage : dump().vorlagen()) {
            digits += vorlage;
        }
        return digits;
    }
};

TEST_F(BusinessConditions, OnFields) {
    struct Row {
        const char* kennzahl;
        const char* sachbereich;
        std::uint32_t mzi;
        std::int32_t untersachbereich;
    };
    // An expected string has one digit per row, in this order. For
    // hatMZI_1_istSachbereichswechsel, rows 0 and 4 have both mzi 1 and a change, which gives
    // 100010; row 5 is a change too but has mzi 2. Row 0 has no Kennzahl and still sets the last
    // Sachbereich, so row 1 is no change even for the conditions on the Kennzahl.
    const Row rows[] = {
        {"", "A", 1, 0},   // the first Sachbereich is a change
        {"1", "A", 1, 4},  //
        {"", "", 2, 0},    // none: no change, and A is still the last
        {"1", "A", 2, 0},  //
        {"1", "B", 1, 4},  // a change
        {"1", "A", 2, 4},  // a change
    };
    // In front of the fields stands a heading, which has no field and fulfils none of the conditions.
    std::string layout = "<ueberschrift varname='titel' vorlageRef='wahl'>Titel</ueberschrift>";
    for (const Row& row : rows) {
        // The index is the distance of the element from the start of the array, so row has to stay
        // a reference; a copy would lie elsewhere and give a meaningless number.
        const std::string id = std::to_string(&row - rows);
        addFields({{.kennung = id, .wert = "x", .mzi = row.mzi, .untersachbereich = row.untersachbereich}});
        setMeta(id, {.kennzahl = row.kennzahl, .sachbereich = row.sachbereich});
        layout += "<untersachbereich><mzi><feld id='" + id + "' vorlageRef='wahl'/></mzi></untersachbereich>";
    }
    // The attendant decides about istErstesFeld: with USt the first field that has a Kennzahl, row
    // 1, fulfils it, with ESt no field does.
    const std::tuple<const char*, const char*, std::string> cases[] = {
        {"hatKennzahl", "ESt", "010111"},
        {"hatKennzahl_istErstesFeld", "USt", "010000"},
        {"hatKennzahl_istErstesFeld", "ESt", "000000"},
        {"hatKennzahl_istSachbereichswechsel", "ESt", "000011"},
        {"hatKennzahl_keinSachbereichswechsel", "ESt", "010100"},
        {"hatMZI_1", "ESt", "110010"},
        {"hatMZI_1_istSachbereichswechsel", "ESt", "100010"},
        {"hatMZI_1_keinSachbereichswechsel", "ESt", "010000"},
        {"hatUSB", "ESt", "010011"},
        {"hatUSB_hatMZI_1_istSachbereichswechsel", "ESt", "000010"},
    };
    for (const auto& [condition, attendant, expected] : cases) {
        // The leading 0 is the digit of the heading.
        EXPECT_EQ(results(condition, attendant, "<block>" + layout + "</block>"), "0" + expected) << condition;
    }
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(BusinessConditions, AnAuxiliaryColumnHoldsWithinItsEntry) {
    addFields({{"A", "x"}, {"B", "x"}, {"C", "x"}});
    // The entry at position 1 fulfils the condition, the one at position 2 does not, and neither
    // does field C, although the variable inside it says Ja.
    EXPECT_EQ(results("hatHilfsspalte", "KSt", R"(
        <mehrfachangabe><angabe id="A" position="1" vorlageRef="wahl"/></mehrfachangabe>
        <mehrfachangabe><angabe id="B" position="2" vorlageRef="wahl"/></mehrfachangabe>
        <feld id="C" vorlageRef="wahl"><variable varname="mehrfachangabe.hat.hilfsspalte" varstringwert="Ja"/></feld>)"),
              "100");
}

TEST_F(BusinessConditions, ReadWhatThePreparationExports) {
    addField("A", "x");
    artefact.printMode = IPrintAPI::MODE_LIVE;
    // A default date is enough to have the date exported; without one the third condition would
    // stay 0 for the signed case as well.
    fall->angaben().uebermittlungsZeitpunkt = VemoDate{};
    // Three runs with one field each, so one digit per condition. The fixation has to be part of
    // the description, since it exports the variables that the conditions read.
    const auto all = [&] {
        std::string digits;
        for (const char* condition : {"fuerFABestimmt", "nichtFuerFABestimmt", "mitSendAuthVersendet"}) {
            digits += results(condition, "ESt", "<feld id='A' vorlageRef='wahl'/>",
                              "<fixierungsklasse klassenname='FeinVorbereitung'/>");
        }
        return digits;
    };
    EXPECT_EQ(all(), "100");
    fall->angaben().signiert = true;
    EXPECT_EQ(all(), "011");
}

class BusinessConditionsInABareRun : public PrintFixture, protected BareRun {
protected:
    bool holds(const std::string& condition) {
        using Predicate = vemo::print::formatting::finder::FormatConditionalAssignmentPredicate;
        return objectFactory->create<Predicate>("Bedingung_" + condition)->evaluate(state, nullptr);
    }

    /// An empty root scope in place of the last one.
    BaseIntrusivePtr<FormatContext> newRoot() {
        // The former scope goes first, so that the new one replaces it instead of lying on top of
        // it.
        engineState.popContext();
        return addScope();
    }
};

TEST_F(BusinessConditionsInABareRun, MeantForTheTaxOffice) {
    struct Row {
        const char* betriebsmodus;
        std::optional<int> druckmodus;
        const char* signiert;
        bool fuer;
        bool nichtFuer;
        std::size_t errors;
    };
    // The two conditions are not opposites: with server neither holds, with unbekannt, 2 and ja
    // both do. A null or empty member leaves the variable unset. The errors are those of both
    // conditions together: client and 2 without a signature makes both false and gives two.
    const Row rows[] = {
        {"server", 2, "nein", false, false, 0},  {"server", 1, "ja", false, false, 0},
        {"client", 2, "ja", false, true, 0},     {"vaq", 2, "Ja", true, false, 0},
        {"client", 2, nullptr, false, false, 2}, {"client", 1, "nein", false, true, 0},
        {"client", 3, nullptr, false, true, 1},  {"client", {}, "ja", false, true, 1},
        {"client", {}, "nein", false, false, 1}, {"unbekannt", 2, "ja", true, true, 2},
        {nullptr, 2, "nein", true, false, 2},    {nullptr, 1, "nein", true, true, 2},
        {nullptr, {}, nullptr, true, false, 4},
    };
    addService();
    for (const Row& row : rows) {
        SCOPED_TRACE(&row - rows);
        const auto root = newRoot();
        if (row.betriebsmodus) {
            root->setStringVariable("export.redaverar.betriebsmodus", row.betriebsmodus);
        }
        if (row.druckmodus) {
            root->setIntVariable("redaverar.framework.mode", *row.druckmodus);
        }
        if (row.signiert) {
            root->setStringVariable("export.steuerfall.istSigniert", row.signiert);
        }
        log.clear();
        EXPECT_EQ(holds("fuerFABestimmt"), row.fuer);
        EXPECT_EQ(holds("nichtFuerFABestimmt"), row.nichtFuer);
        EXPECT_EQ(log.errors().size(), row.errors);
    }
}

TEST_F(BusinessConditionsInABareRun, ASignedTransmissionNeedsADateOfAnyTypeAndTheTextJa) {
    addService();
    const auto root = addScope();
    root->setStringVariable("export.steuerfall.istSigniert", "ja");
    EXPECT_FALSE(holds("mitSendAuthVersendet"));
    // An int 0 suffices, so the condition asks whether the date exists, not what it says.
    root->setIntVariable("export.meta.datenuebermittlung.datum", 0);
    EXPECT_TRUE(holds("mitSendAuthVersendet"));
    // For the signature the text itself counts: an int 1 under the same name is not taken for ja.
    root->setIntVariable("export.steuerfall.istSigniert", 1);
    EXPECT_FALSE(holds("mitSendAuthVersendet"));
}

TEST_F(BusinessConditionsInABareRun, AreFalseWithoutTheService) {
    addScope();
    for (const char* condition :
         {"hatKennzahl", "hatMZI_1_keinSachbereichswechsel", "hatUSB", "fuerFABestimmt", "nichtFuerFABestimmt"}) {
        // The matcher below demands exactly one error, so those of the previous condition have to
        // go.
        log.clear();
        EXPECT_FALSE(holds(condition)) << condition;
        EXPECT_THAT(log.errors(), ElementsAre(EndsWith("nicht auffinden - Bedingung wird ignoriert"))) << condition;
    }
}

TEST_F(BusinessConditionsInABareRun, OnlyAFieldOverADataItemKnowsItsUntersachbereich) {
    struct PlainField : DataField {
        std::shared_ptr<const FeldFormat> getFeldFormat() const override { return nullptr; }
    };
    addService();
    engineState.pushDataField(makeIntrusive<PlainField>());
    EXPECT_FALSE(holds("hatMZI_1"));
    EXPECT_THROW(holds("hatUSB"), IllegalStateException);
    // The field already fails hatMZI_1, and still the combined condition throws: the
    // Untersachbereich is asked for regardless of the MZI.
    EXPECT_THROW(holds("hatUSB_hatMZI_1_istSachbereichswechsel"), IllegalStateException);
}

}  // namespace
