/*
 * Runs the income tax preparation and then adds the adviser, the telephone and, where needed, the
 * signature line to the same `out`. Without the data set service it does none of this.
 */
#include "print/businesslogic/fein/fixations/FeinVorbereitung.h"

#include "print/businesslogic/BaseFixation.h"
#include "print/businesslogic/est/fixations/EStVorbereitung.h"
#include "print/util/Log.h"

using vemo::print::businesslogic::BaseFixation;

namespace {

// Designated initialisers must follow the order in which MitwirkungFelder declares its members, so
// don't sort these entries by number.
constexpr vemo::print::businesslogic::MitwirkungFelder MITWIRKUNG{
    .nachname = "9750080",
    .vorname = "9750081",
    .strasse = "9750082",
    .ort = "9750084",
    .mandantennummer = "9750087",
    .bearbeiterk = "9750086",
};

}  // namespace

void FeinVorbereitung::evaluate(FormatState* state, const ExportNames& exportNames, const SimplyTypedMap* in,
                                SimplyTypedMap* out) {
    PRINT_TRACE("FeinVorbereitung::evaluate");
    Service service;
    if (!getDataSetService(state, service)) {
        PRINT_TRACE_OMIT_END();
        return;
    }
    EStVorbereitung().evaluate(state, exportNames, in, out);
    exportMitwirkung(state, MITWIRKUNG, out);
    exportMitwirkungTelefon(service, in, out);
    // A signed case gets no second signature line.
    if (!BaseFixation::istSteuerfallSigniert(service->getSteuerFall())) {
        exportUnterschriftlinieZeile2(in, out);
    }
}

void FeinVorbereitung::finalize(FormatState* /*state*/) {
    PRINT_TRACE("FeinVorbereitung::finalize");
}
