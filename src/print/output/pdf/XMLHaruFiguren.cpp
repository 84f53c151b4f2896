#include "print/output/pdf/XMLHaruFiguren.h"

#include "print/druck/DruckLinie.h"
#include "print/druck/DruckRechteck.h"
#include "print/output/pdf/OutputChannelPDFUtils.h"

namespace vemo::print::output::pdf {

namespace {

/// Unlike the keywords of texts and boxes, this one has to be written in upper case.
DruckLinie::LinienArt linienArt(const StringAttribute& stil) {
    DruckLinie::LinienArt art = DruckLinie::DURCHGEZOGEN;
    if (stil.isSet() && !OutputChannelPDFUtils_getKeywordValue(stil.get(), art)) {
        PRINT_ERROR("Unknown line type given: %s. Ignoring it...", stil.get());
    }
    return art;
}

}  // namespace

bool XMLHaruDruckLinie::getPrintCoordinates(OutputChannelPDF& /*channel*/, const DruckContainer& /*container*/,
                                            const OutputNode& /*node*/, DruckPosInfo& posInfo) const {
    PRINT_TRACE("XMLHaruDruckLinie::getPrintCoordinates");
    if (!hasXpos()) {
        PRINT_ERROR("No x-position specified in format info Ignoring output");
    } else if (istStatischeAusgabe()) {
        PRINT_ERROR(
            "Linie ist als \"statisch zu drucken\" markiert, wird jedoch nicht unterstuetzt! - Ausgabe wird "
            "ignoriert.");
    } else {
        posInfo = {DruckPosInfoSeite(), DruckPosInfo::RELATIV, DruckPosition(getXpos()),
                   DruckPosition(100, DruckPosition::PROZENT)};
        return true;
    }
    PRINT_TRACE_OMIT_END();
    return false;
}

void XMLHaruDruckLinie::render(OutputChannelPDF& channel, DruckContainer& container, const OutputNode& node) const {
    PRINT_TRACE("XMLHaruDruckLinie::render");
    PRINT_DEBUG("Print linie at position %d", getXpos());
    if (!laenge_.isSet()) {
        PRINT_ERROR("no length specified - ignoring field...");
        PRINT_TRACE_OMIT_END();
        return;
    }
    DruckPosInfo posInfo;
    if (!platziere(channel, container, node, posInfo, "XMLHaruDruckLinie")) {
        PRINT_TRACE_OMIT_END();
        return;
    }
    zaehleZusammenMit(channel, container, posInfo);
    container.emplace<DruckLinieWaagrecht>(posInfo, DruckPosition(laenge_.get()), DruckPosition(dicke_.get()),
                                           linienArt(stil_));
}

void XMLHaruDruckTrennlinie::render(OutputChannelPDF& channel, DruckContainer& container,
                                    const OutputNode& node) const {
    PRINT_TRACE("XMLHaruDruckTrennlinie::render");
    DruckPosInfo posInfo;
    if (!platziere(channel, container, node, posInfo, "XMLHaruDruckTrennlinie")) {
        PRINT_TRACE_OMIT_END();
        return;
    }
    zaehleZusammenMit(channel, container, posInfo);
    container.emplace<DruckTrennlinie>(posInfo, DruckPosition(dicke_.get()), linienArt(stil_));
}

void XMLHaruDruckRechteck::render(OutputChannelPDF& channel, DruckContainer& container, const OutputNode& node) const {
    PRINT_TRACE("XMLHaruDruckRechteck::render");
    if (!hasXpos() || !hasYpos() || !hasBreite() || !hasHoehe()) {
        PRINT_ERROR("Rechteck benoetigt Angaben x,y,breite,hoehe - wird ignoriert");
        PRINT_TRACE_OMIT_END();
        return;
    }
    DruckPosInfo posInfo;
    if (!platziere(channel, container, node, posInfo, "XMLHaruDruckRechteck")) {
        PRINT_TRACE_OMIT_END();
        return;
    }
    zaehleZusammenMit(channel, container, posInfo);
    container.emplace<DruckRechteck>(posInfo, DruckPosition(getBreite()), DruckPosition(getHoehe()));
}

}  // namespace vemo::print::output::pdf
