/*
 * Supplies the building blocks from which explanatory-text grids are put together: a heading, a
 * code cell and a block of number and value pairs. All cells go through writeSmallRect, which
 * fixes their height, while the caller chooses positions and value widths.
 */
#include "print/businesslogic/shared/haru/ErlaeuterungsRaster.h"

namespace vemo::print::businesslogic {
namespace {

constexpr int HOEHE = 8;
constexpr int BREITE_NUMMER = 8;
constexpr int BREITE_UEBERSCHRIFT = 30;
constexpr int ANZAHL_PAARE = 5;

}  // namespace

void ErlaeuterungsRaster::ueberschrift(double x, double y, std::string_view text) {
    beschriftung(x, y, text, fontbig, DruckText::FETT).setBreite(DruckPosition(BREITE_UEBERSCHRIFT));
}

void ErlaeuterungsRaster::kennzahl(double x, double y, std::string_view text, int groesse) {
    writeSmallRect(x, y, BREITE_NUMMER, text, groesse, DruckText::FETT);
}

void ErlaeuterungsRaster::paare(const Paare& paare) {
    for (int i = 0; i < ANZAHL_PAARE; ++i) {
        // With x = 47 and a value width of 18, the number cells start at 47, 73, 99, 125 and 151,
        // each with its value cell 8 further right.
        const double nummer = paare.x + i * (BREITE_NUMMER + paare.breiteWert);
        const double wert = nummer + BREITE_NUMMER;
        writeSmallRect(nummer, 0, BREITE_NUMMER, "Nr.");
        writeSmallRect(nummer, HOEHE, BREITE_NUMMER);
        writeSmallRect(wert, 0, paare.breiteWert, "Wert");
        writeSmallRect(wert, HOEHE, paare.breiteWert);
        // The first pair gets no cells here at all, so its place in the third row stays blank.
        if (paare.dritteZeile && i > 0) {
            writeSmallRect(nummer, 2 * HOEHE, BREITE_NUMMER, "Nr.");
            writeSmallRect(wert, 2 * HOEHE, paare.breiteWert, "Wert");
        }
    }
}

void ErlaeuterungsRaster::writeSmallRect(double x, double y, double breite) {
    zelle(x, y, breite, HOEHE);
}

// The text starts 1 mm inside the cell, because beschriftung adds no offset itself.
void ErlaeuterungsRaster::writeSmallRect(double x, double y, double breite, std::string_view text, int groesse,
                                         DruckText::SchriftSchnitt schnitt) {
    writeSmallRect(x, y, breite);
    beschriftung(x + 1, y + 1, text, groesse, schnitt);
}

}  // namespace vemo::print::businesslogic
