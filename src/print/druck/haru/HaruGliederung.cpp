/*
 * Builds the PDF outline of one document in two phases. The constructor lays down an empty target
 * for each bookmarked element, registerBookmarkPosition() fills it while elements are printed, and
 * createOutlines() turns the document's name and bookmarks into entries. Positions have to be
 * registered before createOutlines(), which uses the targets up; a bookmark whose element was not
 * printed gets an entry that leads nowhere.
 */
#include "print/druck/haru/HaruGliederung.h"

#include <algorithm>
#include <utility>

#include "print/util/PrintableText.h"

namespace vemo::print::druck::haru {

HaruGliederung::HaruGliederung(const DruckDokument& dokument) : dokument_(dokument) {
    for (std::int32_t i = 0; i < dokument.getLesezeichenAnzahl(); ++i) {
        // Bookmarks on the same element share one target, as the element is the key.
        ziele_.try_emplace(dokument.getLesezeichen(i)->getDruckElement());
    }
}

void HaruGliederung::registerBookmarkPosition(const DruckElement& element, const HaruSeite& seite, float y) {
    const auto found = ziele_.find(&element);
    // Elements without a bookmark are not in the map, and a set page marks a target as taken.
    if (found != ziele_.end() && !found->second.page) {
        // Turns y around, since PDF counts upwards: 100 on a sheet 841.89 high becomes 741.89, and
        // -5 is held at 841.89.
        found->second = {seite.page, std::clamp(seite.blatt.hoehe - y, 0.0F, seite.blatt.hoehe)};
    }
}

void HaruGliederung::createOutlines(HaruPdf& pdf, const HaruSeite* ersteSeite, bool mehrere) {
    if (ziele_.empty() && !mehrere) {
        return;
    }
    const Ziel anfang = ersteSeite ? Ziel{ersteSeite->page, ersteSeite->blatt.hoehe} : Ziel{};
    const HPDF_Outline root = createOutline(pdf, nullptr, dokument_.getName(), anfang, !mehrere);

    std::unordered_map<const DruckLesezeichen*, HPDF_Outline> outlines;
    for (std::int32_t i = 0; i < dokument_.getLesezeichenAnzahl(); ++i) {
        const DruckLesezeichen* lesezeichen = dokument_.getLesezeichen(i);
        const auto found = outlines.find(lesezeichen->getParent());
        // A parent is found only if it came earlier in the list; otherwise the entry hangs below
        // the root.
        const HPDF_Outline parent = found == outlines.end() ? root : found->second;
        // Of several bookmarks on one element, the first leads there.
        const Ziel ziel = std::exchange(ziele_[lesezeichen->getDruckElement()], {});
        outlines[lesezeichen] = createOutline(pdf, parent, lesezeichen->getName(), ziel, false);
    }
}

HPDF_Outline HaruGliederung::createOutline(HaruPdf& pdf, HPDF_Outline parent, const VEmOString& titel, Ziel ziel,
                                           bool offen) {
    const HPDF_Encoder encoder = HPDF_GetEncoder(pdf.get(), HaruPdf::ENCODING);
    // A title may come from the case: it is cleaned as a drawn text is, or libharu would cut it at a NUL.
    const VEmOString text = util::printableText(titel, util::TabsAndBreaks::AS_BLANK);
    const HPDF_Outline outline = HPDF_CreateOutline(pdf.get(), parent, text.c_str(), encoder);
    pdf.throwIfFailed();
    HPDF_Outline_SetOpened(outline, offen);
    if (ziel.page) {
        const HPDF_Destination destination = HPDF_Page_CreateDestination(ziel.page);
        pdf.throwIfFailed();
        HPDF_Destination_SetXYZ(destination, 0, ziel.top, 1);
        HPDF_Outline_SetDestination(outline, destination);
    }
    pdf.throwIfFailed();
    return outline;
}

}  // namespace vemo::print::druck::haru
