#include "print/businesslogic/gewstzer/haru/VerfuegungGewStZer.h"

namespace {

using namespace vemo::print::businesslogic::layout;

// x, y, and the length of a line or the width of a text, in millimetres.
constexpr Entry LAYOUT[] = {
    // Frame
    Waagerecht{0, 0, 172, DICK},
    Senkrecht{0, 0, 71, DICK},
    Waagerecht{0, 71, 172, DICK},
    Senkrecht{172, 0, 71, DICK},

    // Lines to write on
    Waagerecht{85, 18, 60, DICK},
    Waagerecht{5, 46, 152, DICK},
    Waagerecht{3, 60, 47, DUENN},
    Waagerecht{55, 60, 47, DUENN},
    Waagerecht{107, 60, 47, DUENN},

    // Head and first items
    Titel{3, 4, "verfuegung"},
    Punkt{2, 8, 155, "1.", "text1"},
    Punkt{2, 16, 43, "2.", "text2"},
    Punkt{68, 16, 13, "", "text2a"},
    Text{100, 19, 30, "erledigt"},

    // Three questions, each further to the right
    Punkt{2, 22, 43, "3.", "text3"},
    Checkbox{52, 22},
    Checkbox{52, 25},
    Wort{56, 22, 5, "Nein"},
    Wort{56, 25, 5, "Ja"},
    Punkt{49, 28, 30, "", "text3a"},
    Checkbox{89, 28},
    Checkbox{89, 31},
    Wort{93, 28, 5, "Ja"},
    Wort{93, 31, 5, "Nein"},
    Punkt{100, 31, 47, "", "text3b"},
    Checkbox{154, 31},
    Checkbox{154, 34},
    Wort{158, 31, 5, "Ja"},
    Wort{158, 34, 5, "Nein"},

    // Last items; the fourth is only a line to write on
    Wort{2, 44, 3, "4."},
    Punkt{2, 50, 40, "5.", "text5"},

    // Foot
    Text{24, 63, 25, "datum"},
    Text{70, 63, 25, "sachgebietsleiter"},
    Text{124, 63, 25, "bearbeiter"},
};

}  // namespace

VerfuegungGewStZer::VerfuegungGewStZer(const DruckPosInfo& posInfo, const Texte& texte)
    : VerfuegungsKasten(posInfo, LAYOUT, texte) {}
