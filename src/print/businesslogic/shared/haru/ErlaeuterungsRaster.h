#pragma once

#include "host/vemoutil/Latin9.h"
#include "print/businesslogic/shared/haru/Kasten.h"

namespace vemo::print::businesslogic {

/// Base of the grids in which the tax office notes explanatory texts by number and value. Cells are 8 mm high.
class ErlaeuterungsRaster : public Kasten {
protected:
    static constexpr std::string_view UEBERSCHRIFT = "Erläuterungstexte"_latin9;

    /// Five pairs of cells side by side, headed "Nr." and "Wert", with empty cells below.
    struct Paare {
        double x;
        int breiteWert;
        /// Repeats the headings in a third row, except those of the first pair.
        bool dritteZeile;
    };

    using Kasten::Kasten;

    void ueberschrift(double x, double y, std::string_view text);
    /// A square cell with a bold code.
    void kennzahl(double x, double y, std::string_view text, int groesse);
    void paare(const Paare& paare);

private:
    void writeSmallRect(double x, double y, double breite);
    void writeSmallRect(double x, double y, double breite, std::string_view text, int groesse = fontsmall,
                        DruckText::SchriftSchnitt schnitt = DruckText::NORMAL);
};

}  // namespace vemo::print::businesslogic
