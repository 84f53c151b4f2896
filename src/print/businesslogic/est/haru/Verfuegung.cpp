/*
 * Describes the box as a constant table of lines, checkboxes and texts, which the constructor
 * hands to the base class together with the wordings. Names such as "text6a" are those of
 * ATTRIBUTE and must match it, while the item numbers and the words "ja" and "nein" stand in the
 * table itself. "ja" and "nein" swap sides between the two rows of checkboxes. The outline closes
 * only if its numbers agree: the tab starts at 23 and is 108 wide, so it ends at 131, and the
 * remaining 40 reach the right edge at 171.
 */
#include "print/businesslogic/est/haru/Verfuegung.h"

namespace {

using namespace vemo::print::businesslogic::layout;

// x, y, and the length of a line or the width of a text, in millimetres.
constexpr Entry LAYOUT[] = {
    // Frame and tab
    Waagerecht{0, 0, 171, DICK},
    Senkrecht{0, 0, 41, DICK},
    Senkrecht{171, 0, 41, DICK},
    Waagerecht{0, 41, 23, DICK},
    Waagerecht{131, 41, 40, DICK},
    Senkrecht{23, 41, 20, DICK},
    Senkrecht{131, 41, 20, DICK},
    Waagerecht{23, 61, 108, DICK},

    // Dividers and lines to write on
    Waagerecht{23, 58, 108, DUENN},
    Waagerecht{31, 15, 28, DICK},
    Waagerecht{140, 15, 31, DICK},
    Senkrecht{59, 15, 31, DICK},
    Senkrecht{99, 15, 31, DICK},
    Waagerecht{31, 22, 26, DUENN},
    Waagerecht{31, 27, 26, DUENN},
    Waagerecht{31, 32, 26, DUENN},
    Waagerecht{31, 39, 26, DUENN},
    Waagerecht{80, 52, 15, DUENN},
    Waagerecht{140, 24, 29, DUENN},
    Waagerecht{140, 29, 29, DUENN},
    Waagerecht{140, 32, 29, DUENN},

    // Head
    Titel{3, 4, "verfuegung"},
    Punkt{23, 3, 140, "1.", "text1"},
    Text{31, 16, 28, "erledigt"},
    Text{140, 16, 28, "erledigt"},

    // Left column
    Punkt{3, 20, 23, "2.", "text2", MIT_CHECKBOX},
    Punkt{3, 25, 23, "3.", "text3", MIT_CHECKBOX},
    Punkt{3, 30, 23, "4.", "text4", MIT_CHECKBOX},
    Punkt{3, 35, 23, "5.", "text5", MIT_CHECKBOX},

    // Middle column
    Punkt{63, 20, 30, "6.", "text6"},
    Text{68, 30, 21, "text6a"},
    Checkbox{79, 26},
    Checkbox{89, 26},
    Wort{83, 26, 5, "nein"},
    Wort{93, 26, 5, "ja"},
    Text{70, 43, 25, "text6b"},
    Checkbox{79, 36},
    Checkbox{89, 36},
    Wort{83, 36, 5, "ja"},
    Wort{93, 36, 5, "nein"},
    Text{70, 50, 25, "text6c"},

    // Right column
    Punkt{103, 20, 30, "7.", "text7"},
    Punkt{103, 25, 30, "8.", "text8", MIT_CHECKBOX},
    Punkt{103, 30, 30, "9.", "text9", MIT_CHECKBOX},
    Punkt{102, 35, 30, "10.", "text10"},

    // Foot
    Text{2, 42, 25, "erfasst", GROSS},
    Text{38, 58, 25, "datum"},
    Text{68, 58, 25, "sachgebietsleiter"},
    Text{117, 58, 25, "bearbeiter"},
    Text{133, 42, 25, "kontrollzahl", GROSS},
};

}  // namespace

// The constructor with separate texts ends here too, after pairing them with ATTRIBUTE by
// position; two swapped arguments still compile and print in each other's place.
Verfuegung::Verfuegung(const DruckPosInfo& posInfo, const Texte& texte) : VerfuegungsKasten(posInfo, LAYOUT, texte) {}
