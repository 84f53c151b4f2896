#include "print/businesslogic/gewstzer/fixations/GewStZerVorbereitung.h"

#include "print/businesslogic/BaseFixation.h"
#include "print/businesslogic/gewst/fixations/GewStVorbereitung.h"
#include "print/util/Log.h"

using vemo::print::businesslogic::BaseFixation;

namespace {

constexpr vemo::print::businesslogic::MitwirkungFelder MITWIRKUNG{
    .nachname = "4103101",
    .vorname = "4103201",
    .strasse = "4103301",
    .ort = "4103401",
    .freitext = "4103502",
    .mandantennummer = "4103510",
    .bearbeiterk = "4103503",
};
constexpr std::string_view FELD_UNTERSCHRIFT_ORT = "4103520";
constexpr std::string_view FELD_UNTERSCHRIFT_DATUM = "4103519";

}  // namespace

void GewStZerVorbereitung::evaluate(FormatState* state, const ExportNames& exportNames, const SimplyTypedMap* in,
                                    SimplyTypedMap* out) {
    PRINT_TRACE("GewStZerVorbereitung::evaluate");
    Service service;
    if (!getDataSetService(state, service)) {
        PRINT_TRACE_OMIT_END();
        return;
    }
    GewStVorbereitung().evaluate(state, exportNames, in, out);
    if (!BaseFixation::istSteuerfallSigniert(service->getSteuerFall())) {
        exportUnterschriftendatumMitOrt(service, FELD_UNTERSCHRIFT_ORT, FELD_UNTERSCHRIFT_DATUM, out);
    }
    exportMitwirkung(state, MITWIRKUNG, out);
}

void GewStZerVorbereitung::finalize(FormatState* /*state*/) {
    PRINT_TRACE("GewStZerVorbereitung::finalize");
}
