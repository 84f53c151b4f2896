#include "print/businesslogic/shared/haru/XMLHaruDruckKasten.h"

namespace vemo::print::businesslogic {

void XMLHaruDruckKasten::render(OutputChannelPDF& channel, DruckContainer& container, const OutputNode& node) const {
    PRINT_TRACE(renderTrace_);
    if (!prepare(channel, container, node)) {
        PRINT_TRACE_OMIT_END();
        return;
    }
    addKasten(container, DruckPosInfo(DruckPosZwangsbedingung(), DruckPosition(getXpos())));
}

bool XMLHaruDruckKasten::prepare(OutputChannelPDF& channel, const DruckContainer& container,
                                 const OutputNode& node) const {
    if (!checkXpos()) {
        return false;
    }
    countInFlow(channel, container, node);
    return true;
}

bool XMLHaruDruckKasten::checkXpos() const {
    if (!hasXpos()) {
        PRINT_ERROR("Angaben zur xpos fehlen - Ausgabe wird ignoriert!");
    }
    return hasXpos();
}

void XMLHaruDruckKasten::countInFlow(OutputChannelPDF& channel, const DruckContainer& container,
                                     const OutputNode& node) const {
    DruckPosInfo unused;
    getPrintCoordinates(channel, container, node, unused);
}

}  // namespace vemo::print::businesslogic
