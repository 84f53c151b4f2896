/*
 * Turns row and column elements into DruckZeile and DruckSpalte objects. Table elements work
 * together through the channel's stack: a table row makes itself the current entry, a definition
 * stores its place there under an id, and a column looks that id up and puts its content into the
 * entry's row. So a table row has to be rendered before its definitions, and a definition before
 * the columns that refer to it. An element that lacks its entry, id or definition is logged and
 * skipped.
 */
#include "print/output/pdf/XMLHaruZeilen.h"

#include "print/output/pdf/OutputChannelPDF.h"

namespace vemo::print::output::pdf {

namespace {

constexpr const char* UNKNOWN_IN_ZEILE = "Got an unknown Element within <harudruckzeile>. Ignoring it...";
constexpr const char* UNKNOWN_IN_SPALTE = "Got an unknown Element within <harudruckspalte>. Ignoring it...";

/// A static row that cannot be placed is printed all the same, in the flow.
ZeigerHandler<DruckZeile> makeZeile(const XMLHaruBasePlaceable& element, OutputChannelPDF& channel,
                                    const DruckContainer& container, const OutputNode& node) {
    DruckPosInfo posInfo;
    element.getPrintCoordinates(channel, container, node, posInfo);
    element.zaehleZusammenMit(channel, container, posInfo);
    auto zeile = makeZeiger<DruckZeile>(posInfo);
    element.getAbstaende(node, *zeile);
    return zeile;
}

}  // namespace

void XMLHaruDruckZeile::render(OutputChannelPDF& channel, DruckContainer& container, const OutputNode& node) const {
    PRINT_TRACE("XMLHaruDruckZeile::render");
    // Checked before anything is built, so without an x-position neither the row nor its children
    // are printed. XMLHaruTabellenZeile makes no such check.
    if (!hasXpos()) {
        PRINT_ERROR("No x-position specified for HaruDruckZeile");
        PRINT_TRACE_OMIT_END();
        return;
    }
    const auto zeile = makeZeile(*this, channel, container, node);
    container.add(zeile);
    renderChildren(channel, *zeile, node, UNKNOWN_IN_ZEILE);
}

void XMLHaruTabellenZeile::render(OutputChannelPDF& channel, DruckContainer& container, const OutputNode& node) const {
    PRINT_TRACE("XMLHaruTabellenZeile::render");
    const auto zeile = makeZeile(*this, channel, container, node);
    // Has to come before renderChildren, because definitions and columns among the children find
    // this row through getAktuell. With the channel at depth 2 the entry gets 3, and renderSpalte
    // opens its Ebene with 4.
    channel.getStack()->setAktuell(makeIntrusive<druck::DruckSpaltenInfo>(zeile, channel.getTiefe() + 1));
    renderChildren(channel, *zeile, node, UNKNOWN_IN_ZEILE);
    container.add(zeile);
}

void XMLHaruDruckSpalteDef::render(OutputChannelPDF& channel, DruckContainer& /*container*/,
                                   const OutputNode& /*node*/) const {
    PRINT_TRACE("XMLHaruDruckSpalteDef::render");
    if (const auto tabelle = channel.getStack()->getAktuell()) {
        tabelle->putDefinition(spaltenid_.get(), {tabelle->getPosInfo(), DruckPosition(getXpos()), getBreite()});
    } else {
        PRINT_ERROR("Kein passendes Stack-Element gefunden!");
    }
}

void XMLHaruDruckSpalte::render(OutputChannelPDF& channel, DruckContainer& /*container*/,
                                const OutputNode& node) const {
    PRINT_TRACE("XMLHaruDruckSpalte::render");
    if (!renderSpalte(channel, node)) {
        PRINT_TRACE_OMIT_END();
    }
}

bool XMLHaruDruckSpalte::renderSpalte(OutputChannelPDF& channel, const OutputNode& node) const {
    const auto tabelle = channel.getStack()->getAktuell();
    if (!tabelle) {
        PRINT_ERROR("keine Spalten-Information auf Stack gefunden!");
        return false;
    }
    VEmOString id;
    if (!getSpaltenId(node, id)) {
        return false;
    }
    const druck::DruckSpalteDef* definition = tabelle->findDefinition(id);
    if (!definition) {
        PRINT_ERROR("Keine passende Definition zu Spaltenid-Ref '%s' gefunden! - ignoring data...", id);
        return false;
    }
    DruckPosInfo eigene;
    // Unlike a row in makeZeile, a column whose place cannot be worked out is dropped, before
    // anything is added to the row.
    if (!getPrintCoordinates(channel, tabelle->getZeile(), node, eigene)) {
        PRINT_ERROR("Positionsermittlung fuer die Ausgabe der Druckspalte [%s] fehlgeschlagen - Ausgabe wird ignoriert",
                    id);
        return false;
    }

    // Compared as unsigned, so a negative width never narrows.
    const bool schmaler =
        hasBreite() && static_cast<std::uint32_t>(getBreite()) < static_cast<std::uint32_t>(definition->getBreite());
    const std::int32_t breite = schmaler ? getBreite() : definition->getBreite();
    // Only the x-position comes from the definition; the range, the mode and the y-position are
    // the column's own.
    auto& spalte = tabelle->getZeile().emplace<DruckSpalte>(
        DruckPosInfo({eigene.getVon(), eigene.getBis()}, eigene.getMode(), definition->getX(), eigene.getY()));
    const OutputChannelPDF::Ebene ebene(channel, tabelle->getTiefe() + 1);
    forEachPdfElement(getChildren(), UNKNOWN_IN_SPALTE,
                      [&](const auto& child) { child.renderInSpalte(channel, spalte, node, breite); });
    return true;
}

bool XMLHaruDruckSpalte::getSpaltenId(const OutputNode& node, VEmOString& id) const {
    if (spalteRef_.isSet()) {
        id = spalteRef_.get();
        return true;
    }
    if (!spalteRefvar_.isSet()) {
        PRINT_ERROR("Spaltenid-Ref nicht gesetzt! - ignoring data");
        return false;
    }
    // The attribute names a variable whose value is the id: with "feld" here and "betrag" as the
    // value of feld, the column uses the definition "betrag".
    if (!node.getContext()->getStringVariable(spalteRefvar_.get(), id)) {
        PRINT_ERROR("Spaltenid-RefVar (de-ref) nicht in Ausgabeknoten '%s' gefunden! - ignoring data.",
                    spalteRefvar_.get());
        return false;
    }
    return true;
}

}  // namespace vemo::print::output::pdf
