/*
 * Transfers margin, frame, line style and alignment from template attributes to a print element.
 * Each setting is handled on its own, so a refused value leaves what the element had before and
 * the others still apply. Style and alignment words are put in capitals first, because the keyword
 * table is matched exactly.
 */
#include "print/output/pdf/RahmenAttribute.h"

#include "host/vemoutil/StringUtil.h"
#include "print/output/pdf/OutputChannelPDFUtils.h"

namespace vemo::print::output::pdf {

void RahmenAttribute::applyTo(DruckGerahmt& element) const {
    // A margin of 0 or less keeps the element's own.
    if (rand_.get() > 0) {
        element.setRand(DruckPosition(rand_.get()));
    }
    if (rahmen_.isSet()) {
        applyRahmen(element);
    }
    if (rahmenstil_.isSet()) {
        const VEmOString wort = vemo::util::toupper(rahmenstil_.get());
        if (DruckLinie::LinienArt art{}; OutputChannelPDFUtils_getKeywordValue(wort, art)) {
            element.setLinienArt(art);
        } else {
            PRINT_ERROR("Unknown border line type given: %s. Ignoring it...", wort);
        }
    }
    if (ausrichtung_.isSet()) {
        const VEmOString wort = vemo::util::toupper(ausrichtung_.get());
        if (DruckAttribute::Ausrichtung ausrichtung{}; OutputChannelPDFUtils_getKeywordValue(wort, ausrichtung)) {
            element.setAusrichtung(ausrichtung);
        } else {
            PRINT_ERROR("Unbekannte Ausrichtung: %s. Wert wird ignoriert...", wort);
        }
    }
}

void RahmenAttribute::applyRahmen(DruckGerahmt& element) const {
    DruckAttribute::RahmenArt art{};
    DruckPosition dicke;
    // "0" counts as valid and sets "no frame", so it removes a frame the element already has,
    // while a missing attribute leaves it alone.
    if (OutputChannelPDFUtils_parseRahmen(rahmen_.get(), art, dicke)) {
        element.setRahmen(art);
        element.setRahmenDicke(dicke);
    } else {
        PRINT_ERROR("Unknown border type given: %s. Ignoring it...", rahmen_.get());
    }
}

}  // namespace vemo::print::output::pdf
