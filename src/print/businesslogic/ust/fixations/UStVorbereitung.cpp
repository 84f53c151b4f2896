/*
 * Prepares the export values of a VAT return in one output map. evaluate runs the income tax
 * preparation first, then adds the signature date and the adviser's details from VAT field
 * numbers. Without a data set service it returns before any of these steps, and finalize only
 * writes a trace.
 */
#include "print/businesslogic/ust/fixations/UStVorbereitung.h"

#include "print/businesslogic/BaseFixation.h"
#include "print/businesslogic/est/fixations/EStVorbereitung.h"
#include "print/util/Log.h"

using vemo::print::businesslogic::BaseFixation;

namespace {

constexpr vemo::print::businesslogic::MitwirkungFelder MITWIRKUNG{
    .nachname = "3002501",
    .vorname = "3002502",
    .strasse = "3002503",
    .ort = "3002504",
    .freitext = "3002508",
    .mandantennummer = "3002506",
    .bearbeiterk = "3002509",
    .mandantennummer60Zeichen = "3002510",
};
constexpr std::string_view FELD_UNTERSCHRIFTENDATUM = "3002901";

}  // namespace

void UStVorbereitung::evaluate(FormatState* state, const ExportNames& exportNames, const SimplyTypedMap* in,
                               SimplyTypedMap* out) {
    PRINT_TRACE("UStVorbereitung::evaluate");
    Service service;
    if (!getDataSetService(state, service)) {
        PRINT_TRACE_OMIT_END();
        return;
    }
    // A temporary object is enough, as its results go to the same output map.
    EStVorbereitung().evaluate(state, exportNames, in, out);
    // A signed tax case gets no signature date from this step.
    if (!BaseFixation::istSteuerfallSigniert(service->getSteuerFall())) {
        exportDataField(state, FELD_UNTERSCHRIFTENDATUM, out, EXPORT_UNTERSCHRIFTENDATUM, /*quiet=*/true);
    }
    exportMitwirkung(state, MITWIRKUNG, out);
}

void UStVorbereitung::finalize(FormatState* /*state*/) {
    PRINT_TRACE("UStVorbereitung::finalize");
}
