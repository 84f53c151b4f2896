/*
 * Lays the grid out from left to right: the heading, two codes, then five pairs that start at 47
 * and end at 47 + 5 * (8 + 18) = 177.
 */
#include "print/businesslogic/shared/haru/DruckErlaeuterungstexte.h"

DruckErlaeuterungstexte::DruckErlaeuterungstexte(const DruckPosInfo& posInfo) : ErlaeuterungsRaster(posInfo) {
    ueberschrift(0, 0, UEBERSCHRIFT);
    kennzahl(31, 0, "99", fontbig);
    kennzahl(39, 0, "12", fontsmall);
    paare({.x = 47, .breiteWert = 18, .dritteZeile = true});
}

void XMLHaruDruckErlaeuterungstexte::addKasten(DruckContainer& container, const DruckPosInfo& posInfo) const {
    container.emplace<DruckErlaeuterungstexte>(posInfo);
}
