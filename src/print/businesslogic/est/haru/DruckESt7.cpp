/*
 * The constructor builds the whole line: texts go through write, which sets them in Helvetica, and
 * dotted lines through punktlinie. Horizontal positions are constants, so leaving out an optional
 * text doesn't move the others.
 */
#include "print/businesslogic/est/haru/DruckESt7.h"

DruckESt7::DruckESt7(const DruckPosInfo& posInfo, std::string_view text1, std::string_view text2,
                     std::string_view text3, bool mit99, std::string_view text4, std::string_view text5,
                     std::string_view text6)
    : DruckZeile(posInfo) {
    write(7, text1, 8, DruckText::NORMAL).setAusrichtung(DruckAttribute::RECHTS);
    write(10, text2, 10, DruckText::NORMAL);
    // The first dotted line spans 10 to 85 and the second 87 to 125, so they stay 2 apart and end
    // before the "99" at 128.
    punktlinie(10, 75);
    write(87, text3, 11, DruckText::KURSIV);
    punktlinie(87, 38);
    if (mit99) {
        write(128, "99", 10, DruckText::FETT).setAusrichtung(DruckAttribute::ZENTRIERT);
    }
    if (!text4.empty()) {
        write(136, text4, 10, DruckText::FETT);
    }
    if (!text5.empty()) {
        write(144, text5, 10, DruckText::FETT);
        write(152, text6, 10, DruckText::FETT);
    }
    setPlatzDavor(DruckPosition(2));
    setPlatzDanach(DruckPosition(2));
}

DruckText& DruckESt7::write(double x, std::string_view text, float groesse, DruckText::SchriftSchnitt schnitt) {
    return emplace<DruckText>(DruckPosInfo(DruckPosZwangsbedingung(), DruckPosition(x)), VEmOString(text), groesse,
                              schnitt, DruckText::HELVETICA);
}

void DruckESt7::punktlinie(double x, double laenge) {
    // The height is 100 percent instead of a length, so no font size has to be repeated here.
    const DruckPosInfo belowTheTexts(DruckPosInfoSeite(), DruckPosInfo::RELATIV, DruckPosition(x),
                                     DruckPosition(100, DruckPosition::PROZENT));
    emplace<DruckLinieWaagrecht>(belowTheTexts, DruckPosition(laenge), DruckPosition(0.1), DruckLinie::GEPUNKTET);
}
