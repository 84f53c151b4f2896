#include "print/businesslogic/kst/haru/VerfuegungKSt.h"

namespace {

using namespace vemo::print::businesslogic::layout;

// x, y, and the length of a line or the width of a text, in millimetres.
constexpr Entry LAYOUT[] = {
    // Frame and tab
    Waagerecht{0, 0, 171, DICK},
    Senkrecht{0, 0, 129, DICK},
    Senkrecht{171, 0, 129, DICK},
    Waagerecht{0, 129, 23, DICK},
    Waagerecht{141, 129, 30, DICK},
    Senkrecht{23, 129, 15, DICK},
    Senkrecht{141, 129, 15, DICK},
    Waagerecht{23, 144, 118, DICK},

    // Dividers
    Waagerecht{53, 26, 29, DICK},
    Waagerecht{133, 26, 29, DICK},
    Senkrecht{82, 26, 100, DICK},

    // Lines to write on: left column, right column, tab
    Waagerecht{62, 36, 18, DUENN},
    Waagerecht{62, 46, 18, DUENN},
    Waagerecht{62, 51, 18, DUENN},
    Waagerecht{62, 56, 18, DUENN},
    Waagerecht{62, 61, 18, DUENN},
    Waagerecht{62, 71, 18, DUENN},
    Waagerecht{62, 76, 18, DUENN},
    Waagerecht{62, 81, 18, DUENN},
    Waagerecht{62, 91, 18, DUENN},
    Waagerecht{62, 101, 18, DUENN},
    Waagerecht{62, 106, 18, DUENN},
    Waagerecht{62, 116, 18, DUENN},
    Waagerecht{144, 36, 18, DUENN},
    Waagerecht{144, 46, 18, DUENN},
    Waagerecht{144, 86, 18, DUENN},
    Waagerecht{144, 110, 18, DUENN},
    Waagerecht{144, 116, 18, DUENN},
    Waagerecht{144, 121, 18, DUENN},
    Waagerecht{144, 126, 18, DUENN},
    Waagerecht{30, 139, 33, DUENN},
    Waagerecht{67, 139, 33, DUENN},
    Waagerecht{106, 139, 33, DUENN},

    // Head
    Titel{3, 4, "verfuegung"},
    Punkt{3, 7, 150, "1.", "text1"},
    Text{53, 27, 28, "erledigt"},
    Text{135, 27, 28, "erledigt"},

    // Left column
    Punkt{3, 32, 55, "2.", "text2", MIT_CHECKBOX},
    Punkt{3, 37, 55, "3.", "text3a", MIT_CHECKBOX},
    Text{11, 42, 47, "text3b"},
    Punkt{3, 47, 55, "4.", "text4", MIT_CHECKBOX},
    Punkt{3, 52, 55, "5.", "text5", MIT_CHECKBOX},
    Punkt{3, 57, 55, "6.", "text6", MIT_CHECKBOX},
    Punkt{3, 62, 55, "7.", "text7"},
    Checkbox{7, 67},
    Text{11, 67, 47, "text7a"},
    Checkbox{7, 72},
    Text{11, 72, 47, "text7b"},
    Checkbox{7, 77},
    Text{11, 77, 47, "text7c"},
    Checkbox{7, 82},
    Text{11, 82, 47, "text7d"},
    Checkbox{7, 92},
    Text{11, 92, 47, "text7e"},
    Checkbox{7, 102},
    Text{11, 102, 47, "text7f"},
    Punkt{3, 112, 55, "8.", "text8"},

    // Right column
    Punkt{84, 32, 55, "9.", "text9"},
    Punkt{84, 37, 55, "10.", "text10"},
    Punkt{84, 52, 55, "11.", "text11a"},
    Checkbox{95, 57},
    Checkbox{115, 57},
    Wort{88, 57, 5, "ja"},
    Wort{108, 57, 5, "nein"},
    Text{88, 62, 50, "text11b"},
    Text{88, 67, 50, "text11c"},
    Checkbox{95, 72},
    Checkbox{115, 72},
    Wort{88, 72, 5, "ja"},
    Wort{108, 72, 5, "nein"},
    Text{88, 77, 55, "text11d"},
    Checkbox{95, 82},
    Checkbox{115, 82},
    Wort{88, 82, 5, "ja"},
    Wort{108, 82, 5, "nein"},
    Punkt{84, 87, 55, "12.", "text12"},
    Checkbox{88, 97},
    Checkbox{88, 102},
    Text{100, 97, 39, "text12a"},
    Text{100, 102, 39, "text12b"},
    Punkt{84, 107, 55, "13.", "text13"},
    Punkt{84, 112, 55, "14.", "text14", MIT_CHECKBOX},
    Punkt{84, 117, 55, "15.", "text15"},
    Punkt{84, 122, 55, "16.", "text16"},

    // Foot
    Text{2, 130, 25, "erfasst"},
    Text{38, 140, 25, "datum"},
    Text{68, 140, 25, "sachgebietsleiter"},
    Text{117, 140, 25, "bearbeiter"},
    Text{144, 130, 25, "kontrollzahl"},
};

}  // namespace

VerfuegungKSt::VerfuegungKSt(const DruckPosInfo& posInfo, const Texte& texte)
    : VerfuegungsKasten(posInfo, LAYOUT, texte) {}
