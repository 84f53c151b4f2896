#include "BareRun.h"
#include "host/vemoutil/FormattedString.h"
#include "print/businesslogic/Schluesseltexte.h"
#include "print/data/synthetic/SyntheticFormats.h"
#include "print/description/xml/XDLaufdaten.h"
#include "print/formatting/attendant/IteratorAttendant.h"
#include "print/formatting/templates/indexed/FormatTemplateGroup.h"
#include "print/formatting/templates/indexed/FormatTemplateInstanceMap.h"
#include "support/DataItems.h"
#include "support/PrintFixture.h"

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using vemo::util::formatString;

namespace {

using Texts = std::map<std::string, std::string>;

constexpr const char* UNSET = "(unset)";
constexpr const char* UNBEKANNT = "Schlüssel unbekannt";
constexpr const char* EST = "EStGenericIteratorAttendant";
constexpr const char* UST = "UStGenericIteratorAttendant";
constexpr const char* GEWST = "GewStGenericIteratorAttendant";
constexpr const char* GEWSTZER = "GewStZerGenericIteratorAttendant";
constexpr const char* KST = "KStGenericIteratorAttendant";
constexpr const char* LSTA = "LStAIteratorAttendant";

/// Fields that print with the template "z".
std::string felder(const std::vector<std::string>& ids) {
    std::string xml;
    for (const std::string& id : ids) {
        xml += "<feld id='" + id + "' vorlageRef='z'/>";
    }
    return xml;
}

Texts variablesStartingWith(std::string_view prefix, const XmlDump::Node& node) {
    Texts found = node.variables;
    std::erase_if(found, [&](const auto& variable) { return !variable.first.starts_with(prefix); });
    return found;
}

class Attendants : public PrintFixture {
protected:
    XmlDump run(std::string_view attendant, std::string_view layout) {
        describe(formatString(R"(
            <fixierungen><globalevariablen>%s</globalevariablen></fixierungen>
            <formatvorlagen><vorlage id="z"/><vorlage id="angabe_xfeld"/></formatvorlagen>
            <dateniterator><beobachter klasse="%s"/></dateniterator>
            <laufdaten>%s</laufdaten>)",
                              globals_, attendant, layout));
        XmlDump result = dump();
        EXPECT_THAT(log.errors(), IsEmpty());
        return result;
    }

    void declare(std::string_view name, std::string_view value) {
        globals_ += formatString("<variable varname='%s' varstringwert='%s'/>", name, value);
    }

    void newYear(int jahr) {
        newFall(SteuerFallId("9143011310010", Unterfallart(10), Veranlagungszeitraum::ofJahr(jahr)));
    }

    /// The text of a key field, which has to stand beside its Kennzahl too.
    std::string keyText(const char* attendant, const std::string& id, const std::string& wert) {
        addField(id, wert);
        setMeta(id, {.kennzahl = "1"});
        const XmlDump::Node node = run(attendant, felder({id})).node("z");
        EXPECT_EQ(node["feld.kzwert"], node["feld.wert"]);
        return node["feld.wert"];
    }

private:
    std::string globals_;
};

TEST_F(Attendants, AFieldGetsItsFormattedValueWithSachbereichAndKennzahl) {
    addFields({{"Betrag", "-1234567"}, {"Tag", "31.12."}, {"Name", "Müller"}});
    setMeta("Betrag", {.format = "S", .kennzahl = "110", .sachbereich = "47"});
    setMeta("Tag", {.format = "T", .kennzahl = "12"});
    for (const char* attendant : {EST, UST, GEWST, GEWSTZER}) {
        SCOPED_TRACE(attendant);
        std::vector<Texts> published;
        const XmlDump result = run(attendant, felder({"Betrag", "Tag", "Name"}));
        for (const XmlDump::Node& node : result.nodes()) {
            if (node.vorlage == "z") {
                published.push_back(variablesStartingWith("feld.", node));
            }
        }
        EXPECT_THAT(
            published,
            ElementsAre(
                Texts{{"feld.sbkey", "99"},
                      {"feld.sb", "47"},
                      {"feld.wert", "-12.345,67"},
                      {"feld.kz", "110"},
                      {"feld.kzwert", "-12.345,67"}},
                Texts{{"feld.sbkey", "99"}, {"feld.wert", "31.12.2010"}, {"feld.kz", "12"}, {"feld.kzwert", "3112"}},
                Texts{{"feld.sbkey", "99"}, {"feld.wert", "Müller"}}));
    }
}

TEST_F(Attendants, WhatTheTaxpayerTypedIsNoReference) {
    declare("geheim", "verraten");
    addFields({{"A", "${geheim}"}, {"0100402", "10"}, {"0100422", "${geheim}"}});
    setMeta("A", {.kennzahl = "1"});
    const XmlDump result = run(
        EST, "<feld id='A' vorlageRef='z'><variable varname='zeile' varstringwert='${feld.kzwert} ${geheim}'/></feld>" +
                 felder({"0100402"}));
    EXPECT_THAT(result.values("z", "feld.wert"), ElementsAre("${geheim}", "${geheim}"));
    EXPECT_EQ(result.node("z")["zeile"], "${geheim} verraten");
}

TEST_F(Attendants, IndexedBlocksPublishTheirIndex) {
    addFields({{.kennung = "A", .wert = "x", .vordruck = 12, .mzi = 3, .untersachbereich = 7}});
    const XmlDump::Node node =
        run(UST, "<vordruck name='A1'><untersachbereich><mzi>" + felder({"A"}) + "</mzi></untersachbereich></vordruck>")
            .node("z");
    EXPECT_EQ(node["vordrucknr"], "12");
    EXPECT_EQ(node["vordruck.name"], "A1");
    EXPECT_EQ(node["untersachbereich.aktuellerUSB"], "7");
    EXPECT_EQ(node["mzibereich.aktuellerMZI"], "3");
}

TEST_F(Attendants, TheFirstFieldOfEachBlockGetsSpaceAboveIt) {
    addFields({{"A", "x"}, {"B", "x"}, {"C", "x"}, {"D", "x"}, {"E", "x"}, {"F", "x"}});
    const std::string layout = felder({"A"}) + "<block><block>" + felder({"B", "C"}) + "</block>" + felder({"D", "E"}) +
                               "</block><mzi>" + felder({"F"}) + "</mzi>";
    const XmlDump result = run(EST, layout);
    EXPECT_THAT(result.values("z", "haru.platzDavor"), ElementsAre(UNSET, "5", UNSET, "5", UNSET, "5"));
    EXPECT_THAT(result.values("z", "emptyBlockCount"), ElementsAre(UNSET, "2", "0", "1", "0", "1"));

    declare("layout.pdf.zeilenabstand.erstesFeldImBlock", "2");
    EXPECT_THAT(run(EST, layout).values("z", "haru.platzDavor"), ElementsAre(UNSET, "2", UNSET, "2", UNSET, "2"));
}

TEST_F(Attendants, CopiesOfAnIncomeTaxFormAreToldApart) {
    declare("k_mfv.texthinzufuegung.1", "erste");
    declare("k_mfv.texthinzufuegung.2", "weitere Nr. ${vordrucknr}");
    const std::vector<std::string> texts{"erste", "weitere Nr. 5"};
    const std::vector<std::string> numbers{"1. ", "5. "};
    const std::vector<std::string> nothing{UNSET, UNSET};
    const std::tuple<std::string, int, std::string, std::vector<std::string>> cases[] = {
        {"N", 1999, "n", texts},
        {"n", 2010, "n", nothing},
        {"N-AUS", 2010, "n", nothing},
        {"GSE", 2006, "gse", texts},
        {"GSE", 2005, "gse", nothing},
        {"G", 1999, "g", texts},
        {"S", 1999, "s", texts},
        {"AUS", 1999, "aus", texts},
        {"AV", 1999, "av", texts},
        {"R", 1999, "r", texts},
        {"V", 1999, "v", numbers},
        {"Kind", 2003, "kinder", numbers},
        {"Kind", 2002, "kinder", nothing},
        {"AUS_EM_V", 2003, "ausemefv", numbers},
        {"AUS_EM_V", 2002, "ausemefv", nothing},
        {"AUS_EF_V", 2003, "ausemefv", numbers},
        {"AUS_EF_V", 2002, "ausemefv", nothing},
    };
    for (const auto& [name, jahr, variable, expected] : cases) {
        newYear(jahr);
        addFields({{"A", "x"}, {.kennung = "A", .wert = "y", .vordruck = 5}});
        const XmlDump result = run(EST, "<vordruck name='" + name + "'>" + felder({"A"}) + "</vordruck>");
        EXPECT_EQ(result.values("z", "mehrfachvordruck." + variable), expected) << name << " " << jahr;
    }
}

TEST_F(Attendants, TradeTaxSharesTheTextsOfIncomeTax) {
    addFields({{.kennung = "0212001", .wert = "x", .mzi = 3}, {.kennung = "0212002", .wert = "x", .mzi = 3}});
    for (const char* attendant : {EST, GEWST, GEWSTZER}) {
        SCOPED_TRACE(attendant);
        const XmlDump result =
            run(attendant, "<vordruck name='N'><mzi>" + felder({"0212001", "0212002"}) + "</mzi></vordruck>");
        EXPECT_THAT(result.values("z", "fk0212001.text"), ElementsAre(" (3. Reisekostensachverhalt)", UNSET));
        EXPECT_EQ(result.node("z")["mehrfachvordruck.n"], "");
    }
}

TEST_F(Attendants, EachKindPrintsItsOwnKeysAsTexts) {
    const std::tuple<const char*, const char*, const char*, int, const char*> cases[] = {
        {EST, "0100402", "03", 2010, "römisch-katholisch"},
        {EST, "0101015", "11", 2010, "keine Religion"},
        {EST, "0100402", "10", 2010, "sonstige"},
        {EST, "0100402", "1", 2010, UNBEKANNT},
        {EST, "0100402", "25", 2010, UNBEKANNT},
        {EST, "0100402", "20", 1999, UNBEKANNT},
        {EST, "0100402", "20", 2000, "evangelisch-reformierte Kirche Bückeburg"},
        {EST, "0100402", "24", 2005, UNBEKANNT},
        {EST, "0100402", "24", 2006, "jüdische Gemeinde Hamburg"},
        {EST, "0100403", "03", 2010, "03"},
        {EST, "4000501", "35", 2010, "35"},
        {GEWST, "4000501", "35", 2010, "Gesellschaft mit beschränkter Haftung"},
        {GEWST, "4000501", "42", 2010,
         "Zentralkasse, die Kredite ausschließlich an ihre Mitglieder gewährt und sich auf genossenschaftl. Aufgaben beschränkt"},
        {GEWST, "4000501", "30", 2010, UNBEKANNT},
        {GEWST, "4000501", "35a", 2010, UNBEKANNT},
        {GEWST, "0100402", "03", 2010, "03"},
        {GEWSTZER, "4000501", "35", 2010, "35"},
        {GEWSTZER, "0100402", "03", 2010, "03"},
    };
    for (const auto& [attendant, id, wert, jahr, expected] : cases) {
        SCOPED_TRACE(formatString("%s %s=%s %d", attendant, id, wert, jahr));
        newYear(jahr);
        log.clear();
        EXPECT_EQ(keyText(attendant, id, wert), expected);
        // The field whose value a page no longer shows is named in the log, by its key and entry, not by its value.
        const std::vector<std::string> warnings{
            formatString("Der Schluessel von Feld %s (vordruck 1, mzi 1, untersachbereich 0) ist unbekannt", id)};
        EXPECT_EQ(log.warnings(), expected == std::string_view(UNBEKANNT) ? warnings : std::vector<std::string>());
    }
}

TEST_F(Attendants, AnotherDenominationIsNamedByThePartnerField) {
    addFields({{"0100422", "Quäker"}, {"0101041", "Mennonit"}});
    EXPECT_EQ(keyText(EST, "0101021", "10"), "Mennonit");
    EXPECT_EQ(keyText(EST, "0100402", "02"), "evangelisch");
}

TEST(Schluesseltexte, EveryReligionFieldHasItsPartnerTwentyIdsOn) {
    for (int id = 100400; id <= 101050; ++id) {
        const int position = id >= 101000 ? id - 101000 : id - 100400;
        const bool isKey = position == 2 || (position >= 10 && position <= 21);
        EXPECT_EQ(vemo::print::businesslogic::getFreieReligionFeld("0" + std::to_string(id)),
                  isKey ? "0" + std::to_string(id + 20) : "")
            << id;
    }
}

TEST_F(Attendants, CorporationTaxJoinsSachbereichAndKennzahl) {
    addFields({{"A", "x"}, {"B", "x"}, {"C", "x"}});
    setMeta("A", {.kennzahl = "1", .sachbereich = "0100"});
    setMeta("B", {.kennzahl = "1"});
    setMeta("C", {.sachbereich = "0100"});
    EXPECT_THAT(run(KST, felder({"A", "B", "C"})).values("z", "feld.sb.punkt.kz"), ElementsAre("0100.1", UNSET, UNSET));
}

TEST_F(Attendants, CorporationTaxFindsTheAuxiliaryColumnOfAnEntry) {
    addField("A", "x");
    const std::string checkBox = "<angabe id='B' position='1' vorlageRef='angabe_xfeld'/>";
    const std::pair<std::string, const char*> cases[] = {
        {"<angabe id='C' position='1'/>", "ja"},
        {checkBox, UNSET},
        {checkBox + "<angabe id='C' position='1' vorlageRef='z'/>", "ja"},
        {"<angabe id='C' position='01'/>", UNSET},
    };
    for (const auto& [columns, expected] : cases) {
        const XmlDump result = run(KST, "<mehrfachangabe>" + columns + felder({"A"}) + "</mehrfachangabe>");
        EXPECT_EQ(result.node("z")["mehrfachangabe.hat.hilfsspalte"], expected) << columns;
    }
}

TEST_F(Attendants, PayrollTaxLeviesAreNamedByFederalState) {
    newFall<vemo::data::anmst::VEmOAnmeldeSteuerFall>(
        SteuerFallId("9143011310010", Unterfallart("LStA"), Veranlagungszeitraum::ofMonat(2010, 3)));
    addFields({{"64", "1"}, {"68", "1"}, {"70", "1"}, {"65", "1"}});
    const std::pair<long, std::vector<std::string>> cases[] = {
        {1010, {"Israelitische Kultussteuer", UNSET, "Beiträge zur Arbeitskammer", UNSET}},
        {2457, {UNSET, "Beiträge zur Arbeitskammer", "Arbeiterkammerbeiträge", UNSET}},
        {2799, {"Jüdische Kultussteuer - is", "Freireligiöse Landesgemeinde Pfalz - fg", UNSET, UNSET}},
        {9201, {"Israelitische Bekenntnissteuer", UNSET, UNSET, UNSET}},
        {921, {UNSET, UNSET, UNSET, UNSET}},
    };
    for (const auto& [finanzamt, expected] : cases) {
        fall->angaben().finanzamtsnummer = finanzamt;
        const XmlDump result = run(LSTA, felder({"64", "68", "70", "65"}));
        EXPECT_EQ(result.values("z", "feldtext"), expected) << finanzamt;
        EXPECT_THAT(result.values("z", "feld.wert"), Each(UNSET));
    }
}

TEST_F(Attendants, EveryKindPrintsWithItsPreparationAndAttendants) {
    struct Kind {
        const char* preparation;
        bool anmeldung;
        std::vector<const char*> attendants;
        Texts expected;  // besides the amount
    };
    // Every field holds its own id, which shows where a preparation has read.
    const Kind kinds[] = {
        {"EStVorbereitung", false, {EST}, {{"export.meta.veranlagungszeitraum", "2010"}}},
        {"UStVorbereitung", false, {UST}, {{"export.mitwirkung.nachname", "3002501"}}},
        {"GewStVorbereitung", false, {GEWST}, {{"export.mitwirkung.nachname", "4001610"}}},
        {"GewStZerVorbereitung", false, {GEWSTZER}, {{"export.mitwirkung.nachname", "4103101"}}},
        {"KStVorbereitung",
         false,
         {EST, KST},
         {{"export.mitwirkung.nachname", "8019910"}, {"feld.sb.punkt.kz", "47.110"}}},
        {"FeinVorbereitung", false, {EST}, {{"export.mitwirkung.nachname", "9750080"}}},
        {"EUERVorbereitung", false, {EST}, {{"export.meta.veranlagungszeitraum", "2010"}}},
        {"Anlage34aVorbereitung", false, {EST}, {{"export.meta.veranlagungszeitraum", "2010"}}},
        {"BilanzVorbereitung", false, {EST}, {{"export.redaverar.betriebsmodus", "client"}}},
        {"AnmStVorbereitung",
         true,
         {UST, LSTA},
         {{"export.redaverar.betriebsmodus", "client"}, {"feldtext", "Israelitische Bekenntnissteuer"}}},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.preparation);
        if (kind.anmeldung) {
            newFall<vemo::data::anmst::VEmOAnmeldeSteuerFall>(
                SteuerFallId("9143011310010", Unterfallart("LStA"), Veranlagungszeitraum::ofMonat(2010, 3)));
        } else {
            newYear(2010);
        }
        for (const char* id : {"3002501", "4001610", "4103101", "8019910", "9750080"}) {
            addField(id, id);
        }
        addField("64", "1234,5");
        setMeta("64", {.format = "S", .kennzahl = "110", .sachbereich = "47"});
        std::string observers;
        for (const char* attendant : kind.attendants) {
            observers += formatString("<beobachter klasse='%s'/>", attendant);
        }
        describe(formatString(R"(
            <fixierungen><fixierungsklasse klassenname="%s"/></fixierungen>
            <formatvorlagen><vorlage id="z"/></formatvorlagen>
            <dateniterator>%s</dateniterator>
            <laufdaten><vordruck>%s</vordruck></laufdaten>)",
                              kind.preparation, observers, felder({"64"})));
        const XmlDump::Node node = dump().node("z");
        EXPECT_EQ(node["feld.wert"], "1.234,50");
        EXPECT_THAT(node.variables, testing::IsSupersetOf(kind.expected));
    }
}

/// Events raised by hand, in runs that lack something.
class AttendantsInABareRun : public PrintFixture, protected BareRun {
protected:
    static BaseIntrusivePtr<IteratorAttendant> create(const char* name) {
        return objectFactory->create<IteratorAttendant>(name);
    }

    /// The "feld.wert" that the attendant publishes; without a format letter the field has no format.
    VEmOString publishedValue(const char* attendant, const char* id, const char* wert, const char* format = nullptr) {
        const auto* formats = vemo::print::data::synthetic::SyntheticFormats::getInstance();
        const auto field = makeField({{FeldProperties::PROPERTY_FELDKENNUNG, id},
                                      {FeldProperties::PROPERTY_WERT, wert},
                                      {FeldProperties::PROPERTY_KENNZAHL, "1"},
                                      {FeldProperties::PROPERTY_FELDFORMAT, format ? formats->get(format) : nullptr}});
        const auto scope = addScope();
        create(attendant)->beginField(state, nullptr, field.get());
        engineState.popContext();
        VEmOString value = UNSET;
        scope->getStringVariable("feld.wert", value);
        return value;
    }

    void beginPrintout(const char* attendant, const char* name) {
        using namespace vemo::print::formatting::templates::indexed;
        XDBlock element("vordruck");
        element.setParameters({{"name", name}});
        const FormatTemplateGroup group(&element);
        FormatTemplateInstanceMap instance("id", &group);
        create(attendant)->beginPrintout(state, &instance, 1);
    }
};

TEST_F(AttendantsInABareRun, WithoutATaxCaseThereIsNoPeriodAndNoOffice) {
    const auto root = addScope();
    addService();
    EXPECT_EQ(publishedValue(EST, "A", "31.12.", "T"), "31.12.");
    EXPECT_EQ(publishedValue(EST, "0100402", "02"), "evangelisch");
    EXPECT_EQ(publishedValue(EST, "0100402", "20"), "Schlüssel unbekannt"_latin9);

    beginPrintout(EST, "Kind");
    beginPrintout(EST, "V");
    EXPECT_FALSE(root->hasEntry("mehrfachvordruck.kinder"));
    EXPECT_TRUE(root->hasEntry("mehrfachvordruck.v"));

    publishedValue(LSTA, "64", "1");
    EXPECT_EQ(log.errors().back(), "Steuerfall ist nicht gesetzt!");
}

TEST_F(AttendantsInABareRun, WithoutServiceOrFormatAValueStillPrints) {
    addScope();
    EXPECT_EQ(publishedValue(UST, "A", "12345"), "12345");
    EXPECT_THAT(
        log.errors(),
        ElementsAre("Kein Format eingetragen für Feld [A]. Verwende String-Formatierer.",
                    "Kann Service DataSetServiceVEmOData zum Zugriff auf VEmOData nicht auffinden - wird ignoriert"));
    EXPECT_EQ(publishedValue(EST, "0100402", "02"), "");
    publishedValue(LSTA, "64", "1");
    EXPECT_EQ(log.errors().back(), "No Data Service found!");
}

TEST_F(AttendantsInABareRun, WithoutAScopeEventsAreLoggedAndSkipped) {
    const auto field = makeField({{FeldProperties::PROPERTY_SACHBEREICH, "47"}});
    const auto est = create(EST);
    est->beginBlock(state, nullptr);
    est->beginSubArea(state, nullptr, 1);
    est->beginMultiBlock(state, nullptr, 1);
    est->endField(state, nullptr, field.get());
    create(UST)->beginField(state, nullptr, field.get());
    create(KST)->beginField(state, nullptr, field.get());
    create(KST)->beginMehrfachangabe(state, nullptr);
    EXPECT_EQ(log.errors().size(), 7U);
    EXPECT_THAT(log.errors(), Each(HasSubstr("Gueltigkeitsbereich")));

    beginPrintout(EST, "N");
    EXPECT_THAT(log.errors(), Contains(HasSubstr("Abbruch der Businesslogik")));
}

TEST_F(AttendantsInABareRun, TheVatCounterReplacesAVariableOfAnotherType) {
    const auto root = addScope();
    root->setStringVariable("context.feldmitkz.nummer", "7");
    publishedValue(UST, "A", "x");
    publishedValue(UST, "B", "x");
    std::int32_t count = 0;
    root->getIntVariable("context.feldmitkz.nummer", count);
    EXPECT_EQ(count, 2);
}

}  // namespace
