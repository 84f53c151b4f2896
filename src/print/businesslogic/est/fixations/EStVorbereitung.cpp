/*
 * Fills the variables that an income-tax printout shows from one tax declaration. The evaluate
 * method fetches the case and the root scope, then runs the single exports one after the other.
 * Facts that hold for the whole run, such as the signature mark, go to the root scope, where
 * conditions can read them, while page data goes to the output map. The input map supplies what
 * depends on the page description, such as field ids and wordings.
 */
#include "print/businesslogic/est/fixations/EStVorbereitung.h"

#include "print/businesslogic/BaseFixation.h"
#include "print/util/Log.h"

using vemo::print::businesslogic::BaseFixation;

namespace {

constexpr vemo::print::businesslogic::MitwirkungFelder MITWIRKUNG{
    .nachname = "0102401",
    .vorname = "0102501",
    .strasse = "0102601",
    .ort = "0102701",
    .freitext = "0102702",
    .bearbeiterk = "0102802",
};
constexpr std::string_view FELD_MANDANTENNUMMER = "0102810";
constexpr std::string_view FELD_MANDANTENNUMMER_ERSATZ = "0102104";
constexpr std::string_view FELD_UNTERSCHRIFTENDATUM = "0102605";

constexpr std::int32_t UFA_EINKOMMENSTEUER = 10;
constexpr std::int32_t ERSTES_JAHR_MIT_EMPFANGSVOLLMACHT = 2003;

/// An income-tax page description has the texts above the signature in two wordings.
VEmOString jahresSuffix(const vemo::data::VEmOSteuerFallBase& fall) {
    if (fall.getUnterfallart() != Unterfallart(UFA_EINKOMMENSTEUER)) {
        return {};
    }
    return fall.getVeranlagungszeitraum().getJahr() <= 2009 ? ".bisVZ2009" : ".abVZ2010";
}

void exportUnterschriftsblock(const vemo::data::VEmOErklSteuerFall& fall, const SimplyTypedMap* in,
                              SimplyTypedMap* out) {
    // The suffix goes on the four text names but not on the signature line. An income-tax case for
    // 2009 thus asks for "1031_lang.bisVZ2009", yet still for plain "1030_unterschriftlinie". A
    // case with a long-text mark is reported through the second argument.
    const VEmOString suffix = jahresSuffix(fall);
    BaseFixation::exportUnterschriftsblock(
        BaseFixation::istSteuerfallSigniert(&fall), !fall.getLangtextMerkmal().empty(), "1031_lang" + suffix,
        "1031_kurz" + suffix, "1030_lang" + suffix, "1030_kurz" + suffix, "1030_unterschriftlinie", in, out);
}

}  // namespace

void EStVorbereitung::evaluate(FormatState* state, const ExportNames& /*exportNames*/, const SimplyTypedMap* in,
                               SimplyTypedMap* out) {
    PRINT_TRACE("EStVorbereitung::evaluate");
    Service service;
    Variables rootVariables;
    const auto* fall = getErklSteuerFall(state, service);
    // Leaves before the first export, so a run without a declaration or root scope leaves the
    // output map untouched. The exports below may rely on both being there.
    if (!fall || !getVariables(state, FormatState::SCOPE_GLOBAL, rootVariables)) {
        PRINT_TRACE_OMIT_END();
        return;
    }

    BaseFixation::exportBetriebsModus(rootVariables);
    exportIstSigniert(rootVariables, fall);
    exportNamenSteuerpflichtige(service, in, out);
    exportMitEhegatte(service, in, out);
    // The date of signature is exported just for a case that doesn't count as signed. It asks
    // istSteuerfallSigniert again and not the root variable, which may hold the value of an
    // earlier case in the run.
    if (!BaseFixation::istSteuerfallSigniert(fall)) {
        exportDataField(state, FELD_UNTERSCHRIFTENDATUM, out, EXPORT_UNTERSCHRIFTENDATUM, /*quiet=*/true);
    }
    exportMitwirkung(state, MITWIRKUNG, out);
    // Both fields feed the same variable. The substitute field is tried when the first export
    // reports failure, so a client number in the first field wins.
    if (!exportDataField(state, FELD_MANDANTENNUMMER, out, EXPORT_MANDANTENNUMMER, /*quiet=*/true)) {
        exportDataField(state, FELD_MANDANTENNUMMER_ERSATZ, out, EXPORT_MANDANTENNUMMER, /*quiet=*/true);
    }
    exportMetaDaten(service, *fall, rootVariables, in, out);
    BaseFixation::exportSteuernummerOderOrdnungsbegriff(service, fall, in, out);
    prepareDruckModus(getDruckModus(rootVariables), out);
    prepareTransferTicket(fall->getTransferTicket(), out);
    exportUnterschriftsblock(*fall, in, out);
    exportMitwirkungTelefon(service, in, out);
    prepareUebermittlungsZeitpunkt(fall, out);
    exportHerstellerID(fall, in, out);
    exportBlock1029(*fall, in, out);
    exportDebugVariables(state, out, DEBUG_FIELD_ID);
}

void EStVorbereitung::finalize(FormatState* /*state*/) {
    PRINT_TRACE("EStVorbereitung::finalize");
}

// Collects the general facts of the case. It takes the declaration by reference, so it needs an
// existing case, unlike the exports it calls with a pointer or the service, which check for one
// themselves.
void EStVorbereitung::exportMetaDaten(const Service& service, const vemo::data::VEmOErklSteuerFall& fall,
                                      const Variables& rootVariables, const SimplyTypedMap* in, SimplyTypedMap* out) {
    exportFinanzamtName(&fall, out);
    out->setStringVariable(EXPORT_meta_telenuummer, literalText(fall.getTelenummer()));
    out->setStringVariable(EXPORT_meta_unterfallart, literalText(fall.getUnterfallartText()));
    out->setStringVariable(EXPORT_meta_vorgang, literalText(fall.getVorgang()));
    exportVeranlagungszeitraumAlsJahr(fall.getVeranlagungszeitraum(), out);
    out->setStringVariable(EXPORT_meta_copyright, literalText(fall.getCopyright()));
    exportTestfall(service, out);
    exportFusstext(&fall, rootVariables, in, out);
}

void EStVorbereitung::exportBlock1029(const vemo::data::VEmOSteuerFallBase& fall, const SimplyTypedMap* in,
                                      SimplyTypedMap* out) {
    // Both tests must hold: a 2002 case gets no text even with an authorisation to receive, a 2003
    // case with one does. Otherwise the variable stays unset and is not written as empty text.
    if (fall.getVeranlagungszeitraum().getJahr() >= ERSTES_JAHR_MIT_EMPFANGSVOLLMACHT && fall.hatEmpfangsvollmacht()) {
        out->setStringVariable("export.block1029.text", getParameter(in, "1029.textWennEmpfangsvollmacht"));
    }
}
