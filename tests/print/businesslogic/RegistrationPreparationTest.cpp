/*
 * Checks which variables AnmStVorbereitung exports for a registration case: period, type, ticket,
 * tax number, chosen fields and numbered blocks of senders. A test first replaces `fall` through
 * newAnmeldung(), then adds fields and parameters, and last calls exports() or sender(), which run
 * the preparation and return its variables by name. Missing variables and logged errors are part
 * of the expected result.
 */
#include "PreparationFixture.h"

namespace {

using testing::ContainerEq;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Zeitraum = Veranlagungszeitraum;

class RegistrationPreparation : public PreparationFixture {
protected:
    // Each role gets its own name as its heading, so the exported "ueberschrift" tells which party
    // a block was made from. With "absender.berater.ueberschrift" set to "berater", for example, a
    // block headed "berater" is the adviser's.
    RegistrationPreparation() {
        for (const std::string role : {"schuldner", "berater", "vertreter", "datenlieferant", "unternehmer"}) {
            parameters["absender." + role + ".ueberschrift"] = role;
        }
        parameters.insert({{"absender.prefix.telefonnr", "Tel. "}, {"absender.prefix.email", "Mail "}});
    }

    // Replaces `fall`, so fields and other data must be added after this call. The default type -1
    // means that no type is given, which is exported as nothing and logs no error.
    void newAnmeldung(std::string_view kind, int typ = -1, const Zeitraum& zeitraum = Zeitraum::ofMonat(2010, 3)) {
        newFall<vemo::data::anmst::VEmOAnmeldeSteuerFall>(SteuerFallId(STNR, Unterfallart(kind), zeitraum), typ);
    }

    // Runs the whole preparation again on each call and clears the log on the way, so `log`
    // afterwards holds only the messages of the latest call.
    XmlDump::Node exports() { return prepare("AnmStVorbereitung"); }
    // The dot after the number keeps block 1 apart from a block 10. The result is empty if there
    // is no block with this number.
    Texts sender(int number) { return below("export.absender." + std::to_string(number) + ".", exports()); }
};

TEST_F(RegistrationPreparation, ExportsExactlyItsVariables) {
    // ContainerEq compares the whole map, so a variable that is added to or dropped from the
    // preparation makes this test fail.
    newAnmeldung("UStVA", 58);
    fall->angaben().transferTicket = "ticket";
    fall->angaben().uebermittlungsZeitpunkt = VemoDate{2010, 4, 9, 23, 59, 0};
    // Only the name and the telephone number are given. For a data supplier the address parts are
    // then exported as empty texts, but the e-mail address not at all.
    fall->angaben().datenLieferant = {.name = "Lieferant", .telefonnr = "123"};
    addFields({{"N1", "Muster"}, {"Kz81", "100,00"}, {"Kz86", "7"}});
    // Kz83 is listed as required and has no field, which logs an error. Kz66 is just as absent,
    // but as an optional id it passes silently. Kz81 and Kz86 exist and are exported behind the
    // prefix "fv.".
    parameters.insert({{"prefix.steuernummer", "StNr "},
                       {"prefix.feldvariablen", "fv."},
                       {"feldvariablen.feldids", "Kz81,Kz83"},
                       {"feldvariablen.feldids.optional", "Kz66,Kz86"}});

    EXPECT_THAT(exports().variables, ContainerEq(Texts{
                                         {"datensatz.testmerker", ""},
                                         {"export.absender.1.name", "Lieferant"},
                                         {"export.absender.1.ort", ""},
                                         {"export.absender.1.plz", ""},
                                         {"export.absender.1.strasseMitHausNr", ""},
                                         {"export.absender.1.telefonnr", "Tel. 123"},
                                         {"export.absender.1.ueberschrift", "datenlieferant"},
                                         {"export.anmeldungszeitraum", "März 2010"},
                                         {"export.druckmodus", "LIVE"},
                                         {"export.druckmodus.hinweis", " "},
                                         {"export.hashcode", "ticket"},
                                         {"export.meta.datenuebermittlung.datum", "09.04.2010"},
                                         {"export.meta.datenuebermittlung.zeit", "23:59:00"},
                                         {"export.meta.finanzamtname", "Finanzamt Musterstadt"},
                                         {"export.meta.unterfallart", "UStVA"},
                                         {"export.redaverar.betriebsmodus", "client"},
                                         {"export.steuerfall.anmeldetyp", "58"},
                                         {"export.steuerfall.istSigniert", "nein"},
                                         {"export.steuerfall.istTestfall", "nein"},
                                         {"export.steuernamen", "Muster"},
                                         {"export.steuernummer", "StNr 143/113/10010"},
                                         {"fv.Kz81", "100,00"},
                                         {"fv.Kz86", "7"},
                                     }));
    EXPECT_THAT(log.errors(), ElementsAre("Das Feld Kz83 konnte nicht als Variable fv.Kz83 exportiert werden!"));
}

TEST_F(RegistrationPreparation, ADeclarationGetsNothing) {
    // `fall` is still the one the fixture starts with, which is no registration, so the
    // preparation stops with one error before it exports anything.
    EXPECT_THAT(exports().variables, IsEmpty());
    EXPECT_THAT(log.errors(), ElementsAre(StartsWith("Steuerfall ist nicht vom Typ VEmOAnmeldeSteuerFall")));
}

TEST_F(RegistrationPreparation, EachPartyIsReadFromItsOwnFields) {
    using Ids = std::vector<std::string>;
    // The three lists name the same seven parts in the same order, because the loop below pairs
    // them by index with `values`. A part that is inserted or moved must change in all four lists.
    const Ids zmdo{"Strasse", "Hausnummer", "Hausnummer_Zusatz", "PLZ", "Ort", "Telefon", "Email"};
    const Ids kapESt{"Str", "Hausnummer", "HNrZusatz", "PLZ", "Ort", "Telefon", "Email"};
    const Ids other{"STRASSE", "HAUSNUMMER", "HSNR_ZUSATZ", "PLZ", "ORT", "TELEFON", "EMAIL"};
    const struct {
        const char* kind;
        int number;
        const char* heading;
        std::string prefix;
        Ids name, address;
    } parties[] = {
        {"zmdo", 1, "Anschrift (TODO):", "", {"Name_Unternehmen"}, zmdo},
        {"KapEStA", 1, "schuldner", "Schuldner_", {"Name"}, kapESt},
        {"KapEStA", 1, "berater", "Berater_", {"Bezeichnung", "Vorname", "Name"}, kapESt},
        {"KapEStInvStG", 1, "vertreter", "Vertreter_", {"Vorname", "Name", "Kapitalgesellschaft"}, kapESt},
        {"KapEStInvStG", 1, "berater", "Berater_", {"Bezeichnung", "Vorname", "Name"}, kapESt},
        {"LStA", 2, "unternehmer", "UNTERNEHMER_", {"BEZEICHNUNG", "VORNAME", "NACHNAME"}, other},
        {"LStA", 2, "berater", "BERATER_", {"BEZEICHNUNG", "VORNAME", "NACHNAME"}, other},
    };
    for (const auto& party : parties) {
        // A new case for each row keeps the fields of the previous party from showing up in this
        // one. LStA expects block 2 although only one party has fields, so its block 1 does not
        // depend on them.
        newAnmeldung(party.kind);
        std::string name;
        for (const std::string& part : party.name) {
            // The value of a name field is its id without the prefix, which makes the order of the
            // parts visible: the adviser of KapEStA becomes "Bezeichnung Vorname Name".
            addField(party.prefix + part, part);
            name += name.empty() ? part : " " + part;
        }
        // "007" is given with leading zeros on purpose: they are dropped when street, number and
        // suffix are joined to "Hauptstr. 7 a". The telephone number "0731" keeps its zero.
        const Ids values{"Hauptstr.", "007", "a", "12345", "Ulm", "0731", "a@example.org"};
        for (std::size_t i = 0; i < values.size(); ++i) {
            addField(party.prefix + party.address[i], values[i]);
        }
        const Texts expected{
            {"ueberschrift", party.heading},
            {"name", name},
            {"strasseMitHausNr", "Hauptstr. 7 a"},
            {"plz", "12345"},
            {"ort", "Ulm"},
            {"telefonnr", "Tel. 0731"},
            {"email", "Mail a@example.org"},
        };
        EXPECT_EQ(sender(party.number), expected) << party.kind;
    }
}

TEST_F(RegistrationPreparation, TheAdviserComesLast) {
    for (const auto& [kind, number] : {std::pair("KapEStA", 2), {"KapEStInvStG", 2}, {"UStVA", 3}}) {
        newAnmeldung(kind);
        // The names of all parties are added for every kind, and each kind picks its own. KapEStA
        // counts one party before the adviser although a "Schuldner_" and a "Vertreter_" name are
        // present, while UStVA counts two.
        addIds({"Schuldner_Name", "Vertreter_Name", "Berater_Name", "UNTERNEHMER_NACHNAME", "BERATER_NACHNAME"});
        EXPECT_EQ(sender(number)["ueberschrift"], "berater") << kind;
    }
}

TEST_F(RegistrationPreparation, ASenderHasOnlyThePartsThatTheCaseHas) {
    // A title alone makes no sender, but together with a first name or a surname it does. The
    // spaces in the expected texts count: "Dr.  Muster" has two where the first name is absent,
    // and " 7" begins with one where the street is.
    const Field title{"Berater_Bezeichnung", "Dr."};
    const std::pair<std::vector<Field>, Texts> cases[] = {
        {{title}, {}},
        {{title, {"Berater_Vorname", "Eva"}}, {{"ueberschrift", "berater"}, {"name", "Dr. Eva"}}},
        {{title, {"Berater_Name", "Muster"}}, {{"ueberschrift", "berater"}, {"name", "Dr.  Muster"}}},
        {{{"Berater_Name", "Muster"}, {"Berater_Hausnummer", "7"}},
         {{"ueberschrift", "berater"}, {"name", "Muster"}, {"strasseMitHausNr", " 7"}}},
    };
    for (const auto& [fields, expected] : cases) {
        newAnmeldung("KapEStA");
        addFields(fields);
        EXPECT_EQ(sender(1), expected);
    }
}

TEST_F(RegistrationPreparation, ZmdoUsesTheConfiguredHeading) {
    newAnmeldung("ZMDO");
    addIds({"Name_Unternehmen"});
    parameters["absender.ueberschrift"] = "Anschrift:";
    EXPECT_EQ(sender(1)["ueberschrift"], "Anschrift:");
}

TEST_F(RegistrationPreparation, OnlyKnownRegistrationTypesAreExported) {
    // 56, 57 and 64 are exported. -1 and 59 both leave the variable unset, but only 59 is
    // reported. It has to stay last, since the check after the loop reads the log of the final
    // run.
    for (const auto& [typ, expected] : {std::pair(56, "56"), {57, "57"}, {64, "64"}, {-1, UNSET}, {59, UNSET}}) {
        newAnmeldung("UStVA", typ);
        EXPECT_EQ(exports()["export.steuerfall.anmeldetyp"], expected);
        EXPECT_EQ(log.errors().size(), typ == 59 ? 1U : 0U) << typ;
    }
    EXPECT_THAT(log.errors(), ElementsAre("Unbekannter Anmeldetyp [59] fuer UFA [UStVA] - wird ignoriert"));
}

TEST_F(RegistrationPreparation, PutsThePeriodIntoWords) {
    // A kind of period outside the known ones, made by overwriting `art` after a valid
    // construction.
    Zeitraum unknownKind = Zeitraum::ofJahr(2010);
    unknownKind.art = Zeitraum::Art{9};
    // Quarters are coded as 41 to 44 and printed as 1 to 4. A bad value ends in one of two ways,
    // each with one error: quarter 45 and month 0 of a day still give a text, with the raw number
    // or an empty month name, while month 13 and an unknown kind export nothing.
    const std::tuple<Zeitraum, const char*, std::size_t> cases[] = {
        {Zeitraum::ofJahr(2010), "Kalenderjahr 2010", 0},
        {Zeitraum::ofTag(2010, 1, 10), "Anmeldung zum 10. Januar 2010", 0},
        {Zeitraum::ofMonat(2010, 12), "Dezember 2010", 0},
        {Zeitraum::ofQuartal(2010, 41), "1. Kalendervierteljahr 2010", 0},
        {Zeitraum::ofQuartal(2010, 44), "4. Kalendervierteljahr 2010", 0},
        {Zeitraum::ofQuartal(2010, 45), "45. Kalendervierteljahr 2010", 1},
        {Zeitraum::ofTag(2010, 0, 10), "Anmeldung zum 10.  2010", 1},
        {Zeitraum::ofMonat(2010, 13), UNSET, 1},
        {unknownKind, UNSET, 1},
    };
    for (const auto& [zeitraum, expected, errors] : cases) {
        newAnmeldung("UStVA", 58, zeitraum);
        EXPECT_EQ(exports()["export.anmeldungszeitraum"], expected);
        EXPECT_EQ(log.errors().size(), errors) << expected;
    }
}

}  // namespace
