/*
 * Supplies the library with page descriptions and field data from a folder, where a year and an
 * unterfallart lead to a file such as 2010_10.xml and, if there is one, 2010_10.json. While an
 * object of the class lives, the library's data provider calls back into it. Files are read at the
 * first request for them and kept under their path without extension, so that later requests share
 * the same data. What the library reports about a description is kept beside that data, and the
 * search through the whole folder uses the same store.
 */
#include "DataFolder.h"

#include <algorithm>
#include <cctype>
#include <iostream>

#include "Failure.h"
#include "JsonValue.h"
#include "host/ruduzaziz/FeldFormat.h"
#include "host/ruduzaziz/SteuerFallId.h"
#include "host/ruduzaziz/VEmOSteuerFall.h"
#include "host/vemoutil/FileUtil.h"
#include "host/vemoutil/Latin9.h"
#include "host/vemoutil/StringUtil.h"
#include "host/vemoutil/VemoException.h"
#include "host/vemoxml/XmlUtils.h"
#include "print/IPrintAPI.h"
#include "print/PageDescriptionFiles.h"
#include "print/data/synthetic/SyntheticFormats.h"

using vemo::service::UfaVzDaten;

namespace {

// For what can still be printed; input that cannot be used throws a Failure instead.
void warn(const std::string& path, const std::string& complaint) {
    std::cerr << "redaverar-print: warning: " << path << ' ' << complaint << '\n';
}

/// Written in UTF-8 but declared in an encoding of single bytes, each umlaut would print as two letters.
void warnOfUtf8(const std::string& path, std::string_view xml, std::string_view encoding) {
    if (!XmlUtils::isSingleByteEncoding(encoding)) {
        return;
    }
    // Goes line by line so that the message can name the first suspicious line; one warning stands
    // for the whole file.
    std::vector<VEmOString> lines;
    vemo::util::splitLines(xml, lines);
    const auto utf8 =
        std::ranges::find_if(lines, [](const VEmOString& line) { return vemo::util::looksLikeUtf8(line); });
    if (utf8 != lines.end()) {
        warn(path, "line " + std::to_string(utf8 - lines.begin() + 1) + " looks like UTF-8, but the page description " +
                       "declares " + std::string(encoding) + ": each of its umlauts prints as two letters");
    }
}

/// The library takes page descriptions in Latin-9; the files may be in whatever encoding they declare. One that
/// declares none is UTF-8 if it can be.
VEmOString readDescription(const std::string& path) {
    constexpr std::string_view latin9 = "ISO-8859-15";
    VEmOString xml;
    if (!vemo::util::readStringFromFile(path, xml)) {
        throw Failure(IPrintAPI::RESULT_NO_PAGE_DESCRIPTION, "cannot read the page description " + path);
    }
    try {
        // The second argument counts only for a file that declares no encoding. Plain ASCII passes
        // as UTF-8 and converts to the same bytes.
        const VEmOString encoding = XmlUtils::getDeclaredEncoding(xml, vemo::util::isUtf8(xml) ? "UTF-8" : latin9);
        // Has to look at the bytes as read, because after the conversion each wrong pair of
        // letters is valid Latin-9.
        warnOfUtf8(path, xml, encoding);
        std::vector<std::size_t> lossyLines;
        VEmOString converted = XmlUtils::convertXmlEncoding(latin9, xml, encoding, &lossyLines);
        for (const std::size_t line : lossyLines) {
            warn(path,
                 "line " + std::to_string(line) + " has characters that Latin-9 lacks; they are printed as \"?\"");
        }
        return converted;
    } catch (const vemo::exception::VemoException& e) {
        // Becomes a Failure like that of an unreadable file, so that callers such as allFiles have
        // one type to catch. The library's texts are Latin-9, the messages UTF-8.
        throw Failure(IPrintAPI::RESULT_NO_PAGE_DESCRIPTION, path + ": " + vemo::util::latin9ToUtf8(e.getText()));
    }
}

/// Any text that is no letter of the table is the format of plain text: say so, since the value is then printed as
/// it stands, an amount in cents too.
FeldProperties::FeldFormatPtr readFormat(JsonValue& json) {
    using vemo::print::data::synthetic::SyntheticFormats;
    const auto format = json.find("format");
    const VEmOString letter = format ? format->text() : VEmOString(SyntheticFormats::DEFAULT_LETTER);
    FeldProperties::FeldFormatPtr feldFormat = SyntheticFormats::getInstance()->get(letter);
    // The table answers an unknown letter with the text format, which shows only in that format's
    // own letter being another. A text of two letters never matches. The default letter must lead
    // to a format of that same letter, since the warning needs a given "format".
    if (letter != VEmOString(1, feldFormat->getFormatZeichen())) {
        format->warn("is \"" + vemo::util::latin9ToUtf8(letter) +
                     "\", which is no format letter: the field is printed " + "as text, as with \"" +
                     std::string(SyntheticFormats::DEFAULT_LETTER) + "\"");
    }
    return feldFormat;
}

KennzahlMetaInformation readFieldMeta(JsonValue& json) {
    KennzahlMetaInformation meta;
    meta.feldFormat = readFormat(json);
    json.read("kennzahl", meta.kennzahl);
    json.read("sachbereich", meta.sachbereich);
    json.read("sonderdruck", meta.sonderdruck);
    json.warnOfUnknownKeys();
    return meta;
}

// The number is a key of the JSON object and therefore text. The second name is optional and stays
// empty.
vemo::common::Finanzamt readFinanzamt(std::string_view nummer, const JsonValue& json) {
    const std::vector<JsonValue> names = json.elements();
    if (!vemo::util::isNumeric(nummer) || names.empty() || names.size() > 2) {
        json.fail("must be the number of an office with a list of one or two names");
    }
    return {names[0].text(), names.size() > 1 ? names[1].text() : ""};
}

void readMeta(const std::string& path, UfaVzDaten& daten) {
    JsonValue json = JsonValue::readFile(path);
    if (const auto felder = json.find("felder")) {
        for (auto& [kennung, feld] : felder->members()) {
            daten.felder[kennung] = readFieldMeta(feld);
        }
    }
    if (const auto finanzaemter = json.find("finanzaemter")) {
        for (const auto& [nummer, names] : finanzaemter->members()) {
            // Has to come before the conversion below, as it refuses a number that is not numeric.
            const vemo::common::Finanzamt finanzamt = readFinanzamt(nummer, names);
            // "09143" and "9143" are two keys, but one office, of which only one could be kept.
            const long office = vemo::util::string2Int(nummer);
            if (!daten.finanzaemter.try_emplace(office, finanzamt).second) {
                names.fail("gives the office " + std::to_string(office) + " a second time");
            }
        }
    }
    json.warnOfUnknownKeys();
}

/// "2010_10" of "2010_10.xml": a year, and any Unterfallart.
bool isDescriptionName(const std::filesystem::path& file) {
    // Splits at the first underscore, so that "2010_a_b.xml" has the unterfallart "a_b". "_10.xml"
    // and "2010_.xml" are refused for an empty half, and the test of the first character keeps out
    // a leading sign.
    const std::string stem = file.stem().string();
    const auto underscore = stem.find('_');
    return file.extension() == ".xml" && underscore != std::string::npos && underscore > 0 &&
           underscore + 1 < stem.size() && vemo::util::isNumeric(stem.substr(0, underscore)) &&
           std::isdigit(static_cast<unsigned char>(stem[0]));
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    // The provider holds the address of this object, which therefore must stay where it is for as
    // long as the library may ask for data.
    vemo::service::setDatenServiceProvider([this](const Unterfallart& ua, const Veranlagungszeitraum& vz) {
        return std::make_unique<vemo::service::InMemoryDatenService>(load(ua, vz));
    });
}

DataFolder::~DataFolder() {
    // Without this the library would go on calling load on an object that is gone.
    vemo::service::setDatenServiceProvider({});
}

std::shared_ptr<const UfaVzDaten> DataFolder::load(const Unterfallart& ua, const Veranlagungszeitraum& vz) {
    return entry(ua, vz).daten;
}

// Only the year of the period counts: a quarter, a month and a day of 2010 all lead to the same
// description. The name is Latin-9 in the library and UTF-8 in the folder.
std::string DataFolder::stemOf(const Unterfallart& ua, const Veranlagungszeitraum& vz) const {
    return folder_ / (std::to_string(vz.jahr) + "_" + vemo::util::latin9ToUtf8(ua.getName()));
}

// Asks the library once for each description and keeps the answer, a failed result too. Later
// calls get that answer whatever artefact they pass. If an exception ends the request, nothing is
// kept and the next call asks again.
const DataFolder::Examined& DataFolder::examine(IPrintAPI& api, const vemo::print::Artefact& artefact,
                                                const vemo::data::VEmOSteuerFallBase& fall) {
    Loaded& loaded = entry(fall.getUnterfallart(), fall.getVeranlagungszeitraum());
    if (!loaded.examined) {
        IPrintAPI::PageDescriptionUse use;
        Examined examined;
        examined.result = api.readPageDescription(fall, artefact, nullptr, use);
        examined.preparations = std::move(use.preparations);
        examined.files = DescriptionFiles::of(use);
        loaded.examined = std::move(examined);
    }
    return *loaded.examined;
}

// Gathers the files that the descriptions in the folder name, leaving out those that cannot be
// examined.
DescriptionFiles DataFolder::allFiles(IPrintAPI& api, const vemo::print::Artefact& artefact) {
    DescriptionFiles all;
    std::error_code error;
    // The error code keeps a missing or unreadable folder from throwing; the search then ends with
    // what it has found so far.
    for (std::filesystem::directory_iterator file(folder_, error), end; !error && file != end; file.increment(error)) {
        VEmOString bytes;
        const std::string name = file->path().stem().string();
        // The quick look at the bytes saves examining a description that names no files. It is
        // left out for one that is loaded already, and a file that cannot be read is passed on to
        // examine, whose Failure is caught below.
        if (!isDescriptionName(file->path()) ||
            (!loaded_.contains((folder_ / name).string()) &&
             vemo::util::readStringFromFile(file->path().string(), bytes) && !vemo::print::mayNameFiles(bytes))) {
            continue;
        }
        const auto underscore = name.find('_');
        // A case without a number or fields is enough, because the description depends only on the
        // year and the unterfallart.
        const vemo::data::VEmOErklSteuerFall fall(
            SteuerFallId("", Unterfallart(vemo::util::utf8ToLatin9(name.substr(underscore + 1))),
                         Veranlagungszeitraum::ofJahr(vemo::util::string2Int(name.substr(0, underscore)))));
        // Turns the name into a case and back: "02010_10.xml" gives the year 2010 and so leads to
        // "2010_10", another file.
        if (stemOf(fall.getUnterfallart(), fall.getVeranlagungszeitraum()) != (folder_ / name).string()) {
            continue;  // a name that no case leads to
        }
        try {
            if (const Examined& examined = examine(api, artefact, fall); examined.result == IPrintAPI::RESULT_OK) {
                all.add(examined.files);
            }
        } catch (const Failure&) {
            continue;  // said when a case needs it
        }
    }
    return all;
}

DataFolder::Loaded& DataFolder::entry(const Unterfallart& ua, const Veranlagungszeitraum& vz) {
    return entry(stemOf(ua, vz));
}

DataFolder::Loaded& DataFolder::entry(const std::string& stem) {
    // Makes an empty entry at first use. It stays without data if the reading throws, so that the
    // next request tries again.
    Loaded& entry = loaded_[stem];
    if (!entry.daten) {
        auto daten = std::make_shared<UfaVzDaten>();
        daten->seitenbeschreibung = readDescription(stem + ".xml");
        if (vemo::util::fileExists(stem + ".json")) {
            readMeta(stem + ".json", *daten);
        }
        // Set only when both files are read, so that no request gets half of the data.
        entry.daten = std::move(daten);
    }
    return entry;
}
