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

    /// What the preparation adds to the variables of a printed field. By then references have been resolved, so a
    /// "${...}" that is still there was exported as literal text.
    XmlDump::Node prepare(std::string_view className) {
        using vemo::util::formatString;
        std::string declarations;
        for (const auto& [name, value] : parameters) {
            declarations += formatString(R"(<variable varname="%s" varstringwert="%s"/>)", name, value);
        }
        if (!fall->hatFeldWert(0, PROBE, 1, 1)) {
            addField(PROBE, "x");
        }
        const XmlDump::Node unprepared = probe("");
        XmlDump::Node exports =
            probe(formatString(R"(<fixierungsklasse klassenname="%s">%s</fixierungsklasse>)", className, declarations));
        for (const auto& variable : unprepared.variables) {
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

private:
    static constexpr const char* PROBE = "PROBE";

    XmlDump::Node probe(std::string_view fixations) {
        describe(vemo::util::formatString(R"(
            <formatvorlagen><vorlage id="probe"/></formatvorlagen>
            <fixierungen>%s</fixierungen>
            <laufdaten><vordruck><feld id="%s" vorlageRef="probe"/></vordruck></laufdaten>)",
                                          fixations, PROBE));
        log.clear();
        return dump().node("probe");
    }
};
