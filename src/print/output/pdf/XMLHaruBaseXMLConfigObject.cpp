#include "print/output/pdf/XMLHaruBaseXMLConfigObject.h"

#include "print/output/pdf/OutputChannelPDF.h"

namespace vemo::print::output::pdf {

void XMLHaruBaseXMLConfigObject::renderChildren(OutputChannelPDF& channel, DruckContainer& container,
                                                const OutputNode& node, const char* unknownElementMessage) const {
    const OutputChannelPDF::Ebene ebene(channel);
    forEachPdfElement(getChildren(), unknownElementMessage,
                      [&](const auto& child) { child.render(channel, container, node); });
}

}  // namespace vemo::print::output::pdf
