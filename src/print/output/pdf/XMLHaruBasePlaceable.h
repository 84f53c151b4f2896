#pragma once

#include "print/description/xml/XDBasePlaceable.h"
#include "print/output/pdf/XMLHaruBaseXMLConfigObject.h"

namespace vemo::print::output::pdf {

/// Base of the PDF elements that have a place on the page. They flow at their "xpos", unless "istStatischeAusgabe" puts
/// them at "xpos" and "ypos" on the pages of "druckbereich". Plain numbers are millimetres.
class XMLHaruBasePlaceable : public XMLHaruBaseXMLConfigObject, public XDBasePlaceable {
public:
    /// `statisch` is the default of "istStatischeAusgabe".
    explicit XMLHaruBasePlaceable(std::string_view tagName, bool statisch = false);

    /// False, with an ERROR line and `posInfo` unchanged, when the element cannot be placed. A flowing position is
    /// not kept with its successor: zaehleZusammenMit says whether it is.
    virtual bool getPrintCoordinates(OutputChannelPDF& channel, const DruckContainer& container, const OutputNode& node,
                                     DruckPosInfo& posInfo) const;

    /// Call it once for each print element that is added where it may flow, in the order of adding, with its container
    /// and the position that it is placed at. Where the element joins the flow of a document, it takes part in
    /// "zusammenMit": it uses up one of the elements that are counted before it, its own count asks for the elements
    /// after it, and `posInfo` is marked to stay with its successor when either does. Counts that overlap ask for their
    /// union, so the further reach is what stays pending. A static element and the child of a row, box or column count
    /// for nothing.
    void zaehleZusammenMit(OutputChannelPDF& channel, const DruckContainer& container, DruckPosInfo& posInfo) const;

    /// Sets the space before and after from the variables "haru.platzDavor" and "haru.platzDanach", or else from the
    /// attributes "platzDavor" and "platzDanach". Without either the element keeps its own.
    void getAbstaende(const OutputNode& node, DruckElement& element) const;

protected:
    /// getPrintCoordinates, with an ERROR line that names `was` when it fails.
    bool platziere(OutputChannelPDF& channel, const DruckContainer& container, const OutputNode& node,
                   DruckPosInfo& posInfo, std::string_view was) const;

    bool istStatischeAusgabe() const { return istStatischeAusgabe_.get(); }
    bool istDruckAbsolut() const { return druckAbsolut_.get(); }
    /// What the variable "druckAbsolut" says, or `sonst` when there is none.
    static bool druckAbsolutLautContext(const OutputNode& node, bool sonst);

    /// How many of the elements after this one its "zusammenMit" keeps with it.
    virtual std::int32_t eigenesZusammenMit() const { return zusammenMit_.get(); }

private:
    DruckPosInfo statischePosition(const OutputNode& node) const;
    DruckPosInfo fliessendePosition() const;

    BoolAttribute istStatischeAusgabe_;
    StringAttribute druckbereich_{*this, "druckbereich"};
    BoolAttribute druckAbsolut_{*this, "druckAbsolut"};
    StringAttribute platzDavor_{*this, "platzDavor"};
    StringAttribute platzDanach_{*this, "platzDanach"};
    IntAttribute nichtVorSeite_{*this, "nichtVorSeite"};
    IntAttribute zusammenMit_{*this, "zusammenMit"};
    BoolAttribute neueSeite_{*this, "neueSeite"};
};

}  // namespace vemo::print::output::pdf
