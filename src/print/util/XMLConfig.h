#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "print/util/XMLConfigObject.h"

/// The binder: turns an XML text into a tree of element objects. It knows no language of its own; its user registers
/// a class for every tag. An "ID" attribute, in any case, names its element, and an "IDREF" refers to one so named.
///
/// Nothing outside the text is read: no external DTD and no external entity.
class XMLConfig : public BaseObject {
public:
    using Element = std::shared_ptr<XMLConfigObject>;
    /// Makes the object for a tag; null when it cannot.
    using AllocateFunction = Element (*)(std::string_view tagName, const void* userData);

    /// Element trees are walked and destroyed recursively, so a document that nests deeper is refused.
    static constexpr std::size_t MAX_DEPTH = 512;

    /// The allocate function of an element class that is constructed from its tag name.
    template <class T>
    static Element allocate(std::string_view tagName, const void* /*userData*/) {
        return std::make_shared<T>(tagName);
    }

    XMLConfig();
    XMLConfig(const XMLConfig&) = delete;
    XMLConfig& operator=(const XMLConfig&) = delete;
    ~XMLConfig() override;

    /// Replaces an earlier registration of the tag. During a parse it holds for the start tags that follow.
    void registerClass(std::string_view tagName, AllocateFunction allocate, std::uint32_t tagId,
                       const void* userData = nullptr);

    /// Returns the root element. Throws IncorrectXMLException for a text that is not well-formed, an unknown tag, an
    /// element that rejects its attributes and an IDREF without its ID.
    Element parseString(std::string_view text, std::string_view encoding);

    /// Logs the tag names of the last tree at INFO level, the children of an element from the last to the first.
    void simpleDump() const;

private:
    friend class XMLConfigSAXHandler;

    struct Registration {
        AllocateFunction allocate;
        std::uint32_t tagId;
        const void* userData;
    };

    void parseInputSource(std::string_view document);
    void read(std::string_view document);
    void postProcess();
    void endParse();

    Element pushNewObjectForTag(std::string_view tagName);
    Element popTopObject();
    bool hasTop() const { return !objectStack_.empty(); }
    XMLConfigObject& topObject() const { return *objectStack_.back(); }
    void registerObjectForID(const VEmOString& id, const Element& element);
    void registerObjectForIDREF(const VEmOString& id, const Element& element);

    vemo::common::VemoHashmap<VEmOString, Registration> registrations_;
    Element root_;
    /// Of all parses, because a registration may have one of them as its user data.
    std::vector<Element> createdObjects_;

    // Empty between parses.
    std::vector<Element> objectStack_;
    vemo::common::VemoHashmap<VEmOString, Element> idTable_;
    std::vector<std::pair<VEmOString, Element>> idrefs_;
};
