// The exports of EStVorbereitung about the case as a whole: signature, names, period, test marks and tax office.
#include "host/ruduzaziz/Testfall.h"
#include "host/ruduzaziz/VEmOUfaVzDatenService.h"
#include "host/vemoutil/StringUtil.h"
#include "print/businesslogic/BaseFixation.h"
#include "print/businesslogic/est/fixations/EStVorbereitung.h"
#include "print/data/DataItemDataField.h"
#include "print/util/Log.h"

using vemo::data::VEmOSteuerFallBase;
using vemo::print::businesslogic::BaseFixation;

namespace {

// Decides in three steps, and the first that speaks for a test case ends the search: the test
// mark, a vendor id that is not a number, and a vendor id registered as a test vendor. A case has
// to pass all three to count as real.
bool istTestfall(const VEmOSteuerFallBase& fall) {
    const VEmOString& herstellerId = fall.getHerstellerID();
    PRINT_DEBUG("Testmerker: %s", fall.getTestmerker());
    PRINT_DEBUG("Hersteller: %s", herstellerId);
    if (!vemo::istEchtfall(fall.getTestmerker(), true)) {
        PRINT_DEBUG("Steuerfall ist ein Testfall (Grund: Testmerker)");
        return true;
    }
    // Has to come before the conversion to a number below. An id that can't be evaluated makes the
    // case a test case, so doubt doesn't let a printout pass as a real one.
    if (!vemo::util::isNumeric(herstellerId)) {
        PRINT_ERROR(
            "Hersteller ID >%s< ist keine gueltige Zahl - Auswertung nicht moeglich! "
            "Steuerfall wird zur Sicherheit als Testfall angesehen.",
            herstellerId);
        return true;
    }
    if (SecurityProvider().isHersteller(vemo::util::string2Int(herstellerId), Hersteller::TEST)) {
        PRINT_DEBUG("Steuerfall ist ein Testfall (Grund: Hersteller ID)");
        return true;
    }
    PRINT_DEBUG("Steuerfall ist kein Testfall");
    return false;
}

// Has two ways to fail, no data service for this kind of case and period, or an office number the
// service doesn't know. Both end at the number as text, so the caller gets something to print
// either way.
VEmOString finanzamtName(const VEmOSteuerFallBase& fall) {
    const long nummer = fall.getFinanzamtsnummer();
    // The lookup depends on the period as well as the kind of case, so the same office number can
    // be known for one year and unknown for another.
    const auto daten = vemo::service::getUfaVzDatenService(fall.getUnterfallart(), fall.getVeranlagungszeitraum());
    if (!daten) {
        PRINT_ERROR(
            "UfaVzDatenservice konnte fuer UFA >%s< und VZ >%s< nicht geladen werden. "
            "Finanzamt nicht extrahierbar - wird ignoriert",
            fall.getUnterfallartText(), fall.getVeranlagungszeitraum().getText());
    } else if (vemo::common::Finanzamt finanzamt; daten->getFinanzamt(nummer, finanzamt)) {
        return finanzamt.getName1() + " " + finanzamt.getName2();
    }
    PRINT_ERROR("Kann Namen fuer Finanzamt mit Nr=%u nicht ermitteln - vermerke Nummer", nummer);
    return vemo::util::long2String(nummer);
}

// The property serves as the key under which the field's data item keeps the name of the variable
// to set. If field "RedaVerarDebugVariable.1" has the property "RedaVerarDebugVariable" with the
// value "x" and holds "7", the variable x becomes "7".
void exportDebugVariable(const DataField& field, std::string_view property, SimplyTypedMap* out) {
    // Properties belong to the data item, which a plain DataField doesn't offer, hence the cast. A
    // field of another type is logged and skipped, and the caller's loop goes on with the next.
    const auto* itemField = dynamic_cast<const DataItemDataField*>(&field);
    if (!itemField) {
        PRINT_ERROR(
            "Fehler: aufruf mit DataField, das keine DataItem ist! "
            "Dieser Iterator kann nur mit dem neuen Data API benutzt werden!");
    } else if (VEmOString name; itemField->getDataItem()->getPropertyAsString(property, name)) {
        out->setStringVariable(name, literalText(field.getWert()));
    } else {
        PRINT_ERROR(
            "Bei Feld mit ID >%s< ist die Eigenschaft >%s< nicht gesetzt. Konnte Wert nicht laden - Feld wird ignoriert",
            itemField->getDataItem()->getId()->toString(), property);
    }
}

}  // namespace

void EStVorbereitung::exportIstSigniert(const Variables& rootVariables, const VEmOSteuerFallBase* fall) {
    PRINT_TRACE("EStVorbereitung::exportIstSigniert");
    // Runs before the lookup of an earlier value, so a missing case throws here even if the run
    // already has its mark. The log lines further down dereference the case and depend on this.
    const bool signiert = BaseFixation::istSteuerfallSigniert(fall);
    // The first case of a run settles the mark for the whole printout. If it wrote "nein", a later
    // signed case leaves it at "nein".
    if (VEmOString bisher; rootVariables->getStringVariable(EXPORT_SCHLUESSEL_STEUERFALL_ISTSIGNIERT, bisher)) {
        PRINT_INFO("Ausdruck gilt bereits als signiert: %s", bisher);
        return;
    }
    // The flag and the kind of dispatch are logged as raw facts. The exported mark comes from
    // istSteuerfallSigniert, so look at both when the two seem to differ.
    PRINT_INFO("Steuerfall ist signiert: %s", vemo::util::bool2String(fall->istSigniert()));
    PRINT_INFO("Steuerfall Versandart: %d", fall->getVersandart());
    rootVariables->setStringVariable(EXPORT_SCHLUESSEL_STEUERFALL_ISTSIGNIERT,
                                     signiert ? EXPORT_WERT_JA : EXPORT_WERT_NEIN);
    PRINT_INFO("Ausdruck gilt als %s", signiert ? "signiert" : "nicht signiert");
}

// Builds one line of names from the field ids in the input map. The first taxpayer is required:
// without a name for them nothing is exported, even if the second has one.
void EStVorbereitung::exportNamenSteuerpflichtige(const Service& service, const SimplyTypedMap* in,
                                                  SimplyTypedMap* out) {
    PRINT_TRACE("EStVorbereitung::exportNamenSteuerpflichtige");
    const VEmOString nachnameId = getParameter(in, INPUT_FELDID_STPFL1_NACHNAME).str();
    const VEmOString vornameId = getParameter(in, INPUT_FELDID_STPFL1_VORNAME).str();
    // One id is enough, as a description may keep the whole name in a single field. Having neither
    // is an error in the page description, not in the case.
    if (nachnameId.empty() && vornameId.empty()) {
        PRINT_ERROR(
            "Name(n) fuer Steuerpflichtige(r) nicht exportierbar! "
            "Entweder >%s< oder >%s< muss als Eingabevariable fuer die Fixierungsklasse gesetzt sein.",
            INPUT_FELDID_STPFL1_NACHNAME, INPUT_FELDID_STPFL1_VORNAME);
        return;
    }

    VEmOString namen = vemo::util::trim(getName(service, nachnameId, vornameId));
    if (namen.empty()) {
        // An input of "ja" marks the name as optional and silences the error. The variable stays
        // unset in both cases.
        if (getParameter(in, INPUT_FELDID_NAME_STEUERPFL_OPTIONAL).str() != VALUE_NAME_STEUERPFL_OPTIONAL_YES) {
            PRINT_ERROR(
                "Name(n) fuer Steuerpflichtige(r) nicht exportierbar! "
                "Entweder >%s< oder >%s< muss im Nutzdatensatz vorhanden sein.",
                nachnameId, vornameId);
        }
        return;
    }
    const VEmOString zweiterName = getName(service, getParameter(in, INPUT_FELDID_STPFL2_NACHNAME).str(),
                                           getParameter(in, INPUT_FELDID_STPFL2_VORNAME).str());
    // The second name keeps the leading blank from getName, which separates it from "und". "Muster
    // Anna" and " Muster Max" become "Muster Anna und Muster Max", and trimming the second name
    // earlier would join it to "und".
    if (!zweiterName.empty()) {
        namen += " und" + zweiterName;
    }
    out->setStringVariable(EXPORT_steuernamen, literalText(vemo::util::trim(namen)));
}

// Works apart from the export of the names, so the mark is written even when the first taxpayer
// has no name. It is set to "nein" explicitly, so a description can compare it without first
// testing for its presence.
void EStVorbereitung::exportMitEhegatte(const Service& service, const SimplyTypedMap* in, SimplyTypedMap* out) {
    PRINT_TRACE("EStVorbereitung::exportMitEhegatte");
    bool mitEhegatte = false;
    for (const std::string_view input : {INPUT_FELDID_STPFL2_NACHNAME, INPUT_FELDID_STPFL2_VORNAME}) {
        const VEmOString feldId = getParameter(in, input).str();
        // An empty id means that the page description names no such field, so no lookup is made
        // for it. One hit in either field is enough.
        mitEhegatte = mitEhegatte || (!feldId.empty() && getFeldWert(service, feldId));
    }
    out->setStringVariable(EXPORT_SCHLUESSEL_STEUERFALL_MITEHEGATTE, mitEhegatte ? EXPORT_WERT_JA : EXPORT_WERT_NEIN);
}

/// Surname and first name as far as the case has them, each after one blank.
VEmOString EStVorbereitung::getName(const Service& service, std::string_view nachnameId, std::string_view vornameId) {
    VEmOString name;
    for (const std::string_view feldId : {nachnameId, vornameId}) {
        // A field without a value adds no blank either. A surname alone gives " Muster", and no
        // value at all gives an empty string, which the callers use as the sign for "no name".
        if (const auto wert = getFeldWert(service, feldId)) {
            name += " " + *wert;
        }
    }
    return name;
}

void EStVorbereitung::exportVeranlagungszeitraumAlsJahr(const Veranlagungszeitraum& zeitraum, SimplyTypedMap* out) {
    PRINT_TRACE("EStVorbereitung::exportVeranlagungszeitraum");
    const VEmOString& text = zeitraum.getText();
    out->setStringVariable(EXPORT_meta_veranlagungszeitraum, literalText(text));
    // Takes the third and fourth characters, so "2010" becomes "10". The length test keeps substr
    // from starting beyond the end, which would throw, and a text of up to two characters gives an
    // empty short form.
    out->setStringVariable(EXPORT_meta_veranlagungszeitraum_kurzform,
                           literalText(text.size() > 2 ? text.substr(2, 2) : ""));
}

void EStVorbereitung::exportTestfall(const Service& service, SimplyTypedMap* out) {
    PRINT_TRACE("EStVorbereitung::exportTestfall");
    const auto* fall = service->getSteuerFall();
    if (!istSteuerfallGesetzt(fall)) {
        PRINT_TRACE_OMIT_END();
        return;
    }
    // The raw mark is exported next to the verdict, since a case can count as a test case because
    // of its vendor id while its mark says otherwise.
    out->setStringVariable(EXPORT_SCHLUESSEL_STEUERFALL_TESTMERKER, literalText(fall->getTestmerker()));
    const bool testfall = istTestfall(*fall);
    out->setStringVariable(EXPORT_SCHLUESSEL_STEUERFALL_ISTTESTFALL, testfall ? EXPORT_WERT_JA : EXPORT_WERT_NEIN);
    if (testfall) {
        PRINT_TRACE_OMIT_END();
    }
}

void EStVorbereitung::exportFinanzamtName(const VEmOSteuerFallBase* fall, SimplyTypedMap* out) {
    PRINT_TRACE("EStVorbereitung::exportFinanzamtName");
    if (!istSteuerfallGesetzt(fall)) {
        PRINT_TRACE_OMIT_END();
        return;
    }
    out->setStringVariable("export.meta.finanzamtname", literalText(finanzamtName(*fall)));
}

void EStVorbereitung::exportDebugVariables(const FormatState* state, SimplyTypedMap* out, std::string_view prefix) {
    PRINT_TRACE("EStVorbereitung::createDebugVariables");
    Service service;
    Variables rootVariables;
    if (!getSteuerFall(state, service) || !getVariables(state, FormatState::SCOPE_GLOBAL, rootVariables)) {
        PRINT_TRACE_OMIT_END();
        return;
    }
    // The preparation calls this on each run that gets as far as its last step, so this test is
    // what keeps debug variables out of ordinary printouts.
    if (getDruckModus(rootVariables) != RequestVariables::MODE_DEBUG) {
        PRINT_DEBUG(
            "Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus >DEBUG< moeglich ist!");
        return;
    }
    BaseIntrusivePtr<DataField> field;
    // Numbering starts at 1, and the first number without a field ends the loop. With fields 1, 2
    // and 4, the fourth is not read.
    for (int n = 1; service->getDataField(vemo::util::formatString("%s.%d", prefix, n), field); ++n) {
        exportDebugVariable(*field, prefix, out);
    }
}
