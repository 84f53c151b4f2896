/*
 * Runs the fixed sequence by which a page-description element puts its box into the container.
 * render asks prepare whether and how the box is to be placed, and only with an answer calls
 * addKasten. Derived elements supply addKasten and may replace prepare, but not the sequence
 * itself.
 */
#include "print/businesslogic/shared/haru/XMLHaruDruckKasten.h"

namespace vemo::print::businesslogic {

void XMLHaruDruckKasten::render(OutputChannelPDF& channel, DruckContainer& container, const OutputNode& node) const {
    PRINT_TRACE(renderTrace_);
    const std::optional<DruckPosZwangsbedingung> bedingung = prepare(channel, container, node);
    if (!bedingung) {
        PRINT_TRACE_OMIT_END();
        return;
    }
    addKasten(container, DruckPosInfo(*bedingung, DruckPosition(getXpos())));
}

std::optional<DruckPosZwangsbedingung> XMLHaruDruckKasten::prepare(OutputChannelPDF& channel,
                                                                   const DruckContainer& container,
                                                                   const OutputNode& node) const {
    // Comes before the counting, so that a box that is not printed does not count as a member of a
    // kept-together run.
    if (!checkXpos()) {
        return std::nullopt;
    }
    return countInFlow(channel, container, node);
}

bool XMLHaruDruckKasten::checkXpos() const {
    if (!hasXpos()) {
        PRINT_ERROR("Angaben zur xpos fehlen - Ausgabe wird ignoriert!");
    }
    return hasXpos();
}

DruckPosZwangsbedingung XMLHaruDruckKasten::countInFlow(OutputChannelPDF& channel, const DruckContainer& container,
                                                        const OutputNode& node) const {
    DruckPosInfo imFluss;  // the box flows at its xpos all the same; this only logs what a static one lacks
    getPrintCoordinates(channel, container, node, imFluss);
    zaehleZusammenMit(channel, container, imFluss);
    // Read only after both calls above have had imFluss in hand. Just this flag is carried over;
    // the coordinates found there are dropped, and render takes the x position from getXpos.
    return {.zusammenhaengend = imFluss.getBedingung().zusammenhaengend};
}

}  // namespace vemo::print::businesslogic
