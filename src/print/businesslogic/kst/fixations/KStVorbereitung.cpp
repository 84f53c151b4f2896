#include "print/businesslogic/kst/fixations/KStVorbereitung.h"

#include "print/businesslogic/est/fixations/EStVorbereitung.h"
#include "print/util/Log.h"

namespace {

constexpr vemo::print::businesslogic::MitwirkungFelder MITWIRKUNG{
    .nachname = "8019910",
    .vorname = "8019911",
    .strasse = "8019912",
    .ort = "8019913",
    .mandantennummer = "8019916",
    .bearbeiterk = "8019918",
    .mandantennummer60Zeichen = "8019922",
};

}  // namespace

void KStVorbereitung::evaluate(FormatState* state, const ExportNames& exportNames, const SimplyTypedMap* in,
                               SimplyTypedMap* out) {
    PRINT_TRACE("KStVorbereitung::evaluate");
    EStVorbereitung().evaluate(state, exportNames, in, out);
    // A missing service has just been reported; once is enough.
    if (Service service; state->getService(DataSetServiceVEmODataImpl::SERVICE_NAME, service)) {
        exportMitwirkung(state, MITWIRKUNG, out);
    }
}

void KStVorbereitung::finalize(FormatState* /*state*/) {
    PRINT_TRACE("KStVorbereitung::finalize");
}
