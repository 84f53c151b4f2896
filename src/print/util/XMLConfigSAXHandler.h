#pragma once

#include <vector>

#include <xercesc/sax2/DefaultHandler.hpp>

#include "print/util/EntityExpansionLimit.h"

class XMLConfig;

/// The parser's callbacks for one parse of an XMLConfig. Only the binder and its subclasses include this header.
///
/// The text of an element is what stands directly inside it: each stretch between two tags is trimmed, and the
/// stretches are joined without a separator.
class XMLConfigSAXHandler : public xercesc::DefaultHandler {
public:
    explicit XMLConfigSAXHandler(XMLConfig& config);

    /// An attribute's name is turned into capitals before it is compared with these.
    const VEmOString& getAttributeNameForID() const { return idAttributeName_; }
    const VEmOString& getAttributeNameForIDREF() const { return idrefAttributeName_; }
    void setAttributeNameForID(std::string_view name) { idAttributeName_ = name; }
    void setAttributeNameForIDREF(std::string_view name) { idrefAttributeName_ = name; }

    void setDocumentLocator(const xercesc::Locator* locator) override { locator_ = locator; }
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
    const xercesc::Locator* locator_ = nullptr;
    VEmOString idAttributeName_ = "ID";
    VEmOString idrefAttributeName_ = "IDREF";
    EntityExpansionLimit expansionLimit_;
    VEmOString stretch_;             // the characters since the last tag
    std::vector<VEmOString> texts_;  // of the open elements, the innermost last
};
