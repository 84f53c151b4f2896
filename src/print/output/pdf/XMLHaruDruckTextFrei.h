#pragma once

#include "print/output/pdf/XMLHaruBaseText.h"

namespace vemo::print::output::pdf {

/// Prints a variable turned by "winkel" degrees: a watermark, unless the element says that it is not static.
class XMLHaruDruckTextFrei : public XMLHaruBaseText {
public:
    XMLHaruDruckTextFrei() : XMLHaruBaseText(true) {}

    void render(OutputChannelPDF& channel, DruckContainer& container, const OutputNode& node) const override;

private:
    bool requireAttribute(std::string_view name, bool vorhanden) const;
    bool getWert(const OutputContext& context, VariableText& wert) const;

    DoubleAttribute winkel_{*this, "winkel"};
};

using AllocatorXMLHaruDruckTextFrei = Allocator<XMLHaruDruckTextFrei>;

}  // namespace vemo::print::output::pdf
