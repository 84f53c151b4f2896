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

    /// A negative size becomes a huge one, which fails the output.
    float getGroesse() const { return static_cast<float>(static_cast<std::uint32_t>(fontgroesse_.get())); }
    /// Sets weight and colour.
    void applySchrift(DruckText& text) const;

private:
    StringAttribute inhalt_{*this, "inhalt"};
    IntAttribute fontgroesse_{*this, "fontgroesse", 8};
    StringAttribute farbe_{*this, "farbe"};
    BoolAttribute fett_{*this, "fett"};
    BoolAttribute ignoriereKeinInhalt_{*this, "ignoriereKeinInhalt"};
};

}  // namespace vemo::print::output::pdf
