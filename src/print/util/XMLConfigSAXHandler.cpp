/*
 * Turns the SAX events of one parse into a tree of configuration objects. A start tag pushes an
 * object onto the config's stack and an empty text onto texts_; an end tag pops both and hands the
 * finished object to its parent, so the two stacks grow and shrink together. Characters gather in
 * one buffer, which each tag, opening or closing, empties into the text of the innermost open
 * element.
 */
#include "print/util/XMLConfigSAXHandler.h"

#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax2/Attributes.hpp>

#include "host/vemoutil/StringUtil.h"
#include "host/vemoxml/StrX.h"
#include "print/util/PrintXMLUtil.h"
#include "print/util/XMLConfig.h"

XMLConfigSAXHandler::XMLConfigSAXHandler(XMLConfig& config) : config_(config), expansionLimit_(config.getDocument()) {}

void XMLConfigSAXHandler::startElement(const XMLCh* /*uri*/, const XMLCh* /*localName*/, const XMLCh* qName,
                                       const xercesc::Attributes& attributes) {
    PRINT_TRACE("XMLConfigSAXHandler::startElement");
    // Has to run before the new text is pushed, so that the characters read so far go to the
    // parent: in <a>x<b> the x belongs to a.
    endStretch();
    texts_.emplace_back();

    const VEmOString tagName = PrintXMLUtil::XercesCHToInternalString(qName);
    PRINT_DEBUG("Element erhalten: %s", tagName);
    if (locator_) {
        config_.setLine(static_cast<std::size_t>(locator_->getLineNumber()));
    }
    const XMLConfig::Element element = config_.pushNewObjectForTag(tagName);

    XMLConfigObject::Parameters parameters;
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
        const VEmOString name = PrintXMLUtil::XercesCHToInternalString(attributes.getQName(i));
        VEmOString value = PrintXMLUtil::XercesCHToInternalString(attributes.getValue(i));
        // Counted before the value is moved into the parameters below.
        expansionLimit_.countAttribute(name, value);
        const VEmOString upperName = vemo::util::toupper(name);
        if (upperName == idAttributeName_) {
            config_.registerObjectForID(value, element);
            element->setId(value);
        } else if (upperName == idrefAttributeName_) {
            config_.registerObjectForIDREF(value, element);
        } else {
            parameters[name] = std::move(value);
        }
    }
    element->setParameters(std::move(parameters));
    element->warnOfUndeclaredAttributes();
}

// A parser may deliver one run of text in several calls, so the pieces are only appended here;
// trimming each of them would lose blanks at the seams.
void XMLConfigSAXHandler::characters(const XMLCh* characters, XMLSize_t length) {
    stretch_ += StrX(std::u16string_view(characters, length)).toLatin9();
}

void XMLConfigSAXHandler::endElement(const XMLCh* /*uri*/, const XMLCh* /*localName*/, const XMLCh* /*qName*/) {
    PRINT_TRACE("XMLConfigSAXHandler::endElement");
    endStretch();
    XMLConfig::Element finished = config_.popTopObject();
    if (!texts_.back().empty()) {
        finished->setText(texts_.back());
    }
    texts_.pop_back();
    // The outermost element has no parent: the stack is empty after its pop.
    if (config_.hasTop()) {
        config_.topObject()->addChild(std::move(finished));
    }
}

void XMLConfigSAXHandler::endStretch() {
    // Before the first start tag no element is open, and the buffer is just dropped.
    if (!texts_.empty()) {
        texts_.back() += vemo::util::trim(stretch_);
    }
    stretch_.clear();
}

void XMLConfigSAXHandler::internalEntityDecl(const XMLCh* name, const XMLCh* value) {
    expansionLimit_.declare(PrintXMLUtil::XercesCHToInternalString(name),
                            PrintXMLUtil::XercesCHToInternalString(value));
}

void XMLConfigSAXHandler::error(const xercesc::SAXParseException& exception) {
    // The place as the parse errors that stop the parse begin with it, then the message as it has always read.
    PRINT_ERROR("%s: Got a SAX exception in line %u, message: %s",
                placeOfParseError(exception, config_.getDocumentName()), exception.getLineNumber(),
                PrintXMLUtil::XercesCHToInternalString(exception.getMessage()));
}
