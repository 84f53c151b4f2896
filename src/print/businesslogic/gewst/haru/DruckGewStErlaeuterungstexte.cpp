#include "print/businesslogic/gewst/haru/DruckGewStErlaeuterungstexte.h"

DruckGewStErlaeuterungstexte::DruckGewStErlaeuterungstexte(const DruckPosInfo& posInfo,
                                                           std::string_view ueberschriftErlaeuterungstexte,
                                                           std::string_view ueberschriftAngaben,
                                                           std::string_view ergaenzungAngaben)
    : ErlaeuterungsRaster(posInfo) {
    ueberschrift(0, 0, ueberschriftErlaeuterungstexte);
    ueberschrift(0, 16, ueberschriftAngaben);
    beschriftung(0, 19, ergaenzungAngaben, fontsmall, DruckText::NORMAL);
    kennzahl(31, 0, "99", fontbig);
    kennzahl(39, 0, "12", fontsmall);
    kennzahl(56, 16, "99", fontbig);
    kennzahl(64, 16, "37", fontbig);
    paare({.x = 47, .breiteWert = 17, .dritteZeile = true});
}

std::optional<DruckPosZwangsbedingung> XMLHaruDruckGewStErlaeuterungstexte::prepare(OutputChannelPDF& channel,
                                                                                    const DruckContainer& container,
                                                                                    const OutputNode& node) const {
    if (!checkXpos()) {
        return std::nullopt;
    }
    if (!ueberschriftErlaeuterungstexte_.isSet() || !ueberschriftAngaben_.isSet() || !ergaenzungAngaben_.isSet()) {
        PRINT_ERROR(
            "Mindestens eine der folgenden Angaben fehlt in der Deklaration der GewSt-Erlaeuterungstexte: "
            "ueberschriftErlaeuterungstexte, ueberschriftAngaben,ergaenzungAngaben - Ausgabe wird ignoriert!");
        return std::nullopt;
    }
    return countInFlow(channel, container, node);
}

void XMLHaruDruckGewStErlaeuterungstexte::addKasten(DruckContainer& container, const DruckPosInfo& posInfo) const {
    container.emplace<DruckGewStErlaeuterungstexte>(posInfo, ueberschriftErlaeuterungstexte_.get(),
                                                    ueberschriftAngaben_.get(), ergaenzungAngaben_.get());
}
