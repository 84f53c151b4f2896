/*
 * Draws a grid for variable entries by repeating a group of columns side by side. The constructor
 * checks the size, then for each group writes the texts, draws the cells and moves right by the
 * group's width. Both helpers walk rows and columns in the same way, so texts and cells stay
 * aligned only while their steps agree.
 */
#include "print/businesslogic/shared/haru/AngabenRaster.h"

#include <algorithm>

#include "print/util/PrintException.h"

namespace vemo::print::businesslogic {

AngabenRaster::AngabenRaster(const DruckPosInfo& posInfo, std::initializer_list<Spalte> gruppe, std::int32_t hoehe,
                             std::int32_t zeilen, std::int32_t gruppen)
    : Kasten(posInfo) {
    // Counted in 64 bits, so the product cannot overflow. With 100 rows, 100 groups pass and 101
    // throw.
    if (std::int64_t{std::max(zeilen, 1)} * gruppen > MAX_ZEILEN) {
        PRINT_THROW(IllegalArgumentException, "Tabelle der variablen Angaben ist zu gross: zeilen=%d, spalten=%d",
                    zeilen, gruppen);
    }
    double links = 1;
    for (std::int32_t i = 0; i < gruppen; ++i) {
        drawTexte(gruppe, links, hoehe, zeilen);
        drawZellen(gruppe, links, hoehe, zeilen);
        for (const Spalte& spalte : gruppe) {
            links += spalte.breite;
        }
    }
}

void AngabenRaster::drawTexte(std::initializer_list<Spalte> gruppe, double links, std::int32_t hoehe,
                              std::int32_t zeilen) {
    // A row height of 7 gives 3, since the division drops the half.
    const std::int32_t mitte = hoehe / 2;  // in whole millimetres
    // Runs once even without rows, so that the headings appear although drawZellen then draws no
    // cell.
    for (std::int32_t zeile = 0; zeile < std::max(zeilen, 1); ++zeile) {
        const double y = mitte + static_cast<double>(zeile) * hoehe;
        double x = links + 1;
        for (const Spalte& spalte : gruppe) {
            // With 5 rows and one free row, the default text stands in rows 1 to 3 and row 4 stays
            // blank.
            if (zeile == 0) {
                titel(x, y, spalte.kopf);
            } else if (!spalte.vorgabe.empty() && zeile < zeilen - spalte.freieZeilen) {
                titel(x, y, spalte.vorgabe);
            }
            x += spalte.breite;
        }
    }
}

void AngabenRaster::drawZellen(std::initializer_list<Spalte> gruppe, double links, double hoehe, std::int32_t zeilen) {
    for (std::int32_t zeile = 0; zeile < zeilen; ++zeile) {
        double x = links;
        for (const Spalte& spalte : gruppe) {
            zelle(x, zeile * hoehe, spalte.breite, hoehe);
            x += spalte.breite;
        }
    }
}

}  // namespace vemo::print::businesslogic
