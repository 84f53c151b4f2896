#include "print/businesslogic/shared/haru/Kasten.h"

#include "print/druck/DruckRechteck.h"

namespace vemo::print::businesslogic {
namespace {

constexpr int CHECKBOX_SEITE = 2;
constexpr int CHECKBOX_SPALTE = 4;
constexpr int NUMMER_SPALTE = 3;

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
    write(x, y, nummer, NUMMER_SPALTE, fontsmall);
    x += NUMMER_SPALTE;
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
