#include "print/businesslogic/gewst/haru/VerfuegungGewSt.h"

namespace {

using namespace vemo::print::businesslogic::layout;

// x, y, and the length of a line or the width of a text, in millimetres.
constexpr Entry LAYOUT[] = {
    // Frame
    Waagerecht{0, 0, 172, DICK},
    Senkrecht{0, 0, 83, DICK},
    Waagerecht{0, 83, 172, DICK},
    Senkrecht{172, 0, 83, DICK},

    // Dividers
    Waagerecht{40, 18, 27, DICK},
    Waagerecht{105, 18, 27, DICK},
    Senkrecht{67, 22, 47, DICK},

    // Lines to write on
    Waagerecht{47, 28, 18, DUENN},
    Waagerecht{47, 33, 18, DUENN},
    Waagerecht{47, 48, 18, DUENN},
    Waagerecht{47, 53, 18, DUENN},
    Waagerecht{114, 28, 18, DUENN},
    Waagerecht{114, 33, 18, DUENN},
    Waagerecht{4, 78, 44, DUENN},
    Waagerecht{54, 78, 44, DUENN},
    Waagerecht{103, 78, 44, DUENN},

    // Head
    Titel{3, 4, "verfuegung"},
    Punkt{3, 7, 150, "1.", "text1"},
    Text{40, 19, 28, "erledigt"},
    Text{105, 19, 28, "erledigt"},

    // Left column
    Punkt{3, 24, 41, "2.", "text2"},
    Punkt{3, 29, 41, "3.", "text3"},
    Punkt{3, 34, 41, "4.", "text4"},
    Punkt{3, 49, 41, "5.", "text5"},

    // Right column
    Punkt{69, 24, 41, "6.", "text6"},
    Punkt{69, 29, 41, "7.", "text7"},
    Punkt{69, 34, 41, "8.", "text8"},
    Checkbox{73, 39},
    Checkbox{73, 44},
    Wort{77, 39, 5, "nein"},
    Wort{77, 44, 5, "ja"},
    Text{81, 44, 41, "text8a"},
    Checkbox{81, 49},
    Checkbox{81, 52},
    Wort{85, 49, 5, "ja"},
    Wort{85, 52, 5, "nein"},
    Text{91, 52, 41, "text8b"},
    Checkbox{91, 57},
    Checkbox{91, 62},
    Wort{95, 57, 5, "ja"},
    Wort{95, 62, 5, "nein"},
    Punkt{69, 67, 41, "9.", "text9"},

    // Foot
    Text{26, 79, 25, "datum"},
    Text{70, 79, 25, "sachgebietsleiter"},
    Text{122, 79, 25, "bearbeiter"},
};

}  // namespace

VerfuegungGewSt::VerfuegungGewSt(const DruckPosInfo& posInfo, const Texte& texte)
    : VerfuegungsKasten(posInfo, LAYOUT, texte) {}
