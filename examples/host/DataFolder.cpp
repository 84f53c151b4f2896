#include "DataFolder.h"

#include "Failure.h"
#include "JsonValue.h"
#include "host/ruduzaziz/FeldFormat.h"
#include "host/ruduzaziz/SteuerFallId.h"
#include "host/vemoutil/FileUtil.h"
#include "host/vemoutil/Latin9.h"
#include "host/vemoutil/StringUtil.h"
#include "host/vemoutil/VemoException.h"
#include "host/vemoxml/XmlUtils.h"
#include "print/IPrintAPI.h"
#include "print/data/synthetic/SyntheticFormats.h"
#include "print/util/PrintException.h"

using vemo::service::UfaVzDaten;

namespace {

/// The library takes page descriptions in Latin-9; the files may be in whatever encoding they declare. One that
/// declares none is UTF-8 if it can be.
VEmOString readDescription(const std::string& path) {
    constexpr std::string_view latin9 = "ISO-8859-15";
    VEmOString xml;
    if (!vemo::util::readStringFromFile(path, xml)) {
        throw Failure(IPrintAPI::RESULT_NO_PAGE_DESCRIPTION, "cannot read the page description " + path);
    }
    try {
        const VEmOString encoding = XmlUtils::getDeclaredEncoding(xml, vemo::util::isUtf8(xml) ? "UTF-8" : latin9);
        return XmlUtils::convertXmlEncoding(latin9, xml, encoding);
    } catch (const vemo::exception::VemoException& e) {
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

}  // namespace

DataFolder::DataFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    vemo::service::setDatenServiceProvider([this](const Unterfallart& ua, const Veranlagungszeitraum& vz) {
        return std::make_unique<vemo::service::InMemoryDatenService>(load(ua, vz));
    });
}

DataFolder::~DataFolder() {
    vemo::service::setDatenServiceProvider({});
}

std::shared_ptr<const UfaVzDaten> DataFolder::load(const Unterfallart& ua, const Veranlagungszeitraum& vz) {
    return entry(ua, vz).daten;
}

std::string DataFolder::stemOf(const Unterfallart& ua, const Veranlagungszeitraum& vz) const {
    return folder_ / (std::to_string(vz.jahr) + "_" + vemo::util::latin9ToUtf8(ua.getName()));
}

DataFolder::Loaded& DataFolder::entry(const Unterfallart& ua, const Veranlagungszeitraum& vz) {
    const std::string stem = stemOf(ua, vz);
    Loaded& entry = loaded_[stem];
    if (!entry.daten) {
        auto daten = std::make_shared<UfaVzDaten>();
        daten->seitenbeschreibung = readDescription(stem + ".xml");
        if (vemo::util::fileExists(stem + ".json")) {
            readMeta(stem + ".json", *daten);
        }
        entry.daten = std::move(daten);
    }
    return entry;
}
