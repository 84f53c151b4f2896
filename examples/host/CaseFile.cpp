/*
 * Turns a JSON case file into a tax case and stops at, or warns of, input that the library would
 * drop or print differently than meant. The reading has a fixed order: identity and kind of case
 * come first, then the general data, then the check of the tax number, which needs both, and last
 * the entries of felder. Each entry adds one value to the case or ends the reading, and so the
 * position of a value leads back to its entry in later messages. Two further functions compare a
 * finished case with what the library reports about its page description.
 */
#include "CaseFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <optional>

#include <sysexits.h>

#include "Failure.h"
#include "JsonValue.h"
#include "host/ruduzaziz/Steuernummer.h"
#include "host/vemoutil/Latin9.h"

using vemo::data::SteuerFallAngaben;
using vemo::data::VEmOErklSteuerFall;
using vemo::data::VEmOSteuerFallBase;
using vemo::data::anmst::VEmOAnmeldeSteuerFall;

namespace {

// An unterfallart of one of these names makes the case a registration return unless "art" says
// otherwise.
constexpr std::string_view REGISTRATION_KINDS[] = {"KapEStA", "KapEStInvStG", "ZMDO"};
constexpr std::int32_t ANMELDETYPEN[] = {56, 57, 58, 64};  // the only ones that the library prints

// Pairs each key with the member it fills, so that one loop in readAngaben reads them all and a
// further text needs only a row here.
constexpr std::pair<std::string_view, VEmOString SteuerFallAngaben::*> CASE_TEXTS[] = {
    {"steuernummerTyp", &SteuerFallAngaben::steuernummerTyp},
    {"transferTicket", &SteuerFallAngaben::transferTicket},
    {"vorgang", &SteuerFallAngaben::vorgang},
    {"copyright", &SteuerFallAngaben::copyright},
    {"testmerker", &SteuerFallAngaben::testmerker},
    {"herstellerID", &SteuerFallAngaben::herstellerID},
    {"programmVersion", &SteuerFallAngaben::programmVersion},
};

constexpr std::pair<std::string_view, VEmOString DatenLieferant::*> SUPPLIER_TEXTS[] = {
    {"name", &DatenLieferant::name},   {"strasseMitHausNr", &DatenLieferant::strasseMitHausNr},
    {"plz", &DatenLieferant::plz},     {"ort", &DatenLieferant::ort},
    {"email", &DatenLieferant::email}, {"telefonnr", &DatenLieferant::telefonnr},
};

// Knows the length of months and leap years: 2012-02-29 is a date, 2011-02-29 is none.
bool isDate(int year, int month, int day) {
    return (std::chrono::year(year) / month / day).ok();
}

// A JSON number is taken as it is from 0 up, and only a text has to pass the check of its
// characters.
Unterfallart readUnterfallart(const JsonValue& json) {
    if (!json.isText()) {
        return Unterfallart(json.number(0));
    }
    // It becomes part of a file name, and must not lead out of the data folder.
    const VEmOString name = json.text();
    if (name.empty() || std::ranges::any_of(name, [](char c) { return c == '/' || c == '\\' || c == '\0'; })) {
        json.fail("must be a number or a plain name");
    }
    return Unterfallart(name);
}

// Four forms are possible: a year alone, with a quarter, with a month, or with a month and a day.
// A quarter beside a month or day is refused rather than one of them being ignored.
Veranlagungszeitraum readZeitraum(JsonValue& json) {
    const std::int32_t jahr = json.at("jahr").number(1, 9999);
    const auto quartal = json.find("quartal");
    const auto monat = json.find("monat");
    const auto tag = json.find("tag");
    if (quartal && (monat || tag)) {
        quartal->fail(R"(goes with neither "monat" nor "tag")");
    }
    if (quartal) {
        // Counts on from the first quarter: a quartal of 3 gives QUARTAL_1 + 2, which needs the
        // four constants to follow one another.
        return Veranlagungszeitraum::ofQuartal(jahr, Veranlagungszeitraum::QUARTAL_1 + quartal->number(1, 4) - 1);
    }
    if (!monat && !tag) {
        return Veranlagungszeitraum::ofJahr(jahr);
    }
    // A "tag" without a "monat" gets here too, and it is this access that then asks for the month.
    const std::int32_t month = json.at("monat").number(1, 12);
    if (!tag) {
        return Veranlagungszeitraum::ofMonat(jahr, month);
    }
    const std::int32_t day = tag->number(1, 31);
    // The range above lets 31 pass for any month, so that April 31 is found only here.
    if (!isDate(jahr, month, day)) {
        tag->fail("is no day of that month");
    }
    return Veranlagungszeitraum::ofTag(jahr, month, day);
}

// A missing stnr stays empty and is no error here; the checks of the number come later, in
// checkSteuernummer.
SteuerFallId readId(JsonValue& json) {
    VEmOString stnr;
    json.read("stnr", stnr);
    Unterfallart unterfallart = readUnterfallart(json.at("unterfallart"));
    return {stnr, std::move(unterfallart), readZeitraum(json)};
}

// Settles the kind in two steps: "anmeldeTyp" or a listed unterfallart suggests a registration
// return, and a given "art" overrides that. The unterfallart "ZMDO" alone gives a registration
// with the key "unterfallart"; with an "art" of "erklaerung" it gives a declaration with the key
// "art". checkKindOfCase builds its message from that key.
KindOfCase kindOf(JsonValue& json, const Unterfallart& unterfallart) {
    const auto isThisKind = [&](std::string_view kind) { return Unterfallart(kind) == unterfallart; };
    const bool hasAnmeldeTyp = json.find("anmeldeTyp").has_value();
    VEmOString art = hasAnmeldeTyp || std::ranges::any_of(REGISTRATION_KINDS, isThisKind) ? "anmeldung" : "erklaerung";
    // Looked up apart from the value, since after the next line a given "art" could not be told
    // from the suggested one.
    const auto given = json.find("art");
    json.read("art", art);
    if (art != "anmeldung" && art != "erklaerung") {
        json.at("art").fail(R"(must be "erklaerung" or "anmeldung")");
    }
    return {art == "anmeldung", given ? "art" : hasAnmeldeTyp ? "anmeldeTyp" : "unterfallart"};
}

std::int32_t readAnmeldeTyp(const JsonValue& json) {
    // The lower bound is the least possible number, so that 0 or a negative one gets the message
    // with the four allowed values instead of one about a range.
    const std::int32_t anmeldeTyp = json.number(std::numeric_limits<std::int32_t>::min());
    if (std::ranges::find(ANMELDETYPEN, anmeldeTyp) == std::end(ANMELDETYPEN)) {
        json.fail("must be 56, 57, 58 or 64");
    }
    return anmeldeTyp;
}

// Chooses the class of the case by its kind, which it also hands back through the second
// parameter.
std::unique_ptr<VEmOSteuerFallBase> makeCase(JsonValue& json, KindOfCase& kind) {
    const SteuerFallId id = readId(json);
    const auto anmeldeTyp = json.find("anmeldeTyp");
    kind = kindOf(json, id.getUnterfallart());
    if (kind.isRegistration) {
        // Without "anmeldeTyp" the kind came from "art" or the unterfallart, and the case is
        // marked as having no such type.
        return std::make_unique<VEmOAnmeldeSteuerFall>(
            id, anmeldeTyp ? readAnmeldeTyp(*anmeldeTyp) : VEmOAnmeldeSteuerFall::KEIN_ANMELDETYP);
    }
    // Only an explicit "art" leads here, because "anmeldeTyp" by itself already makes the case a
    // registration return.
    if (anmeldeTyp) {
        anmeldeTyp->fail(R"(is that of a registration return, but "art" is "erklaerung")");
    }
    auto fall = std::make_unique<VEmOErklSteuerFall>(id);
    if (const auto telenummer = json.find("telenummer")) {
        fall->setTelenummer(telenummer->text());
    }
    if (const auto merkmal = json.find("langtextMerkmal")) {
        fall->setLangtextMerkmal(merkmal->text());
    }
    return fall;
}

// Scans the text, writes the result back and compares the two. That refuses what sscanf lets pass:
// "2011-3-5T9:7:3" comes back with leading zeros, and text after the seconds does not come back at
// all. This is why the number of scanned values need not be looked at.
VemoDate readDate(const JsonValue& json) {
    const VEmOString text = json.text();
    VemoDate date;
    // NOLINTNEXTLINE(bugprone-unchecked-string-to-number-conversion): the date is written back and compared
    std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &date.year, &date.month, &date.day, &date.hour, &date.minute,
                &date.second);
    // The lower bound matters because "%2d" also reads "-1". A second of 60 is refused.
    const bool isTime =
        std::min({date.hour, date.minute, date.second}) >= 0 && date.hour < 24 && date.minute < 60 && date.second < 60;
    if (date.getFormatted("%Y-%m-%dT%H:%M:%S") != text || !isDate(date.year, date.month, date.day) || !isTime) {
        json.fail(R"(must be a date and time such as "2011-03-05T09:07:03")");
    }
    return date;
}

// Keys that are missing leave the defaults of the case as they are. checkSteuernummer relies on
// this having run, as it takes the type of the number from the case.
void readAngaben(JsonValue& json, SteuerFallAngaben& angaben) {
    for (const auto& [key, member] : CASE_TEXTS) {
        json.read(key, angaben.*member);
    }
    json.read("signiert", angaben.signiert);
    json.read("empfangsvollmacht", angaben.empfangsvollmacht);
    json.read("versandart", angaben.versandart);
    if (const auto nummer = json.find("finanzamtsnummer")) {
        angaben.finanzamtsnummer = nummer->number(0, 9999);
    }
    if (const auto zeitpunkt = json.find("uebermittlungsZeitpunkt")) {
        angaben.uebermittlungsZeitpunkt = readDate(*zeitpunkt);
    }
    if (auto lieferant = json.find("datenLieferant")) {
        for (const auto& [key, member] : SUPPLIER_TEXTS) {
            lieferant->read(key, angaben.datenLieferant.*member);
        }
        // The supplier is an object of its own within the file, so its unknown keys are reported
        // here, apart from those of the case.
        lieferant->warnOfUnknownKeys();
    }
    if (const auto kennungen = json.find("ohneKennzahlzuordnung")) {
        for (const JsonValue& kennung : kennungen->elements()) {
            angaben.ohneKennzahlzuordnung.insert(kennung.text());
        }
    }
}

/// The library prints the stnr of a registration, and that of a declaration with a tax number, as a tax number: its
/// first 13 characters, in the form of its state if it is one. Only a reference number is printed whole. Unless the
/// case gives the office, the library takes its number from the first four characters.
void checkSteuernummer(JsonValue& json, const VEmOSteuerFallBase& fall) {
    // Taken from the case and not from the JSON, so that the default counts when the key is
    // missing.
    const VEmOString& typ = fall.getSteuernummerTyp();
    if (typ != "S" && typ != "O") {
        json.at("steuernummerTyp").fail(R"(must be "S", for a tax number, or "O", for a reference number)");
    }
    const auto stnr = json.find("stnr");
    const bool isTaxNumber = typ == "S" || dynamic_cast<const VEmOAnmeldeSteuerFall*>(&fall) != nullptr;
    if (!stnr || !isTaxNumber) {
        return;
    }
    const VEmOString& text = fall.getSteuerFallId().getStnr();
    const std::string lengthText = "has " + std::to_string(text.size()) + " characters, but a tax number has 13";
    // Too long a number ends the reading, since digits would be lost, while too short a one only
    // leads to the warning at the end.
    if (text.size() > STNR_LENGTH) {
        stnr->fail(lengthText + ": the rest would be cut off, and the document would show another number");
    }
    const std::string_view office = std::string_view(text).substr(0, 4);
    // An empty stnr passes, as the condition holds for a text without characters. A given office
    // number makes the first four characters free, since nothing is then derived from them.
    if (!json.find("finanzamtsnummer") && !std::ranges::all_of(office, [](char c) { return c >= '0' && c <= '9'; })) {
        stnr->fail(
            R"(does not begin with the four digits of the office, which are taken from it unless "finanzamtsnummer" )"
            "is given");
    }
    char printed[STNR_BUFFER_SIZE];
    Format_StNr(text, printed);
    // A number that comes out of the formatting unchanged was not brought into the form of a
    // state. The warning names the likelier reason: with 13 characters it is their content, and
    // with 9 it is the length.
    if (!text.empty() && text == printed) {
        const std::string what = text.size() == STNR_LENGTH
                                     ? R"(is not the 13 digits of a tax number, such as "9143011310010")"
                                     : lengthText;
        stnr->warn(what + "; it is printed as it is");
    }
}

/// The entry of `felder` that gave the value that a lookup of the key finds: the case holds one value for each
/// entry, in their order. Nothing when the case has no value of that key.
std::optional<std::size_t> entryOf(const VEmOSteuerFallBase& fall, const FeldSchluessel& schluessel) {
    bool found = false;
    // Has to stay a reference: its address is what the loop below looks for.
    const VEmOString& first = fall.getFeldWert(found, schluessel.getUntersachbereich(), schluessel.getFeldkennung(),
                                               schluessel.getLfdNrVordruck(), schluessel.getMzi());
    if (!found) {
        return std::nullopt;
    }
    std::size_t entry = 0;
    // Compares addresses, not texts. With the values "a", "a" and "b", a lookup that finds the
    // second one gives 1, where comparing texts would give 0. This needs the lookup and the
    // iterator to refer to the same stored strings.
    for (auto werte = fall.getFeldWerteIterator(); werte->hatWert() && &werte->getWert() != &first;
         werte->naechsterWert()) {
        ++entry;
    }
    return entry;
}

std::string describe(const FeldSchluessel& schluessel) {
    return vemo::util::latin9ToUtf8(schluessel.getFeldkennung()) + " (vordruck " +
           std::to_string(schluessel.getLfdNrVordruck()) + ", mzi " + std::to_string(schluessel.getMzi()) +
           ", untersachbereich " + std::to_string(schluessel.getUntersachbereich()) + ")";
}

/// "case.json/felder/3", or nothing when the case does not give the field: the page description's data source does.
std::optional<std::string> entryText(const std::string& felder, const VEmOSteuerFallBase& fall,
                                     const FeldSchluessel& schluessel) {
    const auto entry = entryOf(fall, schluessel);
    return entry ? std::optional(felder + "/" + std::to_string(*entry)) : std::nullopt;
}

/// The library prints the first value of a key and drops any later one, so that one of two values would be lost.
void readField(const JsonValue& felder, JsonValue& json, VEmOSteuerFallBase& fall) {
    // These defaults hold for an entry that gives only "kennung" and "wert", so that two such
    // entries of one kennung are duplicates.
    std::int32_t untersachbereich = 0;
    std::uint32_t vordruck = 1;
    std::int32_t mzi = 1;
    json.read("untersachbereich", untersachbereich, -1);
    json.read("vordruck", vordruck, 1);  // the library reads 0 as 1, so that the two would be one entry
    json.read("mzi", mzi, 1);
    const FeldSchluessel schluessel(untersachbereich, json.at("kennung").text(), vordruck, mzi);
    // The refused value is not in the case, and so the lookup for the message finds the earlier
    // entry. Stopping here also keeps values and entries in step, which entryOf counts on.
    if (!fall.addFeldWert(schluessel, json.at("wert").text())) {
        json.fail("gives the field " + describe(schluessel) + " that " +
                  entryText(felder.place(), fall, schluessel).value_or("an earlier entry") +
                  " gives already: only the first would be printed");
    }
    json.warnOfUnknownKeys();
}

}  // namespace

std::unique_ptr<VEmOSteuerFallBase> readCase(const std::filesystem::path& path, KindOfCase* kind) {
    JsonValue json = JsonValue::readFile(path);
    // The kind is needed in any case, while the caller may pass null for it.
    KindOfCase readKind;
    std::unique_ptr<VEmOSteuerFallBase> fall = makeCase(json, readKind);
    if (kind) {
        *kind = readKind;
    }
    readAngaben(json, fall->angaben());
    // Comes after readAngaben, which has set the type of the number, and before the fields, so
    // that a wrong number is reported first.
    checkSteuernummer(json, *fall);
    if (const auto felder = json.find("felder")) {
        for (JsonValue& feld : felder->elements()) {
            readField(*felder, feld, *fall);
        }
    }
    json.warnOfUnknownKeys();
    return fall;
}

// Joins one clause for each pair with "; " and ends with a common remark. The list must not be
// empty, or that remark would stand alone.
std::string describeSecondValues(const std::filesystem::path& path, const VEmOSteuerFallBase& fall,
                                 const std::vector<vemo::print::Artefact::SecondValue>& values,
                                 const std::filesystem::path& csvSource) {
    const std::string felder = path.filename().string() + "/felder";
    // A CSV source gives every value in place of the case.
    const std::string dataSource = csvSource.empty()
                                       ? "the data source of the page description"
                                       : csvSource.string() + ", the data source of the page description,";
    std::string text;
    for (const auto& [first, second] : values) {
        // With a CSV source no entry is looked up, since a field of the same key in the case is
        // not what gets printed.
        const auto secondEntry = csvSource.empty() ? entryText(felder, fall, second) : std::nullopt;
        const auto firstEntry = csvSource.empty() ? entryText(felder, fall, first) : std::nullopt;
        // The wording depends on which of the two values the case gives. If entries 2 and 0 give
        // them, the text runs "case.json/felder/2 gives the field ... that case.json/felder/0
        // gives". If only the second is in the case, the data source is named as giving the first,
        // and if neither is, the data source is named once and "it gives too" ends the clause.
        text += (text.empty() ? "" : "; ") + secondEntry.value_or(dataSource) + " gives the field " + describe(second) +
                ", which " + (secondEntry ? "its" : "the") + " page description prints at the place of " +
                describe(first) + " that " +
                (firstEntry    ? *firstEntry + " gives"
                 : secondEntry ? dataSource + " gives"
                               : "it gives too");
    }
    return text + ": only the first of a place would be printed";
}

// Compares the kind of the case with the kind that each preparation reads and throws at the first
// that differs. An empty list passes.
void checkKindOfCase(const std::filesystem::path& path, const KindOfCase& kind,
                     const std::vector<IPrintAPI::Preparation>& preparations) {
    const auto wanted = kind.isRegistration ? IPrintAPI::CASE_REGISTRATION : IPrintAPI::CASE_DECLARATION;
    for (const auto& [klassenname, reads] : preparations) {
        if (reads == wanted) {
            continue;
        }
        const std::string what = kind.isRegistration ? "a registration return" : "a declaration";
        // A declaration with the key "unterfallart" was chosen by nothing in the file, so the
        // message names the two keys that are missing. Otherwise it points to the key that
        // decided, as in "case.json/art makes it a declaration".
        const std::string chosenBy = kind.key == "unterfallart" && !kind.isRegistration
                                         ? R"( has neither "anmeldeTyp" nor "art", and is so )" + what
                                         : "/" + kind.key + " makes it " + what;
        throw Failure(EX_DATAERR,
                      path.filename().string() + chosenBy + ", but its page description prepares " +
                          (reads == IPrintAPI::CASE_REGISTRATION ? "a registration return" : "a declaration") +
                          " with " + klassenname +
                          ", which would stop: the document would lack the tax number, the year and more");
    }
}
