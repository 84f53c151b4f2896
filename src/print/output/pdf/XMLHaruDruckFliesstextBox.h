#pragma once

#include "print/output/pdf/RahmenAttribute.h"
#include "print/output/pdf/XMLHaruBasePlaceable.h"

namespace vemo::print::output::pdf {

/// Prints its children one below the other, in a box of "breite" and at least "minhoehe" that may have a frame.
class XMLHaruDruckFliesstextBox : public XMLHaruBasePlaceable {
public:
    XMLHaruDruckFliesstextBox() : XMLHaruBasePlaceable("HaruDruckText") {}

    void render(OutputChannelPDF& channel, DruckContainer& container, const OutputNode& node) const override;

private:
    RahmenAttribute rahmen_{*this};
    IntAttribute minhoehe_{*this, "minhoehe"};
};

using AllocatorXMLHaruDruckFliesstextBox = Allocator<XMLHaruDruckFliesstextBox>;

}  // namespace vemo::print::output::pdf
