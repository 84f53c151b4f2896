#pragma once

#include "print/description/xml/XDBase.h"
#include "print/druck/DruckContainer.h"
#include "print/formatting/OutputNode.h"
#include "print/util/ObjectFactory.h"

namespace vemo::print::output::pdf {

class OutputChannelPDF;

/// Base of the page-description elements that the PDF channel renders.
///
/// To add one, derive from this class or from XMLHaruBasePlaceable, declare the attributes as members, override render
/// and register the allocator. A page description gives the class its element name with <registrierklasse>.
class XMLHaruBaseXMLConfigObject : public XDBase {
public:
    using XDBase::XDBase;

    /// Every attribute is a declared one; the others are mistakes.
    other_attributes_t otherAttributes() const override { return other_attributes_t::NONE; }

    /// Adds print elements to the container; the context of the node holds the variables. An element that cannot be
    /// printed logs why and adds nothing. Exceptions pass.
    virtual void render(OutputChannelPDF& channel, DruckContainer& container, const OutputNode& node) const = 0;

    /// What a column of `spaltenBreite` millimetres calls. Only texts care about that width.
    virtual void renderInSpalte(OutputChannelPDF& channel, DruckContainer& spalte, const OutputNode& node,
                                std::int32_t /*spaltenBreite*/) const {
        render(channel, spalte, node);
    }

protected:
    void renderChildren(OutputChannelPDF& channel, DruckContainer& container, const OutputNode& node,
                        const char* unknownElementMessage) const;
};

/// Calls `action` for each PDF element, and logs the message as an ERROR for each other element, with its tag and
/// place.
template <class Action>
void forEachPdfElement(const XMLConfigObject::Elements& elements, const char* unknownElementMessage, Action action) {
    for (const auto& element : elements) {
        if (const auto* pdfElement = dynamic_cast<const XMLHaruBaseXMLConfigObject*>(element.get())) {
            action(*pdfElement);
        } else {
            PRINT_ERROR("%s%s <%s>", element->getPlacePrefix(), unknownElementMessage, element->getTagname());
        }
    }
}

}  // namespace vemo::print::output::pdf
