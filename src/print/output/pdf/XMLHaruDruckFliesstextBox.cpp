#include "print/output/pdf/XMLHaruDruckFliesstextBox.h"

#include "print/druck/DruckFliesstextBox.h"

namespace vemo::print::output::pdf {

void XMLHaruDruckFliesstextBox::render(OutputChannelPDF& channel, DruckContainer& container,
                                       const OutputNode& node) const {
    PRINT_TRACE("XMLHaruDruckFliesstextBox::render");
    DruckPosInfo posInfo;
    if (!getPrintCoordinates(channel, container, node, posInfo)) {
        PRINT_ERROR(
            "Positionsermittlung fuer die Ausgabe von Fliestesxtrahmen fehlgeschlagen - Ausgabe wird ignoriert");
        PRINT_TRACE_OMIT_END();
        return;
    }
    zaehleZusammenMit(channel, container, posInfo);
    const auto box = makeZeiger<DruckFliesstextBox>(posInfo);
    rahmen_.applyTo(*box);
    if (minhoehe_.get() > 0) {
        box->setMinHoehe(DruckPosition(minhoehe_.get()));
    }
    if (getBreite() > 0) {
        box->setBreite(DruckPosition(getBreite()));
    } else {
        PRINT_ERROR("Fliesstextbox muss Breite gesetzt haben!");
    }
    renderChildren(channel, *box, node, "Got an unknown child element within <XMLHaruDruckFliesstextBox>. Ignored...");
    container.add(box);
}

}  // namespace vemo::print::output::pdf
