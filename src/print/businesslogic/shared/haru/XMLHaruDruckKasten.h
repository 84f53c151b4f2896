#pragma once

#include "print/output/pdf/XMLHaruBasePlaceable.h"

namespace vemo::print::businesslogic {

/// Base of the page-description elements that print one of the tax office's boxes. The box flows at "xpos"; no other
/// common attribute changes its place or its spacing. Texts print as they are given, without variables.
class XMLHaruDruckKasten : public output::pdf::XMLHaruBasePlaceable {
public:
    using OutputChannelPDF = output::pdf::OutputChannelPDF;

    void render(OutputChannelPDF& channel, DruckContainer& container, const OutputNode& node) const final;

protected:
    /// `renderTrace` is the name of render in the log.
    explicit XMLHaruDruckKasten(const char* renderTrace, std::string_view tagName = "HaruDruckZeile")
        : XMLHaruBasePlaceable(tagName), renderTrace_(renderTrace) {}

    /// False, with an ERROR line, when the box is not to be printed. Unless overridden: checkXpos, then countInFlow.
    virtual bool prepare(OutputChannelPDF& channel, const DruckContainer& container, const OutputNode& node) const;
    virtual void addKasten(DruckContainer& container, const DruckPosInfo& posInfo) const = 0;

    /// False, with an ERROR line, without "xpos".
    bool checkXpos() const;
    /// Counts the box as one of the elements that a "zusammenMit" holds together, when the flow places it.
    void countInFlow(OutputChannelPDF& channel, const DruckContainer& container, const OutputNode& node) const;

private:
    const char* renderTrace_;
};

}  // namespace vemo::print::businesslogic
