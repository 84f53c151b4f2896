#pragma once

#include "print/druck/DruckRechteck.h"
#include "print/output/pdf/XMLHaruBasePlaceable.h"

namespace vemo::print::output::pdf {

/// The outline of a square with sides of "kante" millimetres.
class XMLHaruQuadrat : public XMLHaruBasePlaceable {
public:
    XMLHaruQuadrat() : XMLHaruBasePlaceable("HaruQuadrat") {}

    void render(OutputChannelPDF& channel, DruckContainer& container, const OutputNode& node) const override {
        if (DruckPosInfo posInfo; platziere(channel, container, node, posInfo, "XMLHaruQuadrat")) {
            zaehleZusammenMit(channel, container, posInfo);  // one of the elements that a "zusammenMit" keeps together
            container.emplace<DruckRechteck>(posInfo, DruckPosition(kante_.get()), DruckPosition(kante_.get()));
        }
    }

private:
    IntAttribute kante_{*this, "kante", 5};
};
using AllocatorXMLHaruQuadrat = Allocator<XMLHaruQuadrat>;

}  // namespace vemo::print::output::pdf
