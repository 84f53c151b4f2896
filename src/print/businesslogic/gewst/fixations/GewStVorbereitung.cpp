#include "print/businesslogic/gewst/fixations/GewStVorbereitung.h"

#include "print/businesslogic/BaseFixation.h"
#include "print/businesslogic/est/fixations/EStVorbereitung.h"
#include "print/util/Log.h"

using vemo::print::businesslogic::BaseFixation;

namespace {

constexpr vemo::print::businesslogic::MitwirkungFelder MITWIRKUNG{
    .nachname = "4001610",
    .vorname = "4001611",
    .strasse = "4001612",
    .ort = "4001613",
    .freitext = "4001615",
    .mandantennummer = "4001616",
    .bearbeiterk = "4001618",
    .mandantennummer60Zeichen = "4001622",
};
constexpr std::string_view FELD_UNTERSCHRIFT_ORT = "4001620";
constexpr std::string_view FELD_UNTERSCHRIFT_DATUM = "4001619";

}  // namespace

void GewStVorbereitung::evaluate(FormatState* state, const ExportNames& exportNames, const SimplyTypedMap* in,
                                 SimplyTypedMap* out) {
    PRINT_TRACE("GewStVorbereitung::evaluate");
    Service service;
    if (!getDataSetService(state, service)) {
        PRINT_TRACE_OMIT_END();
        return;
    }
    EStVorbereitung().evaluate(state, exportNames, in, out);
    exportMitwirkung(state, MITWIRKUNG, out);
    if (!BaseFixation::istSteuerfallSigniert(service->getSteuerFall())) {
        exportUnterschriftendatumMitOrt(service, FELD_UNTERSCHRIFT_ORT, FELD_UNTERSCHRIFT_DATUM, out);
        exportUnterschriftlinieZeile2(in, out);
    }
}

void GewStVorbereitung::finalize(FormatState* /*state*/) {
    PRINT_TRACE("GewStVorbereitung::finalize");
}
