#include "print/output/pdf/XMLHaruBaseText.h"

#include "host/vemoutil/StringUtil.h"
#include "print/output/pdf/OutputChannelPDFUtils.h"

namespace vemo::print::output::pdf {

void XMLHaruBaseText::setParameters(Parameters parameters) {
    XMLHaruBasePlaceable::setParameters(std::move(parameters));
    if (fontgroesse_.isSet() && !isGroesse(fontgroesse_.get())) {
        PRINT_WARN("%sAttribut fontgroesse=\"%s\" ist keine Schriftgroesse von 1 bis 600 Punkt, es gilt %d",
                   getPlacePrefix(), getParameterAsString("fontgroesse"), STANDARDGROESSE);
    }
}

bool XMLHaruBaseText::requireInhalt() const {
    if (!inhalt_.isSet()) {
        PRINT_ERROR("no content variable specified - ignoring field...");
    }
    return inhalt_.isSet();
}

void XMLHaruBaseText::applySchrift(DruckText& text) const {
    text.setFett(fett_.get());
    if (!farbe_.isSet()) {
        return;
    }
    const VEmOString wort = vemo::util::toupper(farbe_.get());
    if (DruckFarbe::Farbe farbe{}; OutputChannelPDFUtils_getKeywordValue(wort, farbe)) {
        text.setTextFarbe(farbe);
    } else {
        PRINT_ERROR("Unknown color given: %s. Ignoring it...", wort);
    }
}

}  // namespace vemo::print::output::pdf
