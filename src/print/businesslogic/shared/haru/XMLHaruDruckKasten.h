#pragma once

#include <optional>

#include "print/output/pdf/XMLHaruBasePlaceable.h"

namespace vemo::print::businesslogic {

/// Base of the page-description elements that print one of the tax office's boxes. The box flows at "xpos" and is one
/// of the elements that a "zusammenMit" keeps together; no other common attribute changes its place or its spacing.
/// Texts print as they are given, without variables.
class XMLHaruDruckKasten : public output::pdf::XMLHaruBasePlaceable {
public:
    using OutputChannelPDF = output::pdf::OutputChannelPDF;

    void render(OutputChannelPDF& channel, DruckContainer& container, const OutputNode& node) const final;

protected:
    /// `renderTrace` is the name of render in the log.
    explicit XMLHaruDruckKasten(const char* renderTrace, std::string_view tagName = "HaruDruckZeile")
        : XMLHaruBasePlaceable(tagName), renderTrace_(renderTrace) {}

    /// How the box is kept in the flow, or none, with an ERROR line, when it is not to be printed. Unless overridden:
    /// checkXpos, then countInFlow.
    virtual std::optional<DruckPosZwangsbedingung> prepare(OutputChannelPDF& channel, const DruckContainer& container,
                                                           const OutputNode& node) const;
    virtual void addKasten(DruckContainer& container, const DruckPosInfo& posInfo) const = 0;

    /// False, with an ERROR line, without "xpos".
    bool checkXpos() const;
    /// Counts the box as one of the elements that a "zusammenMit" holds together, when the flow places it, and keeps
    /// it with its successor when one before it, or its own, says so.
    DruckPosZwangsbedingung countInFlow(OutputChannelPDF& channel, const DruckContainer& container,
                                        const OutputNode& node) const;

private:
    const char* renderTrace_;
};

}  // namespace vemo::print::businesslogic
