#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <xercesc/util/XercesVersion.hpp>

#include "print/util/XMLConfigObject.h"

namespace XERCES_CPP_NAMESPACE {
class DefaultHandler;
class InputSource;
class SAX2XMLReader;
class SAXParseException;
}  // namespace XERCES_CPP_NAMESPACE
namespace xercesc = XERCES_CPP_NAMESPACE;

/// Where the parser stopped: "Zeile 3, Spalte 7 von Seitenbeschreibung 2010_EUER".
VEmOString placeOfParseError(const xercesc::SAXParseException& e, std::string_view documentName);

/// The binder: turns an XML text into a tree of element objects. It knows no language of its own; its user registers
/// a class for every tag. An "ID" attribute, in any case, names its element, and an "IDREF" refers to one so named.
///
/// Nothing outside the text is read: no external DTD and no external entity. A reference to an entity that the text
/// does not declare is an error.
class XMLConfig : public BaseObject {
public:
    using Element = std::shared_ptr<XMLConfigObject>;
    using AllocateFunction = XMLConfigObject::AllocateFunction;

    /// Element trees are walked and destroyed recursively, so a document that nests deeper is refused.
    static constexpr std::size_t MAX_DEPTH = 512;

    /// Replaces an earlier registration of the tag. During a parse it holds for the start tags that follow.
    void registerClass(std::string_view tagName, AllocateFunction allocate, std::uint32_t tagId,
                       const void* userData = nullptr);

    /// Returns the root element. Throws IncorrectXMLException for a text that is not well-formed, an unknown tag, an
    /// element that rejects its attributes and an IDREF without its ID. The log names the text as `documentName`.
    Element parseString(std::string_view text, std::string_view encoding, std::string_view documentName = "XML");

    /// Logs the tag names of the last tree at INFO level, the children of an element from the last to the first.
    void simpleDump() const;

    // What the parser's handler builds the tree with.

    /// The text that is being parsed, in UTF-8; empty between parses.
    std::string_view getDocument() const { return document_; }
    /// Where the parse stands, for the log: the name of the text and the line of the start tag that is being read.
    std::string_view getDocumentName() const { return documentName_ ? *documentName_ : std::string_view(); }
    std::size_t getLine() const { return line_; }
    void setLine(std::size_t line) { line_ = line; }
    /// Opens an element, which takes the tag name as written and the place of the current line. Throws
    /// IllegalStateException when the tag is unknown or its class makes no object.
    virtual Element pushNewObjectForTag(std::string_view tagName);
    bool hasTop() const { return !objectStack_.empty(); }
    /// The innermost open element; empty when there is none.
    Element topObject() const { return hasTop() ? objectStack_.back() : nullptr; }
    Element popTopObject();
    /// The first element of an id keeps it.
    void registerObjectForID(const VEmOString& id, const Element& element);
    void registerObjectForIDREF(const VEmOString& id, const Element& element);
    /// Resolves the references, which may point forward. Throws IncorrectXMLException for one without its ID.
    void postProcess();

protected:
    /// Each parse asks for a new handler and a new reader.
    virtual std::shared_ptr<xercesc::DefaultHandler> createDefaultHandler();
    virtual std::shared_ptr<xercesc::SAX2XMLReader> createSAX2Reader(xercesc::DefaultHandler& handler);

    /// Of the last parse; null when there is none.
    XMLConfigObject* getRootObject() const { return root_.get(); }

    /// Replaces the contents of `allocators` by the allocate function of every registered tag. Always true.
    virtual bool getTagnameToConfigNode(vemo::common::VemoHashmap<VEmOString, AllocateFunction>& allocators) const;

private:
    /// Keeps the parser library, which counts its users, initialised.
    struct ParserPlatform {
        ParserPlatform();
        ParserPlatform(const ParserPlatform& /*other*/) : ParserPlatform() {}
        ParserPlatform& operator=(const ParserPlatform&) = default;
        ~ParserPlatform();
    };

    struct Registration {
        AllocateFunction allocate;
        std::uint32_t tagId;
        const void* userData;
    };

    Element parseInputSource(const xercesc::InputSource& source);
    void read(const xercesc::InputSource& source);
    void endParse();

    ParserPlatform platform_;
    vemo::common::VemoHashmap<VEmOString, Registration> registrations_;
    Element root_;
    /// Of all parses, because a registration may have one of them as its user data.
    std::vector<Element> createdObjects_;

    // Empty between parses.
    VEmOString document_;
    std::shared_ptr<const VEmOString> documentName_;
    std::size_t line_ = 0;
    std::vector<Element> objectStack_;
    vemo::common::VemoHashmap<VEmOString, Element> idTable_;
    std::vector<std::pair<VEmOString, Element>> idrefs_;
};
