#pragma once

#include <vector>

#include <xercesc/sax2/DefaultHandler.hpp>

#include "print/util/EntityExpansionLimit.h"

class XMLConfig;

/// The parser's callbacks for one parse of an XMLConfig. Only the binder includes this header.
///
/// The text of an element is what stands directly inside it: each stretch between two tags is trimmed, and the
/// stretches are joined without a separator.
class XMLConfigSAXHandler : public xercesc::DefaultHandler {
public:
    XMLConfigSAXHandler(XMLConfig& config, std::string_view document) : config_(config), expansionLimit_(document) {}

    void startElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qName,
                      const xercesc::Attributes& attributes) override;
    void characters(const XMLCh* characters, XMLSize_t length) override;
    void endElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qName) override;
    void internalEntityDecl(const XMLCh* name, const XMLCh* value) override;
    /// A recoverable error: it is logged and the parse goes on.
    void error(const xercesc::SAXParseException& exception) override;

private:
    void endStretch();

    XMLConfig& config_;
    EntityExpansionLimit expansionLimit_;
    VEmOString stretch_;             // the characters since the last tag
    std::vector<VEmOString> texts_;  // of the open elements, the innermost last
};
