#pragma once

#include "host/vemoutil/FormattedString.h"
#include "support/PrintFixture.h"

/// Runs one preparation on `fall` and reads its exports back from the XML dump.
class PreparationFixture : public PrintFixture {
public:
    using Texts = std::map<std::string, std::string>;

    static constexpr const char* UNSET = "(unset)";
    static constexpr const char* STNR = "9143011310010";

    PreparationFixture() { daten->finanzaemter[9143] = {"Finanzamt", "Musterstadt"}; }

    /// All variables that the run has afterwards, but for those that it would have without a preparation.
    XmlDump::Node prepare(std::string_view className) {
        using vemo::util::formatString;
        std::string declarations;
        for (const auto& [name, value] : parameters) {
            declarations += formatString(R"(<variable varname="%s" varstringwert="%s"/>)", name, value);
        }
        describe(formatString(R"(
            <formatvorlagen><vorlage id="vorher"/><vorlage id="nachher"/></formatvorlagen>
            <fixierungen>
                <ausgabe vorlageRef="vorher"/>
                <fixierungsklasse klassenname="%s">%s</fixierungsklasse>
                <ausgabe vorlageRef="nachher"/>
            </fixierungen>
            <laufdaten/>)",
                              className, declarations));
        log.clear();
        const XmlDump document = dump();
        XmlDump::Node exports = document.node("nachher");
        for (const auto& variable : document.node("vorher").variables) {
            exports.variables.erase(variable.first);
        }
        return exports;
    }

    /// The variables whose names begin with the prefix, without it.
    static Texts below(std::string_view prefix, const XmlDump::Node& exports) {
        Texts found;
        for (const auto& [name, value] : exports.variables) {
            if (name.starts_with(prefix)) {
                found[name.substr(prefix.size())] = value;
            }
        }
        return found;
    }

    /// Replaces `fall` by a declaration without fields.
    vemo::data::VEmOErklSteuerFall& newErklaerung(int unterfallart = 10, int jahr = 2010,
                                                  std::string_view stnr = STNR) {
        return newFall(SteuerFallId(stnr, Unterfallart(unterfallart), Veranlagungszeitraum::ofJahr(jahr)));
    }

    /// Adds fields that have their own id for a value.
    void addIds(const std::vector<std::string>& ids) {
        for (const std::string& id : ids) {
            addField(id, id);
        }
    }

    /// What <fixierungsklasse> declares. These two keep a case without names from being reported.
    Texts parameters{{"feldid.stpfl1.nachname", "N1"}, {"stpfl.name.optional", "ja"}};
};
