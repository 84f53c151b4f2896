#include "print/businesslogic/anlage34a/fixations/Anlage34aVorbereitung.h"

#include "print/businesslogic/BaseFixation.h"
#include "print/businesslogic/est/fixations/EStVorbereitung.h"
#include "print/util/Log.h"

namespace vemo::print::businesslogic::anlage34a::fixations {

void Anlage34aVorbereitung::evaluate(FormatState* state, const ExportNames& /*exportNames*/, const SimplyTypedMap* in,
                                     SimplyTypedMap* out) {
    PRINT_TRACE("Anlage34aVorbereitung::evaluate");
    Service service;
    Variables rootVariables;
    const auto* fall = getErklSteuerFall(state, service);
    if (!fall || !getVariables(state, FormatState::SCOPE_GLOBAL, rootVariables)) {
        PRINT_TRACE_OMIT_END();
        return;
    }

    BaseFixation::exportBetriebsModus(rootVariables);
    EStVorbereitung::exportIstSigniert(rootVariables, fall);
    EStVorbereitung::exportMetaDaten(service, *fall, rootVariables, in, out);
    BaseFixation::exportSteuernummerOderOrdnungsbegriff(service, fall, in, out);
    EStVorbereitung::prepareDruckModus(EStVorbereitung::getDruckModus(rootVariables), out);
    EStVorbereitung::prepareTransferTicket(fall->getTransferTicket(), out);
    EStVorbereitung::prepareUebermittlungsZeitpunkt(fall, out);
    EStVorbereitung::exportHerstellerID(fall, in, out);
    EStVorbereitung::exportDebugVariables(state, out, EStVorbereitung::DEBUG_FIELD_ID);
}

}  // namespace vemo::print::businesslogic::anlage34a::fixations
