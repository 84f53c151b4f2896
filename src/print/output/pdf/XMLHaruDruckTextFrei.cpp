#include "print/output/pdf/XMLHaruDruckTextFrei.h"

#include "print/output/pdf/OutputChannelPDFUtils.h"

namespace vemo::print::output::pdf {

void XMLHaruDruckTextFrei::render(OutputChannelPDF& channel, DruckContainer& container, const OutputNode& node) const {
    PRINT_TRACE("XMLHaruDruckTextFrei::render");
    VariableText wert;
    if (!requireInhalt() || !requireAttribute("breite", hasBreite()) || !requireAttribute("winkel", winkel_.isSet()) ||
        !requireAttribute("ypos", hasYpos()) || !getWert(*node.getContext(), wert)) {
        PRINT_TRACE_OMIT_END();
        return;
    }
    PRINT_DEBUG("Drucke Text mit Winkel >%f< für Feld >%s<", winkel_.get(), getInhalt());
    if (druckAbsolutLautContext(node, false) || istDruckAbsolut()) {
        PRINT_ERROR(">XMLHaruDruckTextFrei< kann nicht absolut gedruckt werden - Ausgabe von >%s< wird ignoriert",
                    getInhalt());
        PRINT_TRACE_OMIT_END();
        return;
    }
    DruckPosInfo posInfo;
    if (!platziere(channel, container, node, posInfo, getInhalt())) {
        PRINT_TRACE_OMIT_END();
        return;
    }
    zaehleZusammenMit(channel, container, posInfo);
    applySchrift(container.emplace<DruckTextFrei>(posInfo, wert.str(), getGroesse(), DruckText::HELVETICA, false, false,
                                                  false, static_cast<float>(winkel_.get())));
}

bool XMLHaruDruckTextFrei::requireAttribute(std::string_view name, bool vorhanden) const {
    if (!vorhanden) {
        PRINT_ERROR("Attribut >%s< nicht definiert fuer die Variable >%s< - Ausgabe wird ignoriert", name, getInhalt());
    }
    return vorhanden;
}

bool XMLHaruDruckTextFrei::getWert(const OutputContext& context, VariableText& wert) const {
    const bool gefunden = OutputChannelPDFUtils_getDrawnText(context, getInhalt(), wert);
    if (!gefunden && !ignoriertKeinInhalt()) {
        PRINT_ERROR("Kein Wert mit Schluessel=\"%s\" im Context mit ID=%u definiert. Ignoring this entry!", getInhalt(),
                    context.getContextId());
    }
    return gefunden;
}

}  // namespace vemo::print::output::pdf
