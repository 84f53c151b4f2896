#include "print/businesslogic/shared/haru/Kasten.h"

#include <algorithm>

#include "print/druck/DruckRechteck.h"

namespace vemo::print::businesslogic {
namespace {

constexpr int CHECKBOX_SEITE = 2;
constexpr int CHECKBOX_SPALTE = 4;
/// Holds a number of one digit and its point, with a gap before the text.
constexpr int NUMMER_SPALTE = 3;
/// Helvetica draws every digit this wide, in ems.
constexpr double ZIFFER_BREITE = 0.556;
constexpr double MM_PRO_PUNKT = 25.4 / 72;

/// How much wider than a number of one digit `nummer` is drawn: each further digit adds one digit's width.
double mehrBreite(std::string_view nummer, int groesse) {
    const auto ziffern = std::ranges::count_if(nummer, [](char c) { return c >= '0' && c <= '9'; });
    return ziffern > 1 ? static_cast<double>(ziffern - 1) * ZIFFER_BREITE * groesse * MM_PRO_PUNKT : 0.0;
}

DruckPosInfo at(double x, double y) {
    return {DruckPosInfoSeite(), DruckPosInfo::ABSOLUT, DruckPosition(x), DruckPosition(y)};
}

}  // namespace

Kasten::Kasten(const DruckPosInfo& posInfo, int xOffsetOfBox, int yOffsetOfBox)
    : DruckZeile(posInfo), xOffset_(xOffsetOfBox), yOffset_(yOffsetOfBox) {
    setPlatzDavor(DruckPosition(10));
    setPlatzDanach(DruckPosition(2));
}

void Kasten::linieWaagerecht(double x, double y, double laenge, float dicke) {
    emplace<DruckLinieWaagrecht>(at(x + xOffset_, y + yOffset_), DruckPosition(laenge), DruckPosition(dicke),
                                 DruckLinie::DURCHGEZOGEN);
}

void Kasten::linieSenkrecht(double x, double y, double laenge, float dicke) {
    emplace<DruckLinieSenkrecht>(at(x + xOffset_, y + yOffset_), laenge, dicke, DruckLinie::DURCHGEZOGEN);
}

void Kasten::rechteck(double x, double y, double breite, double hoehe, float dicke) {
    linieWaagerecht(x, y, breite, dicke);
    linieWaagerecht(x, y + hoehe, breite, dicke);
    linieSenkrecht(x, y, hoehe, dicke);
    linieSenkrecht(x + breite, y, hoehe, dicke);
}

void Kasten::write(double x, double y, std::string_view text, double breite, int groesse) {
    beschriftung(x + xOffset_, y + yOffset_, text, groesse, DruckText::NORMAL).setBreite(DruckPosition(breite));
}

void Kasten::checkbox(double x, double y) {
    zelle(x + xOffset_, y + yOffset_, CHECKBOX_SEITE, CHECKBOX_SEITE);
}

void Kasten::nummerierterText(double x, double y, std::string_view nummer, std::string_view text, double breite,
                              bool mitCheckbox) {
    // A longer number moves its text right, which keeps its right edge, so that the two never touch.
    const double mehr = mehrBreite(nummer, fontsmall);
    write(x, y, nummer, NUMMER_SPALTE + mehr, fontsmall);
    x += NUMMER_SPALTE + mehr;
    breite -= mehr;
    if (mitCheckbox) {
        checkbox(x, y);
        x += CHECKBOX_SPALTE;
    }
    write(x, y, text, breite, fontsmall);
}

DruckText& Kasten::beschriftung(double x, double y, std::string_view text, int groesse,
                                DruckText::SchriftSchnitt schnitt) {
    return emplace<DruckText>(at(x, y), VEmOString(text), static_cast<float>(groesse), schnitt, DruckText::HELVETICA);
}

void Kasten::titel(double x, double y, std::string_view text) {
    DruckText& element = beschriftung(x, y, text, fontbig, DruckText::FETT);
    element.setAusrichtung(DruckAttribute::LINKSMITTE);
    element.setKeinUmbruch(true);
}

void Kasten::zelle(double x, double y, double breite, double hoehe) {
    emplace<DruckRechteck>(at(x, y), DruckPosition(breite), DruckPosition(hoehe));
}

}  // namespace vemo::print::businesslogic
