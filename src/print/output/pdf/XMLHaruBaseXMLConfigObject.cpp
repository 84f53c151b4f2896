#include "print/output/pdf/XMLHaruBaseXMLConfigObject.h"

namespace vemo::print::output::pdf {

void XMLHaruBaseXMLConfigObject::renderChildren(OutputChannelPDF& channel, DruckContainer& container,
                                                const OutputNode& node, const char* unknownElementMessage) const {
    forEachPdfElement(getChildren(), unknownElementMessage,
                      [&](const auto& child) { child.render(channel, container, node); });
}

}  // namespace vemo::print::output::pdf
