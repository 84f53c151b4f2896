/*
 * Checks the variables that the preparation fixations export for a print. The tests of
 * DeclarationPreparation shape the case, its fields, the parameters of the description and the
 * request, run a fixation by its class name with prepare and read the result by variable name,
 * where UNSET stands for a variable that was not exported. The log then holds the messages of the
 * last prepare, so a check after a loop concerns the loop's last row. IncompleteRun does without
 * prepare and evaluates fixations, or single static steps of them, on a state of its own that
 * lacks a service, a case or a mode. There evaluate clears the log, while the output map keeps its
 * content for the whole test.
 */
#include "PreparationFixture.h"
#include "print/businesslogic/BaseFixation.h"
#include "print/businesslogic/est/fixations/EStVorbereitung.h"
#include "print/data/synthetic/DataItemSetFactorySynthetic.h"
#include "print/formatting/FormatEngineState.h"
#include "print/util/PrintException.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;
using vemo::print::businesslogic::BaseFixation;

class DeclarationPreparation : public PreparationFixture {
protected:
    /// A case that has something to say for every export. Its "${...}" must print as they are; those of the
    /// page description and of the vendor's footer are references.
    void makeFullCase() {
        auto& erklaerung = newErklaerung(20);
        erklaerung.setTelenummer("T${a}");
        auto& angaben = erklaerung.angaben();
        angaben.transferTicket = "et${a}";
        angaben.vorgang = "V${a}";
        angaben.copyright = "C${a}";
        // The parts are joined with dots in the output, so this becomes 1.02.3.${a} behind the
        // prefix.
        angaben.programmVersion = "1, 02, 3, ${a}";
        angaben.empfangsvollmacht = true;
        angaben.uebermittlungsZeitpunkt = VemoDate{2011, 3, 5, 9, 7, 3};
        // The empty last part brings no variable: the group of the sender expected below has none
        // for it.
        angaben.datenLieferant = {"Lieferant ${a}", "Weg 1", "12345", "Ort", "l@example.org", ""};
        addFields({{"N1", "Muster${a}"}, {"TEL", "891234"}, {"0102605", "1.3.${a}"}, {"0102401", "Rat${a}"}});
        // This is what the references resolve to. The footer Fuss${a} becomes Fussresolved, while
        // the same ${a} in a value of the case, such as the name Muster${a}, has to survive
        // unchanged.
        artefact.parameters.put("a", "resolved", true);
        artefact.parameters.put("vemo.print.hersteller.fusstext", "Fuss${a}", true);
        parameters.insert({
            {"prefix.steuernummer", "StNr ${a}: "},
            {"prefix.programmversion", "Version "},
            {"schluesselbereich.prefixFuerSteuerIds", "ID"},
            {"mitwirkung.telefon.feldid", "TEL"},
            {"mitwirkung.telefon.prefixWennNumerisch", "+49 "},
            {"1029.textWennEmpfangsvollmacht", "Vollmacht"},
            {"1030_kurz", "Bitte unterschreiben"},
            {"1030_unterschriftlinie", "Unterschrift"},
            {"1030_unterschriftlinie_zeile2", "Zeile 2"},
            {"absender.datenlieferant.ueberschrift", "Von"},
            {"absender.prefix.email", "E-Mail: "},
        });
    }
};

TEST_F(DeclarationPreparation, EachKindExportsExactlyItsVariables) {
    // These variables are expected from each kind in the table below; the groups after it are
    // added kind by kind. The hint for LIVE is a single blank, not an empty text.
    const Texts all{
        {"datensatz.testmerker", ""},
        {"export.druckmodus", "LIVE"},
        {"export.druckmodus.hinweis", " "},
        {"export.hashcode", "et${a}"},
        {"export.meta.copyright", "C${a}"},
        {"export.meta.datenuebermittlung.datum", "05.03.2011"},
        {"export.meta.datenuebermittlung.zeit", "09:07:03"},
        {"export.meta.finanzamtname", "Finanzamt Musterstadt"},
        {"export.meta.fusstext", "Fussresolved"},
        {"export.meta.programmversion", "Version 1.02.3.${a}"},
        {"export.meta.unterfallart", "20"},
        {"export.redaverar.betriebsmodus", "client"},
        {"export.steuerfall.istSigniert", "nein"},
        {"export.steuerfall.istTestfall", "nein"},
        {"steuernummer_oder_ordnungsbegriff_seite1", "StNr resolved: 143/113/10010"},
    };
    const Texts yearly{
        {"export.meta.telenummer", "T${a}"},
        {"export.meta.veranlagungszeitraum", "2010"},
        {"export.meta.veranlagungszeitraum.kurzform", "10"},
        {"export.meta.vorgang", "V${a}"},
        {"export.schluesselbereich.herstellerid", "ID12345"},
        {"steuernummer_oder_ordnungsbegriff_seite1_sb", "StNr resolved: 143/113/10010"},
        {"steuernummer_oder_ordnungsbegriff_seite2ff", "StNr resolved: 143/113/10010"},
    };
    const Texts names{{"export.steuernamen", "Muster${a}"}};
    const Texts single{{"export.steuerfall.mitEhegatte", "nein"}};
    const Texts signature{
        {"export.block1029.text", "Vollmacht"},
        {"export.block1030.unterschriftlinie", "Unterschrift"},
        {"export.block103031.beschreibung", "Bitte unterschreiben"},
        {"export.mitwirkung.aufbereiteteTelefonNr", "+49 891234"},
        {"export.mitwirkung.nachname", "Rat${a}"},
        {"export.unterschriftendatum", "1.3.${a}"},
    };
    const Texts secondLine{{"export.block1030.unterschriftlinie.zeile2", "Zeile 2"}};
    // The case has no field for the place or date that these two kinds read, so the variable is
    // there but empty.
    const Texts place{{"export.unterschriftendatumMitOrt", ""}};
    const Texts sender{
        {"export.absender.1.ueberschrift", "Von"},
        {"export.absender.1.name", "Lieferant ${a}"},
        {"export.absender.1.strasseMitHausNr", "Weg 1"},
        {"export.absender.1.plz", "12345"},
        {"export.absender.1.ort", "Ort"},
        {"export.absender.1.email", "E-Mail: l@example.org"},
    };
    // Has the same key as an entry of the yearly group. A kind may list one of the two groups but
    // not both, since insert keeps the value that came first.
    const Texts periodInWords{{"export.meta.veranlagungszeitraum", "Kalenderjahr 2010"}};
    const std::map<std::string, std::vector<Texts>> kinds{
        {"EStVorbereitung", {yearly, names, single, signature}},
        {"UStVorbereitung", {yearly, names, single, signature}},
        {"KStVorbereitung", {yearly, names, single, signature}},
        {"GewStVorbereitung", {yearly, names, single, signature, secondLine, place}},
        {"GewStZerVorbereitung", {yearly, names, single, signature, secondLine, place}},
        {"FeinVorbereitung", {yearly, names, single, signature, secondLine}},
        {"EUERVorbereitung", {yearly, names, single, signature, sender}},
        {"Anlage34aVorbereitung", {yearly}},
        {"BilanzVorbereitung", {names, periodInWords, sender}},
    };

    makeFullCase();
    for (const auto& [className, groups] : kinds) {
        SCOPED_TRACE(className);
        Texts expected = all;
        for (const Texts& group : groups) {
            expected.insert(group.begin(), group.end());
        }
        // The whole maps are compared, so a variable too many fails the test just like a missing
        // or wrong one. A new export therefore needs an entry in the right group.
        EXPECT_THAT(prepare(className).variables, testing::ContainerEq(expected));
        EXPECT_THAT(log.errors(), IsEmpty());
    }
}

TEST_F(DeclarationPreparation, EachKindNamesTheAdviserFromItsOwnFields) {
    // The position ties a variable to its field: entry i here is filled from entry i of a kind's
    // row below.
    const std::vector<std::string> variables{"nachname", "vorname",         "strasse",     "ort",
                                             "freitext", "mandantennummer", "bearbeiterk", "mandantennummer.60zeichen"};
    // Where a kind has no field of its own, the row has that of the kind on which it builds.
    const std::map<std::string, std::vector<std::string>> kinds{
        {"ESt", {"0102401", "0102501", "0102601", "0102701", "0102702", "0102810", "0102802", UNSET}},
        {"USt", {"3002501", "3002502", "3002503", "3002504", "3002508", "3002506", "3002509", "3002510"}},
        {"GewSt", {"4001610", "4001611", "4001612", "4001613", "4001615", "4001616", "4001618", "4001622"}},
        {"GewStZer", {"4103101", "4103201", "4103301", "4103401", "4103502", "4103510", "4103503", "4001622"}},
        {"KSt", {"8019910", "8019911", "8019912", "8019913", "0102702", "8019916", "8019918", "8019922"}},
        {"Fein", {"9750080", "9750081", "9750082", "9750084", "0102702", "9750087", "9750086", UNSET}},
    };
    // The value of a field added by addIds is its own id, so an exported value tells which field
    // was read. 0102104 is the substitute for the client number: it is used here while 0102810 is
    // absent, and gives way to it in the loop below, where both exist. This step must therefore
    // come before the other fields are added.
    addIds({"0102104"});
    EXPECT_EQ(prepare("EStVorbereitung")["export.mitwirkung.mandantennummer"], "0102104");

    // The fields of all kinds go into one case before the first preparation. A kind that reads a
    // field of the wrong kind then shows a foreign id instead of finding nothing.
    for (const auto& kind : kinds) {
        addIds(kind.second);
    }
    for (const auto& [kind, ids] : kinds) {
        const auto exports = prepare(kind + "Vorbereitung");
        for (std::size_t i = 0; i < variables.size(); ++i) {
            EXPECT_EQ(exports["export.mitwirkung." + variables[i]], ids[i]) << kind << " " << variables[i];
        }
    }
}

TEST_F(DeclarationPreparation, OnlyANumericTelephoneNumberGetsThePrefix) {
    makeFullCase();
    addFields({{"MIT_STRICH", "089/1234"}, {"MIT_PLUS", "+43891234"}});
    // Digits alone get the prefix; a slash or a plus sign is enough to leave the number as it is.
    // FEHLT names a field that the case does not have, so there is no variable.
    const Texts cases{{"TEL", "+49 891234"}, {"MIT_STRICH", "089/1234"}, {"MIT_PLUS", "+43891234"}, {"FEHLT", UNSET}};
    for (const auto& [id, expected] : cases) {
        parameters["mitwirkung.telefon.feldid"] = id;
        EXPECT_EQ(prepare("FeinVorbereitung")["export.mitwirkung.aufbereiteteTelefonNr"], expected);
    }
}

TEST_F(DeclarationPreparation, DateAndPlaceOfTheSignatureAppearOnUnsignedCasesOnly) {
    constexpr const char* date = "export.unterschriftendatum";
    constexpr const char* withPlace = "export.unterschriftendatumMitOrt";
    // USt prefers its own date 3002901 to 0102605. Place and date are trimmed and joined with a
    // comma, so " Ulm" and "1.3. " give "Ulm, 1.3."; if one is missing, the comma goes too.
    // GewStZer reads its own two fields and does not fall back on those of GewSt, which leaves the
    // text empty.
    const struct {
        const char* className;
        std::vector<Field> fields;
        const char* variable;
        const char* expected;
    } cases[] = {
        {"EStVorbereitung", {{"0102605", "1.3."}}, date, "1.3."},
        {"UStVorbereitung", {{"0102605", "1.3."}, {"3002901", "2.4."}}, date, "2.4."},
        {"GewStVorbereitung", {{"4001620", " Ulm"}, {"4001619", "1.3. "}}, withPlace, "Ulm, 1.3."},
        {"GewStVorbereitung", {{"4001620", "Ulm"}}, withPlace, "Ulm"},
        {"GewStVorbereitung", {{"4001619", "1.3."}}, withPlace, "1.3."},
        {"GewStZerVorbereitung", {{"4103520", "Hof"}, {"4103519", "2.4."}}, withPlace, "Hof, 2.4."},
        {"GewStZerVorbereitung", {{"4001620", "Ulm"}, {"4001619", "1.3."}}, withPlace, ""},
        {"GewStVorbereitung", {}, "export.block1030.unterschriftlinie.zeile2", ""},
        {"FeinVorbereitung", {}, "export.block1030.unterschriftlinie.zeile2", ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.className);
        // A new case in each round drops the fields and the signature of the row before. The row
        // with nothing but Ulm would otherwise still find the date 1.3.
        newErklaerung();
        addFields(each.fields);
        EXPECT_EQ(prepare(each.className)[each.variable], each.expected);
        // The same case, now signed: the variable has to be gone altogether, not just empty.
        fall->angaben().signiert = true;
        EXPECT_EQ(prepare(each.className)[each.variable], UNSET);
    }
}

TEST_F(DeclarationPreparation, SignatureTextFollowsSignatureLengthKindAndYear) {
    // Each text is its own key, so the exported value names the text that was chosen.
    for (const std::string name : {"1030_kurz", "1030_lang", "1031_kurz", "1031_lang", "1030_unterschriftlinie"}) {
        for (const char* suffix : {"", ".bisVZ2009", ".abVZ2010"}) {
            parameters[name + suffix] = name + suffix;
        }
    }
    // The number 1030 or 1031 follows the signature, kurz or lang the Langtext mark, and the
    // suffix the year. Unterfallart 10 with 2009 and no mark gives 1030_kurz.bisVZ2009.
    // Unterfallart 11 takes the name without a suffix, although suffixed texts exist. A versandart
    // of 2 counts as signed even where signiert is false, a versandart of 1 does not.
    const struct {
        int unterfallart, jahr;
        bool signiert;
        int versandart;
        const char* langtext;
        std::string expected;
    } cases[] = {
        {10, 2009, false, 0, "", "1030_kurz.bisVZ2009"},
        {10, 2010, false, 1, "L", "1030_lang.abVZ2010"},
        {10, 2010, true, 0, "", "1031_kurz.abVZ2010"},
        {11, 2010, false, 2, "L", "1031_lang"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.expected);
        newErklaerung(each.unterfallart, each.jahr).setLangtextMerkmal(each.langtext);
        fall->angaben().signiert = each.signiert;
        fall->angaben().versandart = each.versandart;
        const auto exports = prepare("EStVorbereitung");
        // Taken from the expected text and not from each.signiert, because the last row is signed
        // by its versandart alone.
        const bool signiert = each.expected.starts_with("1031");
        EXPECT_EQ(exports["export.block103031.beschreibung"], each.expected);
        EXPECT_EQ(exports["export.steuerfall.istSigniert"], signiert ? "ja" : "nein");
        // The signature line exists for unsigned cases only and, unlike the description, ignores
        // its variants by year.
        EXPECT_EQ(exports["export.block1030.unterschriftlinie"], signiert ? UNSET : "1030_unterschriftlinie");
    }
}

TEST_F(DeclarationPreparation, ALongTextThatTheDescriptionLacksIsTheShortOneWithAWarning) {
    // An empty long text counts as missing, as the second row shows. In the third row the case is
    // signed but the description has just a 1030 text; that one is not borrowed, the result is
    // empty, and no warning is given.
    const struct {
        Texts texts;
        bool signiert;
        const char* expected;
        const char* warning;
    } cases[] = {
        {{{"1030_kurz", "kurz"}}, false, "kurz", ">1030_lang< ist nicht definiert - an seiner Stelle wird >1030_kurz<"},
        {{{"1031_kurz", "kurz"}, {"1031_lang", ""}}, true, "kurz", ">1031_lang<"},
        {{{"1030_lang", "lang"}}, true, "", nullptr},  // a description without a declaration prints none
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.expected);
        parameters = each.texts;
        // Unterfallart 11 keeps the year suffix out of the names, and the mark J asks for the long
        // text.
        newErklaerung(11).setLangtextMerkmal("J");
        fall->angaben().signiert = each.signiert;
        EXPECT_EQ(prepare("EStVorbereitung")["export.block103031.beschreibung"], each.expected);
        if (each.warning) {
            EXPECT_THAT(log.warnings(), ElementsAre(HasSubstr(each.warning)));
        } else {
            EXPECT_THAT(log.warnings(), IsEmpty());
        }
    }
}

TEST_F(DeclarationPreparation, ReceiptAuthorisationCountsFrom2003) {
    // The first row spells out the tuple type and the braces after it take it over. The
    // description has no text 1029 here, so an exported variable is empty; that still differs from
    // UNSET, which stands for no authorisation or a year before 2003.
    for (const auto& [jahr, vollmacht, expected] :
         {std::tuple(2002, true, UNSET), {2003, true, ""}, {2003, false, UNSET}}) {
        newErklaerung(10, jahr).angaben().empfangsvollmacht = vollmacht;
        EXPECT_EQ(prepare("EStVorbereitung")["export.block1029.text"], expected) << jahr;
    }
}

TEST_F(DeclarationPreparation, JoinsTheNamesOfTheTaxpayers) {
    parameters = {{"feldid.stpfl1.nachname", "N1"},
                  {"feldid.stpfl1.vorname", "V1"},
                  {"feldid.stpfl2.nachname", "N2"},
                  {"feldid.stpfl2.vorname", "V2"}};
    // A name consists of the parts that exist, and one field of the second person, N2 or V2, is
    // enough for the "und" and for mitEhegatte. Without any part of the first person no name is
    // exported, even if the second is complete, but mitEhegatte is still ja.
    const std::tuple<std::vector<std::string>, const char*, const char*> cases[] = {
        {{"N1", "V1", "N2", "V2"}, "N1 V1 und N2 V2", "ja"},
        {{"V1"}, "V1", "nein"},
        {{"N1", "V2"}, "N1 und V2", "ja"},
        {{"N1", "N2"}, "N1 und N2", "ja"},
        {{"N2", "V2"}, UNSET, "ja"},
    };
    for (const auto& [ids, expected, mitEhegatte] : cases) {
        newErklaerung();
        addIds(ids);
        auto prepared = prepare("EStVorbereitung");
        EXPECT_EQ(prepared["export.steuernamen"], expected);
        EXPECT_EQ(prepared["export.steuerfall.mitEhegatte"], mitEhegatte);
    }
    // Belongs to the row without a first person, which therefore has to stay last.
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr(">N1< oder >V1< muss im Nutzdatensatz vorhanden sein")));

    // Without the parameters no field ids are known, so the message names the parameters instead
    // of the fields.
    parameters.clear();
    prepare("EStVorbereitung");
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr(">feldid.stpfl1.nachname< oder >feldid.stpfl1.vorname<")));
}

TEST_F(DeclarationPreparation, AReferenceNumberTakesThePlaceOfTheTaxNumber) {
    constexpr const char* prefix = "steuernummer_oder_ordnungsbegriff_";
    // The printed form is cut out of the long number: 143, 113 and 10010 remain, while the leading
    // 9, the 0 after 143 and the final 99 are dropped.
    newErklaerung(10, 2010, "914301131001099");
    EXPECT_EQ(below(prefix, prepare("EStVorbereitung"))["seite2ff"], "143/113/10010");

    fall->angaben().steuernummerTyp = "O";
    addFields({{"OB", " 4711"}, {"LEER", "  "}});
    parameters.insert({{"prefix.ordnungsbegriff", "OB:"}, {"feldid.ordnungsbegriff", "OB"}});
    // The first page shows the field as it stands, so the blank in "OB: 4711" comes from the value
    // " 4711" and not from the prefix. The following pages show the number of the case behind the
    // same prefix, whole and without slashes.
    EXPECT_EQ(below(prefix, prepare("EStVorbereitung")),
              (Texts{{"seite1", "OB: 4711"}, {"seite1_sb", " "}, {"seite2ff", "OB:914301131001099"}}));
    // The balance sheet prints the tax number on its first page but has no counterpart for a
    // reference number.
    EXPECT_THAT(below(prefix, prepare("BilanzVorbereitung")), IsEmpty());

    // A field of blanks is treated as missing: a pointer to the later pages takes its place and an
    // error is logged.
    parameters["feldid.ordnungsbegriff"] = "LEER";
    EXPECT_EQ(below(prefix, prepare("EStVorbereitung"))["seite1"], "OB:siehe Seite 2 ff.");
    EXPECT_THAT(log.errors(), ElementsAre(StartsWith("Ordnungsbegriff wurde erwartet aber unter Feldkennung >LEER<")));

    // A type that is neither of the two yields no variable at all, not even an empty one.
    fall->angaben().steuernummerTyp = "X";
    EXPECT_THAT(below(prefix, prepare("EStVorbereitung")), IsEmpty());
    EXPECT_THAT(log.errors(), ElementsAre("Weder Steuernummer noch Ordnungsbegriff sind verfuegbar!"));

    newErklaerung(10, 2010, "");
    EXPECT_THAT(below(prefix, prepare("BilanzVorbereitung")), IsEmpty());
}

TEST_F(DeclarationPreparation, InDoubtACaseIsATestCase) {
    // A marker, a vendor number of zero or one that is not a number each suffice for a test case.
    // The row with abc has to stay last, since the error checked after the loop is its own.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "12345", "nein"},
        {"700000004", "12345", "ja"},
        {"", "00000", "ja"},
        {"", "abc", "ja"},
    };
    for (const auto& [marker, vendor, expected] : cases) {
        fall->angaben().testmerker = marker;
        fall->angaben().herstellerID = vendor;
        const auto exports = prepare("EStVorbereitung");
        EXPECT_EQ(exports["export.steuerfall.istTestfall"], expected) << marker << " " << vendor;
        EXPECT_EQ(exports["datensatz.testmerker"], marker);
    }
    EXPECT_THAT(log.errors(), ElementsAre(StartsWith("Hersteller ID >abc< ist keine gueltige Zahl")));
}

TEST_F(DeclarationPreparation, WhatTheCaseLacksIsLeftOutOrReplaced) {
    Veranlagungszeitraum zeitraum;
    // A period of one character: the long form passes it on as it is, while the short form, which
    // makes 10 of 2010, stays empty.
    zeitraum.text = "7";
    newFall(SteuerFallId("2893081508152", Unterfallart(10), zeitraum)).angaben().herstellerID = "";
    parameters["schluesselbereich.prefixFuerSteuerIds"] = "ID";

    const auto exports = prepare("EStVorbereitung");
    // Absence shows in three ways: no variable, an empty text or a single blank. The vendor id
    // becomes a blank although its prefix is set, so the prefix does not appear alone. For the tax
    // office the first four digits of the number, 2893, stand in for the name that cannot be
    // found.
    const Texts expected{
        {"export.hashcode", UNSET},
        {"export.meta.datenuebermittlung.datum", UNSET},
        {"export.meta.finanzamtname", "2893"},
        {"export.meta.fusstext", UNSET},
        {"export.meta.programmversion", ""},
        {"export.meta.veranlagungszeitraum", "7"},
        {"export.meta.veranlagungszeitraum.kurzform", ""},
        {"export.schluesselbereich.herstellerid", " "},
    };
    for (const auto& [name, value] : expected) {
        EXPECT_EQ(exports[name], value) << name;
    }
    EXPECT_THAT(log.errors(), Contains("Kann Namen fuer Finanzamt mit Nr=2893 nicht ermitteln - vermerke Nummer"));
}

TEST_F(DeclarationPreparation, ShowsTheClientAndThePrintModeOfTheRequest) {
    // The mode supplies both its name and the hint. The unknown mode is in the last row because
    // its error is checked after the loop.
    const std::tuple<Artefact::client_t, IPrintAPI::redaverar_mode_t, const char*> cases[] = {
        {Artefact::CLIENT_SERVER, IPrintAPI::MODE_PREVIEW, "server|PREVIEW|*** Entwurf ***"},
        {Artefact::CLIENT_VAQ, IPrintAPI::MODE_DEBUG, "vaq|DEBUG|*** Debugversion ***"},
        {Artefact::CLIENT_SOFTWAREHERSTELLER, IPrintAPI::MODE_UNKNOWN, "client|UNKNOWN|Unbekannter Druckmodus"},
    };
    for (const auto& [client, mode, expected] : cases) {
        artefact.client = client;
        artefact.printMode = mode;
        const auto exports = prepare("EStVorbereitung");
        EXPECT_EQ(exports["export.redaverar.betriebsmodus"] + "|" + exports["export.druckmodus"] + "|" +
                      exports["export.druckmodus.hinweis"],
                  expected);
    }
    EXPECT_THAT(log.errors(), Contains("Unbekannter Druckmodus"));
}

TEST_F(DeclarationPreparation, DebugFieldsBecomeVariablesUpToTheFirstGapInDebugModeOnly) {
    // Comes before the first preparation, whose configuration names the class
    // DataItemSetFactorySynthetic.
    redaverar_syntheticdata_init(objectFactory);
    // The numbers are read upwards from 1. Number 2 has no variable name, so it is skipped with an
    // error, and 3 is still read. Number 4 does not exist, which ends the search, so 5 with
    // debug.c is not reached.
    folder.write("data.csv",
                 "property.feld.kennung;property.feld.wert;RedaVerarDebugVariable;property.feld.formatzeichen\n"
                 "PROBE;x\n"
                 "RedaVerarDebugVariable.1;eins;debug.a\n"
                 "RedaVerarDebugVariable.2;namenlos\n"
                 "RedaVerarDebugVariable.3;drei;debug.b\n"
                 "RedaVerarDebugVariable.5;fuenf;debug.c\n");
    components[FORMAT_XML] += R"(
        <komponente name="FormatDataItemSetFactory" klassenname="DataItemSetFactorySynthetic" csvDatei="data.csv"/>)";
    // The data is already in place here; the print mode alone keeps the variables out.
    EXPECT_THAT(below("debug.", prepare("EStVorbereitung")), IsEmpty());

    artefact.printMode = IPrintAPI::MODE_DEBUG;
    for (const char* className : {"EStVorbereitung", "Anlage34aVorbereitung", "BilanzVorbereitung"}) {
        EXPECT_EQ(below("debug.", prepare(className)), (Texts{{"a", "eins"}, {"b", "drei"}})) << className;
        EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("Eigenschaft >RedaVerarDebugVariable< nicht gesetzt")));
    }
}

TEST_F(DeclarationPreparation, ARegistrationReturnGetsNoneOfTheIncomeTaxVariables) {
    // Replaces the declaration by a case of another type under the same id.
    newFall<vemo::data::anmst::VEmOAnmeldeSteuerFall>(fall->getSteuerFallId());
    addIds({"8019910"});
    for (const char* className : {"EStVorbereitung", "Anlage34aVorbereitung"}) {
        EXPECT_THAT(prepare(className).variables, IsEmpty());
        EXPECT_THAT(log.errors(), ElementsAre(StartsWith("Steuerfall ist nicht vom Typ VEmOErklSteuerFall")));
    }
    // Here the preparation ends with an exception, which prepare turns into an error in the log.
    EXPECT_THAT(prepare("BilanzVorbereitung").variables, IsEmpty());
    EXPECT_THAT(log.errors(), ElementsAre(StartsWith("Exception waehrend der Ausfuehrung")));
    // The general part is left out, but the step that reads the adviser from the KSt fields still
    // runs and finds 8019910.
    EXPECT_EQ(prepare("KStVorbereitung").variables, (Texts{{"export.mitwirkung.nachname", "8019910"}}));
}

/// States that a request through the API never has.
class IncompleteRun : public PrintFixture {
protected:
    // Clears the log but not the output, so an empty output at the end of a test speaks for all
    // the calls before it. An exception of the fixation reaches the caller.
    void evaluate(std::string_view className) {
        log.clear();
        objectFactory->create<FormatFixationExternalClass>(className)->evaluate(run.getFormatState(), {}, &in, &out);
    }

    VEmOString rootVariable(std::string_view name) const {
        VEmOString value;
        root->getStringVariable(name, value);
        return value;
    }

    // Has to be declared before root, whose initialiser pushes a context onto it. On destruction
    // root is then released first, while the run still exists.
    FormatEngineState run{"run"};
    const BaseIntrusivePtr<FormatStateVariables> root =
        makeIntrusive<FormatStateVariables>(run.newAndPushContext("root", false));
    const SimplyTypedMap in;
    SimplyTypedMap out;
};

TEST_F(IncompleteRun, AMissingServiceIsReportedOnce) {
    for (const std::string kind : {"ESt", "USt", "GewSt", "GewStZer", "KSt", "AnmSt", "EUER", "Fein", "Anlage34a"}) {
        evaluate(kind + "Vorbereitung");
        // Exactly one message is allowed, even though a kind consists of several steps that need
        // the service.
        EXPECT_THAT(
            log.errors(),
            ElementsAre(
                "Kann Service DataSetServiceVEmOData zum Zugriff auf VEmOData nicht auffinden - Fixierung wird ignoriert"))
            << kind;
    }
    // The balance sheet does not report and go on like the others; it throws.
    EXPECT_THAT([&] { evaluate("BilanzVorbereitung"); },
                ThrowsMessage<PrintException>(HasSubstr("DataSetService nicht vorhanden")));
    EXPECT_EQ(out.getSize(), 0U);
}

TEST_F(IncompleteRun, AMissingCaseIsReportedAndNothingIsExported) {
    // A service without a case: it is found under its name, so the message about the missing
    // service does not arise and the next check is reached.
    const auto service = makeIntrusive<DataSetServiceVEmODataImpl>();
    service->setFormatEngineState(&run);
    run.getFormatState()->addService(service->getServiceName(), service);

    // EUER logs the missing case and returns, whereas the kinds in the loop below throw.
    evaluate("EUERVorbereitung");
    EXPECT_THAT(log.errors(),
                AllOf(Contains(StartsWith("Keine Steuerfalldaten")), Contains("Steuerfall ist nicht gesetzt!")));
    for (const std::string kind : {"USt", "GewSt", "GewStZer", "Fein", "Bilanz"}) {
        EXPECT_THROW(evaluate(kind + "Vorbereitung"), PrintException) << kind;
    }

    // The steps run one by one, the first with a service that has no case, the others with a null
    // case. Each of the five has to report it once, so older messages must be gone before the
    // count.
    log.clear();
    EStVorbereitung::exportTestfall(service, &out);
    EStVorbereitung::exportFusstext(nullptr, root, &in, &out);
    EStVorbereitung::exportFinanzamtName(nullptr, &out);
    EStVorbereitung::exportHerstellerID(nullptr, &in, &out);
    EStVorbereitung::prepareUebermittlungsZeitpunkt(nullptr, &out);
    EXPECT_THAT(log.errors(), Contains("Steuerfall ist nicht gesetzt!").Times(5));
    EXPECT_EQ(out.getSize(), 0U);
}

TEST_F(IncompleteRun, MissingAndUnknownModesHaveDefaults) {
    EXPECT_EQ(EStVorbereitung::getDruckModus(root), IPrintAPI::MODE_UNKNOWN);
    // The value 7 is no known mode; it is exported as UNGUELTIG, which differs from the mode
    // UNKNOWN above.
    EStVorbereitung::prepareDruckModus(IPrintAPI::redaverar_mode_t{7}, root->getVariableMap());
    EXPECT_EQ(rootVariable("export.druckmodus"), "UNGUELTIG");

    // A scope of its own for the assumed value. In root the text client would remain, since the
    // first running mode is kept, and the value 4 further down could not show its effect.
    const auto other = makeIntrusive<FormatStateVariables>(run.newAndPushContext("other", false));
    BaseFixation::exportBetriebsModus(other);
    VEmOString assumed;
    other->getStringVariable("export.redaverar.betriebsmodus", assumed);
    EXPECT_EQ(assumed, "client");

    root->setStringVariable("vemo.betriebsmodus", "4");
    BaseFixation::exportBetriebsModus(root);
    EXPECT_EQ(rootVariable("export.redaverar.betriebsmodus"), "unbekannt");
    // Three errors in the order of the calls: the mode 7, the missing running mode and the unknown
    // 4.
    EXPECT_THAT(log.errors(), ElementsAre("Ungueltiger Druckmodus", HasSubstr("Annahme: Client-Betrieb"),
                                          "Unbekannter Betriebsmodus von vemoprint: 4"));
}

TEST_F(IncompleteRun, RunningModeAndSignatureKeepTheirFirstValue) {
    // The first round exports server and nein. The second offers 2 and a signed case to the same
    // root, and both variables have to stay as they were.
    for (const bool second : {false, true}) {
        root->setStringVariable("vemo.betriebsmodus", second ? "2" : "1");
        fall->angaben().signiert = second;
        BaseFixation::exportBetriebsModus(root);
        EStVorbereitung::exportIstSigniert(root, fall.get());
        EXPECT_EQ(rootVariable("export.redaverar.betriebsmodus"), "server");
        EXPECT_EQ(rootVariable("export.steuerfall.istSigniert"), "nein");
    }
}

}  // namespace
