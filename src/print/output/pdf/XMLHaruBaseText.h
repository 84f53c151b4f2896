#pragma once

#include "print/druck/DruckText.h"
#include "print/output/pdf/XMLHaruBasePlaceable.h"

namespace vemo::print::output::pdf {

/// Base of the elements that print the variable named by "inhalt", in Helvetica.
class XMLHaruBaseText : public XMLHaruBasePlaceable {
protected:
    explicit XMLHaruBaseText(bool statisch) : XMLHaruBasePlaceable("HaruDruckText", statisch) {}

    /// Logs an ERROR when it is not given.
    bool requireInhalt() const;
    const VEmOString& getInhalt() const { return inhalt_.get(); }
    bool ignoriertKeinInhalt() const { return ignoriereKeinInhalt_.get(); }

    /// In whole points; a size that the PDF cannot take is the default one, as the parse has said.
    float getGroesse() const {
        return static_cast<float>(isGroesse(fontgroesse_.get()) ? fontgroesse_.get() : STANDARDGROESSE);
    }
    /// Sets weight and colour.
    void applySchrift(DruckText& text) const;

public:
    /// Warns of a "fontgroesse" that the PDF cannot take.
    void setParameters(Parameters parameters) override;

private:
    static constexpr std::int32_t STANDARDGROESSE = 8;
    /// What a PDF takes.
    static bool isGroesse(std::int32_t punkte) { return punkte >= 1 && punkte <= 600; }

    StringAttribute inhalt_{*this, "inhalt"};
    IntAttribute fontgroesse_{*this, "fontgroesse", STANDARDGROESSE};
    StringAttribute farbe_{*this, "farbe"};
    BoolAttribute fett_{*this, "fett"};
    BoolAttribute ignoriereKeinInhalt_{*this, "ignoriereKeinInhalt"};
};

}  // namespace vemo::print::output::pdf
