/*
 * Parses an XML text and lets the handler build a tree of registered element objects through the
 * push, pop and register methods. parseString() prepares the document, read() runs the parser and
 * turns its failures into IncorrectXMLException, and postProcess() then connects the references.
 * endParse() clears the working state after success and failure alike, while root_ and
 * createdObjects_ outlive the parse.
 */
#include "print/util/XMLConfig.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include "host/vemoxml/XmlUtils.h"
#include "print/util/PrintException.h"
#include "print/util/PrintXMLUtil.h"
#include "print/util/XMLConfigSAXHandler.h"

namespace {

[[noreturn]] void failWithParserMessage(const XMLCh* message, std::string_view place) {
    PRINT_FATAL("%s: %s", place, PrintXMLUtil::XercesCHToInternalString(message));
    PRINT_THROW(IncorrectXMLException, "Ausnahmefehler beim Parsen der XML! %s: %s", place,
                PrintXMLUtil::XercesCHToInternalString(message));
}

/// Otherwise the parser assumes that an entity it does not know is declared in the DTD that it has not read, and drops
/// the reference without a word. The document begins with an XML declaration.
void declareStandalone(VEmOString& document) {
    // The standalone entry has to be the last in the declaration, whose end is the first "?>" of
    // the document.
    document.insert(document.find("?>"), R"( standalone="yes")");
}

// Indents by one tab for each level, starting with none at the root.
void logTree(const XMLConfigObject& element, std::size_t depth) {
    PRINT_INFO("%s%s", VEmOString(depth, '\t'), element.getTagname());
    for (auto child = element.getChildren().rbegin(); child != element.getChildren().rend(); ++child) {
        logTree(**child, depth + 1);
    }
}

}  // namespace

VEmOString placeOfParseError(const xercesc::SAXParseException& e, std::string_view documentName) {
    return vemo::util::formatString("Zeile %u, Spalte %u von %s", static_cast<std::size_t>(e.getLineNumber()),
                                    static_cast<std::size_t>(e.getColumnNumber()), documentName);
}

// The binder holds this as its first member, so the library is initialised before the other
// members exist and terminated after they are gone.
XMLConfig::ParserPlatform::ParserPlatform() {
    xercesc::XMLPlatformUtils::Initialize();
}

XMLConfig::ParserPlatform::~ParserPlatform() {
    xercesc::XMLPlatformUtils::Terminate();
}

void XMLConfig::registerClass(std::string_view tagName, AllocateFunction allocate, std::uint32_t tagId,
                              const void* userData) {
    registrations_[VEmOString(tagName)] = {allocate, tagId, userData};
}

bool XMLConfig::getTagnameToConfigNode(vemo::common::VemoHashmap<VEmOString, AllocateFunction>& allocators) const {
    allocators.clear();
    for (const auto& [tagName, registration] : registrations_) {
        allocators.emplace(tagName, registration.allocate);
    }
    return true;
}

XMLConfig::Element XMLConfig::parseString(std::string_view text, std::string_view encoding,
                                          std::string_view documentName) {
    PRINT_TRACE("XMLConfig::parse");
    // A new shared string for each parse: the elements are given it as their place, while
    // endParse() drops only the binder's own pointer.
    documentName_ = std::make_shared<const VEmOString>(documentName);
    document_ = XmlUtils::convertXmlEncoding("UTF-8", text, encoding);
    declareStandalone(document_);
    // The input source refers to the bytes of document_ without owning them, so the text must have
    // its final form here and stay unchanged until the parse ends.
    return parseInputSource(xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(document_.data()),
                                                       document_.size(), "xmlconfigSample"));
}

XMLConfig::Element XMLConfig::parseInputSource(const xercesc::InputSource& source) {
    PRINT_TRACE("XMLConfig::parseInputSource");
    // pushNewObjectForTag() takes the first element for the root only while there is none.
    root_.reset();
    try {
        read(source);
        // Inside the try block, so that an unresolved reference also ends in endParse() and no
        // element keeps its pointer to the binder.
        postProcess();
    } catch (...) {
        endParse();
        throw;
    }
    endParse();
    return root_;
}

std::shared_ptr<xercesc::DefaultHandler> XMLConfig::createDefaultHandler() {
    return std::make_shared<XMLConfigSAXHandler>(*this);
}

std::shared_ptr<xercesc::SAX2XMLReader> XMLConfig::createSAX2Reader(xercesc::DefaultHandler& handler) {
    PRINT_TRACE("XMLConfig::createSAX2Reader");
    using xercesc::XMLUni;
    std::shared_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
    reader->setFeature(XMLUni::fgSAX2CoreValidation, false);
    reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, false);
    // Takes effect only because validation is off; a validating parser would load the external DTD
    // all the same.
    reader->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    reader->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    // The reader keeps plain pointers to the handler and does not own it, so the handler has to
    // live until parse() returns.
    reader->setContentHandler(&handler);
    reader->setErrorHandler(&handler);
    reader->setDeclarationHandler(&handler);
    return reader;
}

void XMLConfig::read(const xercesc::InputSource& source) {
    // What the handler throws stands at the start tag that it was reading.
    const auto place = [this] { return vemo::util::formatString("Zeile %u von %s", line_, getDocumentName()); };
    try {
        const auto handler = createDefaultHandler();
        createSAX2Reader(*handler)->parse(source);
    } catch (const xercesc::XMLException& e) {
        failWithParserMessage(e.getMessage(), place());
    } catch (const xercesc::SAXParseException& e) {
        // This exception carries its own line and column, which are more exact than the line of
        // the last start tag.
        failWithParserMessage(e.getMessage(), placeOfParseError(e, getDocumentName()));
    } catch (const std::exception& e) {
        // Also turns what a callback throws, such as the IllegalStateException for an unknown tag,
        // into an IncorrectXMLException.
        PRINT_FATAL("%s: %s", place(), e.what());
        PRINT_THROW_NESTED(IncorrectXMLException, e, "Ausnahmefehler beim Parsen der XML! %s", place());
    } catch (...) {
        PRINT_FATAL("%s: Unexpected Exception", place());
        PRINT_THROW(IncorrectXMLException, "Unbekannter Ausnahmefehler beim Parsen der XML! %s", place());
    }
}

void XMLConfig::postProcess() {
    PRINT_TRACE("postProcess");
    // Runs after the whole text has been read, so an IDREF may stand before its ID. References are
    // added in the order in which they were registered.
    for (const auto& [id, element] : idrefs_) {
        const auto target = idTable_.find(id);
        if (target == idTable_.end()) {
            PRINT_THROW(IncorrectXMLException, "XML fragment contains IDREFs with no related IDs");
        }
        element->addReference(target->second);
    }
    idTable_.clear();
    idrefs_.clear();
}

void XMLConfig::endParse() {
    // Covers the elements of earlier parses too, since createdObjects_ is not emptied.
    for (const Element& element : createdObjects_) {
        element->setXMLConfigInstance(nullptr);
    }
    document_.clear();
    documentName_.reset();
    line_ = 0;
    objectStack_.clear();
    idTable_.clear();
    idrefs_.clear();
}

XMLConfig::Element XMLConfig::pushNewObjectForTag(std::string_view tagName) {
    PRINT_TRACE("XMLConfig::pushNewObjectFor");
    PRINT_DEBUG("Intepreting tag: %s", tagName);
    // The stack holds the open ancestors: with 512 of them open, the next start tag is refused.
    if (objectStack_.size() >= MAX_DEPTH) {
        PRINT_THROW(IncorrectXMLException, "Elements are nested more than %u levels deep at tag: %s", MAX_DEPTH,
                    tagName);
    }
    // Stays zeroed when the tag is unknown, so the test below catches both a missing registration
    // and one with a null function.
    Registration registration{};
    vemo::common::lookup(registrations_, tagName, registration);
    if (!registration.allocate) {
        PRINT_FATAL_THROW(IllegalStateException, "Unable to find Objekt for tag: %s", tagName);
    }
    Element element = registration.allocate(tagName, registration.userData);
    if (!element) {
        PRINT_FATAL_THROW(IllegalStateException, "Allocation of object failed for tag name: %s", tagName);
    }
    element->setTagname(tagName);
    element->setTagId(registration.tagId);
    element->setPlace(documentName_, line_);
    element->setXMLConfigInstance(this);
    // Keeps the element alive after popTopObject() has taken it off the stack.
    createdObjects_.push_back(element);
    objectStack_.push_back(element);
    if (!root_) {
        root_ = element;
    }
    return element;
}

// Returns an empty pointer, and leaves the stack alone, when no element is open.
XMLConfig::Element XMLConfig::popTopObject() {
    PRINT_TRACE("popTopObject");
    Element top = topObject();
    if (top) {
        objectStack_.pop_back();
    }
    return top;
}

void XMLConfig::registerObjectForID(const VEmOString& id, const Element& element) {
    PRINT_TRACE("XMLConfig::registerID");
    // emplace() does not overwrite, so a repeated id is only logged and references go to its first
    // element.
    if (!idTable_.emplace(id, element).second) {
        PRINT_DEBUG("Tried to register an object for an id=%s but this id is already in use", id);
        PRINT_TRACE_OMIT_END();
    }
}

void XMLConfig::registerObjectForIDREF(const VEmOString& id, const Element& element) {
    PRINT_TRACE("registerObjectForIDREF");
    // Kept as a list, because one id may be referred to many times; the ids are looked up in
    // postProcess().
    idrefs_.emplace_back(id, element);
}

void XMLConfig::simpleDump() const {
    PRINT_TRACE("XMLConfig::simpleDump");
    if (const XMLConfigObject* root = getRootObject()) {
        logTree(*root, 0);
    }
}
