/*
 * Draws the processing note as three nested rectangles with four texts, and checks the attributes
 * of the element that prints it. prepare refuses the box if the title or the width of the mark's
 * box is absent; otherwise addKasten builds it with the default measures. All coordinates are
 * relative to the offsets in Masse, which the constructor hands to Kasten and the primitives add.
 */
#include "print/businesslogic/ust/haru/UStBearbeitungshinweis.h"

// Only packs the single values into a Masse and delegates, so that the drawing exists once.
UStBearbeitungshinweis::UStBearbeitungshinweis(const DruckPosInfo& posInfo, std::string_view titel,
                                               std::string_view textzeile1, std::string_view textzeile2,
                                               std::string_view vermerk, std::int32_t breitevermerk,
                                               std::int32_t breite, std::int32_t xOffsetOfBox,
                                               std::int32_t yOffsetOfBox, std::int32_t fontsmallOfBox,
                                               std::int32_t fontbigOfBox, float dicke)
    : UStBearbeitungshinweis(posInfo, titel, textzeile1, textzeile2, vermerk, breitevermerk,
                             Masse{.breite = breite,
                                   .xOffset = xOffsetOfBox,
                                   .yOffset = yOffsetOfBox,
                                   .fontsmall = fontsmallOfBox,
                                   .fontbig = fontbigOfBox,
                                   .dicke = dicke}) {}

UStBearbeitungshinweis::UStBearbeitungshinweis(const DruckPosInfo& posInfo, std::string_view titel,
                                               std::string_view textzeile1, std::string_view textzeile2,
                                               std::string_view vermerk, std::int32_t breitevermerk, const Masse& masse)
    : Kasten(posInfo, masse.xOffset, masse.yOffset), masse_(masse) {
    const double breite = masse.breite;
    const double w = breitevermerk;
    // Sets the small box flush with the right edge: with a width of 176 and a mark of 60 it runs
    // from 116 to 176.
    const double xVermerk = breite - w;
    rechteck(0, 0, breite, 40, masse.dicke);
    // Its top line at 20 divides the box into halves; its other sides lie on the outer frame.
    rechteck(0, 20, breite, 20, masse.dicke);
    rechteck(xVermerk, 20, w, 20, masse.dicke);
    // Texts start 2 mm inside their frame and lose 4 mm of width, which leaves 2 mm at the right
    // as well: 172 of 176.
    write(2, 1, titel, breite - 4, masse.fontbig);
    write(2, 8, textzeile1, breite - 4, masse.fontsmall);
    write(2, 14, textzeile2, breite - 4, masse.fontsmall);
    write(xVermerk + 2, 21, vermerk, w - 4, masse.fontsmall);
}

// Unlike the base version this does not call checkXpos, so a missing "xpos" does not stop the
// output. Both checks precede countInFlow, so that a refused box is not counted.
std::optional<DruckPosZwangsbedingung> XMLHaruDruckUStBearbeitungshinweis::prepare(OutputChannelPDF& channel,
                                                                                   const DruckContainer& container,
                                                                                   const OutputNode& node) const {
    if (!titel_.isSet()) {
        PRINT_ERROR("Angaben zum Titel fuer die USt-Bearbeitungsbox fehlt - Ausgabe wird ignoriert!");
        return std::nullopt;
    }
    if (!breitevermerk_.isSet()) {
        PRINT_ERROR(
            "Breite fuer die Box des Datenverfassungsmerks des Bearbeitungshinweises ist nicht gesetzt. "
            "Ausgabe wird ignoriert");
        return std::nullopt;
    }
    return countInFlow(channel, container, node);
}

void XMLHaruDruckUStBearbeitungshinweis::addKasten(DruckContainer& container, const DruckPosInfo& posInfo) const {
    container.emplace<UStBearbeitungshinweis>(posInfo, titel_.get(), textzeile1_.get(), textzeile2_.get(),
                                              vermerk_.get(), breitevermerk_.get(), UStBearbeitungshinweis::Masse());
}
