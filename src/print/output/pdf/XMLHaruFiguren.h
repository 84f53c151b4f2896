// The elements that draw lines and rectangles.
#pragma once

#include "print/output/pdf/XMLHaruBasePlaceable.h"

namespace vemo::print::output::pdf {

/// A horizontal line of "laenge" from "xpos". In a row it lies below the other children. It cannot be static.
class XMLHaruDruckLinie : public XMLHaruBasePlaceable {
public:
    XMLHaruDruckLinie() : XMLHaruBasePlaceable("HaruDruckLinie") {}

    void render(OutputChannelPDF& channel, DruckContainer& container, const OutputNode& node) const override;
    /// Only "xpos" counts.
    bool getPrintCoordinates(OutputChannelPDF& channel, const DruckContainer& container, const OutputNode& node,
                             DruckPosInfo& posInfo) const override;

protected:
    /// In the flow the line is one of the elements that a "zusammenMit" before it holds together, but its own asks
    /// for nothing.
    std::int32_t eigenesZusammenMit() const override { return 0; }

private:
    DoubleAttribute laenge_{*this, "laenge"};
    StringAttribute dicke_{*this, "dicke", "0"};
    StringAttribute stil_{*this, "stil"};
};

/// A line across the available width, with 10 mm of space above and 5 mm below.
class XMLHaruDruckTrennlinie : public XMLHaruBasePlaceable {
public:
    XMLHaruDruckTrennlinie() : XMLHaruBasePlaceable("HaruDruckTrennlinie") {}

    void render(OutputChannelPDF& channel, DruckContainer& container, const OutputNode& node) const override;

private:
    StringAttribute dicke_{*this, "dicke", "0.5"};
    StringAttribute stil_{*this, "stil"};
};

/// The outline of a rectangle. It needs "xpos", "ypos", "breite" and "hoehe", even in the flow.
class XMLHaruDruckRechteck : public XMLHaruBasePlaceable {
public:
    XMLHaruDruckRechteck() : XMLHaruBasePlaceable("HaruDruckRechteck") {}

    /// For XMLConfig::registerClass. The element has its own tag name, whatever is passed.
    static std::shared_ptr<XMLConfigObject> allocate(std::string_view /*tagName*/, const void* /*userData*/) {
        return std::make_shared<XMLHaruDruckRechteck>();
    }

    void render(OutputChannelPDF& channel, DruckContainer& container, const OutputNode& node) const override;
};

using AllocatorXMLHaruDruckLinie = Allocator<XMLHaruDruckLinie>;
using AllocatorXMLHaruDruckTrennlinie = Allocator<XMLHaruDruckTrennlinie>;
using AllocatorXMLHaruDruckRechteck = Allocator<XMLHaruDruckRechteck>;

}  // namespace vemo::print::output::pdf
