/*
 * Hands `out` to the income tax preparation first and then adds the sender to the same map.
 * Without the data set service, evaluate returns before both steps.
 */
#include "print/businesslogic/euer/fixations/EUERVorbereitung.h"

#include "print/businesslogic/BaseFixation.h"
#include "print/businesslogic/est/fixations/EStVorbereitung.h"
#include "print/util/Log.h"

namespace vemo::print::businesslogic::euer::fixations {

void EUERVorbereitung::evaluate(FormatState* state, const ExportNames& exportNames, const SimplyTypedMap* in,
                                SimplyTypedMap* out) {
    PRINT_TRACE("EUERVorbereitung::evaluate");
    Service service;
    if (!getDataSetService(state, service)) {
        PRINT_TRACE_OMIT_END();
        return;
    }
    // This step runs even if no tax case is set; only the sender below depends on one.
    EStVorbereitung().evaluate(state, exportNames, in, out);
    // The test comes before getDatenLieferant, which is called through this pointer.
    if (const auto* fall = service->getSteuerFall(); istSteuerfallGesetzt(fall)) {
        BaseFixation::exportAbsenderDatenLieferant(in, out, 1, fall->getDatenLieferant(),
                                                   getParameter(in, BaseFixation::INPUT_DATENLIEFERANT_UEBERSCHRIFT));
    }
}

void EUERVorbereitung::finalize(FormatState* /*state*/) {
    PRINT_TRACE("EUERVorbereitung::finalize");
}

}  // namespace vemo::print::businesslogic::euer::fixations
