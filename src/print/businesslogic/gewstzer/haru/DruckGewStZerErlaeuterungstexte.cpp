#include "print/businesslogic/gewstzer/haru/DruckGewStZerErlaeuterungstexte.h"

DruckGewStZerErlaeuterungstexte::DruckGewStZerErlaeuterungstexte(const DruckPosInfo& posInfo, double x0)
    : ErlaeuterungsRaster(posInfo) {
    ueberschrift(x0, 0, UEBERSCHRIFT);
    kennzahl(x0 + 31, 0, "99", fontbig);
    kennzahl(x0 + 39, 0, "42", fontbig);
    paare({.x = x0 + 47, .breiteWert = 17, .dritteZeile = false});
}

void XMLHaruDruckGewStZerErlaeuterungstexte::addKasten(DruckContainer& container, const DruckPosInfo& posInfo) const {
    container.emplace<DruckGewStZerErlaeuterungstexte>(posInfo, getXpos());
}
