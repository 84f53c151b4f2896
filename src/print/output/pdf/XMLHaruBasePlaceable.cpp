/*
 * Determines where an element is placed, how much space surrounds it and whether it stays with its
 * successor. platziere calls getPrintCoordinates, which builds either a static position with fixed
 * coordinates and a page range, or a position in the flow. zaehleZusammenMit must come after that,
 * since the position is assigned as a whole and would wipe out its mark. Context variables
 * override the attributes for spacing and absolute printing, but for the page range the attribute
 * wins.
 */
#include "print/output/pdf/XMLHaruBasePlaceable.h"

#include <algorithm>

#include "host/vemoutil/StringUtil.h"
#include "print/output/pdf/OutputChannelPDF.h"

namespace vemo::print::output::pdf {

namespace {

DruckPositionRel abstand(const OutputNode& node, std::string_view variable, const StringAttribute& attribut,
                         const DruckPositionRel& sonst) {
    // The variable wins over the attribute as soon as it exists, so one template can be spaced
    // differently from node to node.
    if (VEmOString text; node.getContext()->getStringVariable(variable, text)) {
        return DruckPositionRel(text);
    }
    return attribut.isSet() ? DruckPositionRel(attribut.get()) : sonst;
}

}  // namespace

XMLHaruBasePlaceable::XMLHaruBasePlaceable(std::string_view tagName, bool statisch)
    : XMLHaruBaseXMLConfigObject(tagName),
      XDBasePlaceable(static_cast<XMLConfigObject&>(*this)),
      istStatischeAusgabe_(*this, "istStatischeAusgabe", statisch) {}

bool XMLHaruBasePlaceable::getPrintCoordinates(OutputChannelPDF& /*channel*/, const DruckContainer& /*container*/,
                                               const OutputNode& node, DruckPosInfo& posInfo) const {
    // A static element needs both coordinates, as no layout supplies the missing one. With neither
    // set, the message names xpos. `posInfo` is still untouched on this exit.
    if (istStatischeAusgabe() && !(hasXpos() && hasYpos())) {
        PRINT_ERROR(
            "Druckelement ist als \"statisch zu drucken\" markiert, enthaelt jedoch keine %s! - Ausgabe wird "
            "ignoriert.",
            hasXpos() ? "ypos" : "xpos");
        return false;
    }
    posInfo = istStatischeAusgabe() ? statischePosition(node) : fliessendePosition();
    return true;
}

void XMLHaruBasePlaceable::zaehleZusammenMit(OutputChannelPDF& channel, const DruckContainer& container,
                                             DruckPosInfo& posInfo) const {
    if (istStatischeAusgabe() || !container.isFluss()) {
        return;
    }
    // A count that begins inside a group overlaps what is still pending: the group reaches as far as the further.
    const std::uint32_t eigene = static_cast<std::uint32_t>(std::max(eigenesZusammenMit(), 0));
    const std::uint32_t offen = std::max(channel.getZusammenhaengend(), eigene);
    if (offen == 0) {
        return;
    }
    // With a count of 2, the first element is marked and leaves 1, the second is marked and leaves
    // 0, and the third is not marked: it ends the group of three. If 1 is pending and an element
    // brings 3, it goes on with 3.
    channel.setZusammenhaengend(offen - 1);
    // Changed through a copy of the whole condition, so that the page rules already set in it
    // survive.
    DruckPosZwangsbedingung bedingung = posInfo.getBedingung();
    bedingung.zusammenhaengend = true;
    posInfo.setBedingung(bedingung);
}

bool XMLHaruBasePlaceable::platziere(OutputChannelPDF& channel, const DruckContainer& container, const OutputNode& node,
                                     DruckPosInfo& posInfo, std::string_view was) const {
    const bool platziert = getPrintCoordinates(channel, container, node, posInfo);
    if (!platziert) {
        PRINT_ERROR("Positionsermittlung fuer die Ausgabe von >%s< fehlgeschlagen - Ausgabe wird ignoriert", was);
    }
    return platziert;
}

bool XMLHaruBasePlaceable::druckAbsolutLautContext(const OutputNode& node, bool sonst) {
    VEmOString text;
    return node.getContext()->getStringVariable("druckAbsolut", text) ? vemo::util::string2Bool(text) : sonst;
}

DruckPosInfo XMLHaruBasePlaceable::statischePosition(const OutputNode& node) const {
    const bool absolut = druckAbsolutLautContext(node, istDruckAbsolut());
    VEmOString seiten = "1-";
    if (druckbereich_.isSet()) {
        seiten = druckbereich_.get();
    } else {
        // The result is not tested: without the variable, `seiten` is expected to keep the "1-"
        // from above.
        node.getContext()->getStringVariable("druckbereich", seiten);
    }
    return {DruckPosInfoSeite(seiten), absolut ? DruckPosInfo::ABSOLUT : DruckPosInfo::WASSERZEICHEN,
            DruckPosition(getXpos()), DruckPosition(getYpos())};
}

DruckPosInfo XMLHaruBasePlaceable::fliessendePosition() const {
    // Only the horizontal position is passed on. The height follows from the flow, so a ypos has
    // no effect here.
    return {{.mindestSeite = nichtVorSeite_.get(), .neueSeite = neueSeite_.get()}, DruckPosition(getXpos())};
}

// The element's present spacing serves as the last fallback, so its own defaults must be set
// before this call.
void XMLHaruBasePlaceable::getAbstaende(const OutputNode& node, DruckElement& element) const {
    element.setPlatzDavor(abstand(node, "haru.platzDavor", platzDavor_, element.getPlatzDavor()));
    element.setPlatzDanach(abstand(node, "haru.platzDanach", platzDanach_, element.getPlatzDanach()));
}

}  // namespace vemo::print::output::pdf
