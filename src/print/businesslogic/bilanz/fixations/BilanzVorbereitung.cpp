/*
 * Fills the output map for a balance sheet, mostly through the static exports of EStVorbereitung
 * and BaseFixation. The service, the declaration and the global variables are required, and each
 * missing one ends the run with a PrintException. These checks all come before the first export,
 * so the later steps can use the case without testing it again. The tax number is the exception
 * among the inputs: a balance sheet may lack it, and that is merely logged.
 */
#include "print/businesslogic/bilanz/fixations/BilanzVorbereitung.h"

#include "print/businesslogic/BaseFixation.h"
#include "print/businesslogic/est/fixations/EStVorbereitung.h"
#include "print/util/PrintException.h"

namespace vemo::print::businesslogic::bilanz::fixations {
namespace {

using vemo::data::VEmOErklSteuerFall;

// Returns a non-null declaration or throws, which is why evaluate dereferences the result
// directly. The null test has to precede the cast, because dynamic_cast also yields null for a
// null pointer and the two causes could then not be told apart in the message.
const VEmOErklSteuerFall* requireErklaerung(const vemo::data::VEmOSteuerFallBase* fall) {
    if (!fall) {
        PRINT_THROW(PrintException,
                    "Keine Steuerfalldaten vorhanden. Besteht eine VEmOData Anbindung? "
                    "Klasse nicht funktionsfaehig - EStVorbereitung wird abgebrochen");
    }
    const auto* erklaerung = dynamic_cast<const VEmOErklSteuerFall*>(fall);
    if (!erklaerung) {
        PRINT_THROW(PrintException,
                    "Steuerfall ist nicht vom Typ VEmOErklSteuerFall - EStVorbereitung wird abgebrochen");
    }
    return erklaerung;
}

// Both conditions are needed: the case must be identified by a tax number, and that number must
// not be empty. A case with another kind of identification is skipped even if its number field is
// filled. When skipped, no tax number is exported from here.
void exportSteuernummerWennVorhanden(const VEmOErklSteuerFall& fall, const SimplyTypedMap* in, SimplyTypedMap* out) {
    if (fall.getSteuernummerTyp() == BaseFixation::STEUERNUMMERTYP_STEUERNUMMER &&
        !fall.getSteuerFallId().getStnr().empty()) {
        BaseFixation::exportSteuernummer(&fall, in, out, BaseFixation::EXPORT_STEUERNUMMER_SEITE1);
    } else {
        PRINT_INFO("Bilanz-Steuerfall enthaelt keine Steuernummer - wird ignoriert!");
    }
}

}  // namespace

void BilanzVorbereitung::evaluate(FormatState* state, const ExportNames& /*exportNames*/, const SimplyTypedMap* in,
                                  SimplyTypedMap* out) {
    PRINT_TRACE("BilanzVorbereitung::evaluate");
    Service service;
    if (!getDataSetService(state, service)) {
        PRINT_THROW(PrintException, "DataSetService nicht vorhanden - EStVorbereitung wird abgebrochen");
    }
    // The service must have been found before this line, since the case is read through it.
    const auto* fall = requireErklaerung(service->getSteuerFall());
    Variables rootVariables;
    if (!getVariables(state, FormatState::SCOPE_GLOBAL, rootVariables)) {
        PRINT_THROW(PrintException, "Keine globalen Variablen gefunden - EStVorbereitung wird abgebrochen");
    }

    BaseFixation::exportBetriebsModus(rootVariables);
    EStVorbereitung::exportIstSigniert(rootVariables, fall);
    EStVorbereitung::exportNamenSteuerpflichtige(service, in, out);
    EStVorbereitung::exportFinanzamtName(fall, out);
    out->setStringVariable(EStVorbereitung::EXPORT_meta_unterfallart, literalText(fall->getUnterfallartText()));
    // The period goes out under the general key of EStVorbereitung and with an empty lead-in,
    // whereas AnmStVorbereitung uses a key of its own and "Anmeldung zum ".
    BaseFixation::exportiereVeranlagungsZeitraumKomplex(&fall->getVeranlagungszeitraum(), out,
                                                        EStVorbereitung::EXPORT_meta_veranlagungszeitraum, "");
    out->setStringVariable(EStVorbereitung::EXPORT_meta_copyright, literalText(fall->getCopyright()));
    EStVorbereitung::exportTestfall(service, out);
    EStVorbereitung::exportFusstext(fall, rootVariables, in, out);
    exportSteuernummerWennVorhanden(*fall, in, out);
    EStVorbereitung::prepareDruckModus(EStVorbereitung::getDruckModus(rootVariables), out);
    EStVorbereitung::prepareTransferTicket(fall->getTransferTicket(), out);
    EStVorbereitung::prepareUebermittlungsZeitpunkt(fall, out);
    // The number is fixed at 1 because the data supplier is the one sender that this preparation
    // exports.
    BaseFixation::exportAbsenderDatenLieferant(in, out, 1, fall->getDatenLieferant(),
                                               getParameter(in, BaseFixation::INPUT_DATENLIEFERANT_UEBERSCHRIFT));
    EStVorbereitung::exportDebugVariables(state, out, EStVorbereitung::DEBUG_FIELD_ID);
}

}  // namespace vemo::print::businesslogic::bilanz::fixations
