// The elements that make rows and tables.
#pragma once

#include "print/output/pdf/XMLHaruBasePlaceable.h"

namespace vemo::print::output::pdf {

/// Prints its children side by side, each at its own "xpos" from that of the row.
class XMLHaruDruckZeile : public XMLHaruBasePlaceable {
public:
    XMLHaruDruckZeile() : XMLHaruBasePlaceable("HaruDruckZeile") {}

    void render(OutputChannelPDF& channel, DruckContainer& container, const OutputNode& node) const override;
};

/// A row that takes all column definitions and columns until the next table row, also those of later output nodes.
class XMLHaruTabellenZeile : public XMLHaruBasePlaceable {
public:
    XMLHaruTabellenZeile() : XMLHaruBasePlaceable("HaruTabellenZeile") {}

    void render(OutputChannelPDF& channel, DruckContainer& container, const OutputNode& node) const override;
};

/// Gives "xpos" and "breite" in the latest table row the name "spaltenid".
class XMLHaruDruckSpalteDef : public XMLHaruBasePlaceable {
public:
    XMLHaruDruckSpalteDef() : XMLHaruBasePlaceable("HaruDruckText") {}

    void render(OutputChannelPDF& channel, DruckContainer& container, const OutputNode& node) const override;

private:
    StringAttribute spaltenid_{*this, "spaltenid"};
};

/// Prints its children one below the other in the latest table row, wherever it stands itself. Its place is the
/// definition named by "spalte-ref", or else by the variable "spalte-refvar"; its own "breite" can only narrow that.
class XMLHaruDruckSpalte : public XMLHaruBasePlaceable {
public:
    XMLHaruDruckSpalte() : XMLHaruBasePlaceable("HaruDruckText") {}

    void render(OutputChannelPDF& channel, DruckContainer& container, const OutputNode& node) const override;

private:
    bool renderSpalte(OutputChannelPDF& channel, const OutputNode& node) const;
    bool getSpaltenId(const OutputNode& node, VEmOString& id) const;

    StringAttribute spalteRefvar_{*this, "spalte-refvar"};
    StringAttribute spalteRef_{*this, "spalte-ref"};
};

using AllocatorXMLHaruDruckZeile = Allocator<XMLHaruDruckZeile>;
using AllocatorXMLHaruTabellenZeile = Allocator<XMLHaruTabellenZeile>;
using AllocatorXMLHaruDruckSpalteDef = Allocator<XMLHaruDruckSpalteDef>;
using AllocatorXMLHaruDruckSpalte = Allocator<XMLHaruDruckSpalte>;

}  // namespace vemo::print::output::pdf
