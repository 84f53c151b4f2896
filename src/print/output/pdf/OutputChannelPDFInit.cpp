/*
 * Makes the PDF channel and its template elements available through the object factory by
 * registering one allocator for each class. OutputChannelPDF::allocate relies on that entry, so
 * the start-up function has to run before the first channel is requested.
 */
#include "print/output/pdf/OutputChannelPDFInit.h"

#include "print/output/pdf/OutputChannelPDF.h"
#include "print/output/pdf/XMLHaruDruckFliesstextBox.h"
#include "print/output/pdf/XMLHaruDruckText.h"
#include "print/output/pdf/XMLHaruDruckTextFrei.h"
#include "print/output/pdf/XMLHaruFiguren.h"
#include "print/output/pdf/XMLHaruSteuerung.h"
#include "print/output/pdf/XMLHaruZeilen.h"

namespace vemo::print::output::pdf {

void output_channel_pdf_init() {
    PRINT_TRACE("output_channel_pdf_init");
    // A new element class needs its own line here, besides the include of its header.
    PRINT_REGISTER(objectFactory, AllocatorXMLHaruDruckText);
    PRINT_REGISTER(objectFactory, AllocatorXMLHaruDruckTextFrei);
    PRINT_REGISTER(objectFactory, AllocatorXMLHaruDruckZeile);
    PRINT_REGISTER(objectFactory, AllocatorXMLHaruLaufdatenbereich);
    PRINT_REGISTER(objectFactory, AllocatorXMLHaruErstelleDokument);
    PRINT_REGISTER(objectFactory, AllocatorXMLHaruErstellePuffer);
    PRINT_REGISTER(objectFactory, AllocatorXMLHaruDruckPuffer);
    PRINT_REGISTER(objectFactory, AllocatorXMLHaruDruckLinie);
    PRINT_REGISTER(objectFactory, AllocatorXMLHaruDruckTrennlinie);
    PRINT_REGISTER(objectFactory, AllocatorXMLHaruDruckRechteck);
    PRINT_REGISTER(objectFactory, AllocatorXMLHaruTabellenZeile);
    PRINT_REGISTER(objectFactory, AllocatorXMLHaruDruckSpalte);
    PRINT_REGISTER(objectFactory, AllocatorXMLHaruDruckSpalteDef);
    PRINT_REGISTER(objectFactory, AllocatorXMLHaruDruckFliesstextBox);
    PRINT_REGISTER(objectFactory, AllocatorOutputChannelPDF);
}

// Undoes nothing, so a later call of output_channel_pdf_init would meet the entries of the first
// one.
void output_channel_pdf_finalize() {
    PRINT_TRACE("output_channel_pdf_finalize");
}

}  // namespace vemo::print::output::pdf
