// The elements that steer the channel: documents, their margins, and buffers.
#pragma once

#include "print/output/pdf/XMLHaruBaseXMLConfigObject.h"

namespace vemo::print::output::pdf {

/// Begins a new document, with its own margins and page numbers, for its children and all that follows. "lesezeichen"
/// names the variable with its title in the outline.
class XMLHaruErstelleDokument : public XMLHaruBaseXMLConfigObject {
public:
    XMLHaruErstelleDokument() : XMLHaruBaseXMLConfigObject("XMLHaruErstelleDokument") {}

    void render(OutputChannelPDF& channel, DruckContainer& container, const OutputNode& node) const override;

private:
    VEmOString getTitel(const OutputNode& node) const;

    StringAttribute lesezeichen_{*this, "lesezeichen"};
};

/// Keeps its children, and the variables that hold here, under its "name". It prints nothing.
class XMLHaruErstellePuffer : public XMLHaruBaseXMLConfigObject {
public:
    XMLHaruErstellePuffer() : XMLHaruBaseXMLConfigObject("XMLHaruErstellePuffer") {}

    void render(OutputChannelPDF& channel, DruckContainer& container, const OutputNode& node) const override;
};

/// Prints what was kept under its "name".
class XMLHaruDruckPuffer : public XMLHaruBaseXMLConfigObject {
public:
    XMLHaruDruckPuffer() : XMLHaruBaseXMLConfigObject("XMLHaruDruckPuffer") {}

    void render(OutputChannelPDF& channel, DruckContainer& container, const OutputNode& node) const override;
};

/// Sets the margins, in millimetres, of all pages of the document in which it stands.
class XMLHaruLaufdatenbereich : public XMLHaruBaseXMLConfigObject {
public:
    XMLHaruLaufdatenbereich() : XMLHaruBaseXMLConfigObject("HaruLaufdatenbereich") {}

    void render(OutputChannelPDF& channel, DruckContainer& container, const OutputNode& node) const override;

private:
    IntAttribute oben_{*this, "randOben"};
    IntAttribute rechts_{*this, "randRechts"};
    IntAttribute unten_{*this, "randUnten"};
    IntAttribute links_{*this, "randLinks"};
};

using AllocatorXMLHaruErstelleDokument = Allocator<XMLHaruErstelleDokument>;
using AllocatorXMLHaruErstellePuffer = Allocator<XMLHaruErstellePuffer>;
using AllocatorXMLHaruDruckPuffer = Allocator<XMLHaruDruckPuffer>;
using AllocatorXMLHaruLaufdatenbereich = Allocator<XMLHaruLaufdatenbereich>;

}  // namespace vemo::print::output::pdf
