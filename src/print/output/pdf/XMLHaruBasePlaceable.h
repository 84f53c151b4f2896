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

    /// False, with an ERROR line and `posInfo` unchanged, when the element cannot be placed. Call it once for each
    /// print element, with the container that it goes into. Only an element that the flow of a document places takes
    /// part in "zusammenMit": it uses up one of what is counted before it, and where its own count reaches further
    /// than what is still pending, its own is pending. A static element and the child of a row, box or column do
    /// neither.
    virtual bool getPrintCoordinates(OutputChannelPDF& channel, const DruckContainer& container, const OutputNode& node,
                                     DruckPosInfo& posInfo) const;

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

    /// For an element that the flow places: whether a "zusammenMit" before it keeps it with its successor. It uses up
    /// one of the elements that the "zusammenMit" counts.
    static bool bleibtBeimNaechsten(OutputChannelPDF& channel);

private:
    DruckPosInfo statischePosition(const OutputNode& node) const;
    DruckPosInfo fliessendePosition(OutputChannelPDF& channel, bool imFluss) const;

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
