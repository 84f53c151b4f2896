// The object that an XML element becomes. An element class declares each attribute that it reads as a member:
//
//     StringAttribute text_{*this, "text"};
//     IntAttribute breite_{*this, "breite", 100};    // 100 unless it is given
//
// and reads it with text_.get() and text_.isSet().
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "print/util/BaseObject.h"
#include "print/util/Log.h"
#include "print/util/VemoHashmap.h"

class XMLConfig;

/// One element with its attributes, text and children. The binder (XMLConfig) fills it; afterwards it is only read.
/// Elements are owned through std::shared_ptr, never through BaseIntrusivePtr. They cannot be copied, because their
/// declarations point at their own members.
class XMLConfigObject : public BaseObject {
public:
    using Parameters = vemo::common::VemoHashmap<VEmOString, VEmOString>;
    using Elements = std::vector<std::shared_ptr<const XMLConfigObject>>;
    /// Makes the object for a tag; null when it cannot.
    using AllocateFunction = std::shared_ptr<XMLConfigObject> (*)(std::string_view tagName, const void* userData);

    /// What the attributes that an element does not declare are to it, and what a page-description author is told of
    /// them: free ones (a condition's parameters) are never questioned; variables are, when one is a single edit from
    /// a declared name (a misspelt "vorlageRef"); an element without variables warns of each.
    enum class other_attributes_t : std::uint8_t { FREE, VARIABLES, NONE };

    /// The type of the member that receives an attribute: VEmOString, std::int32_t, bool or double.
    enum parameter_type_t : std::int32_t {
        PARAMETER_STRING = 1,
        PARAMETER_INT = 2,
        PARAMETER_BOOL = 3,
        PARAMETER_DOUBLE = 4,
    };

    /// What an element class that is constructed from its tag name offers as its `allocate`.
    template <class T>
    static std::shared_ptr<XMLConfigObject> allocateElement(std::string_view tagName, const void* /*userData*/) {
        return std::make_shared<T>(tagName);
    }

    explicit XMLConfigObject(std::string_view tagName);
    XMLConfigObject(const XMLConfigObject&) = delete;
    XMLConfigObject& operator=(const XMLConfigObject&) = delete;
    ~XMLConfigObject() override;

    const VEmOString& getTagname() const { return tagName_; }
    std::uint32_t getTagId() const { return tagId_; }
    /// The ID attribute; empty when there is none.
    const VEmOString& getId() const { return id_; }
    /// Where the start tag ends, for the log: "Zeile 12 von Seitenbeschreibung 2010_EUER"; empty for an element that no
    /// parse made.
    VEmOString getPlace() const;
    /// getPlace() and ": ", to begin a line of the log with; empty when there is no place.
    VEmOString getPlacePrefix() const;

    virtual other_attributes_t otherAttributes() const { return other_attributes_t::FREE; }
    /// Warns of the attributes that otherAttributes() questions, naming each, the element and its place.
    void warnOfUndeclaredAttributes() const;

    /// All attributes as written, declared or not, except ID and IDREF.
    const Parameters& getParameters() const { return parameters_; }

    // The declared attributes are read through these four.
    virtual VEmOString getParameterAsString(std::string_view name, std::string_view defaultValue = {}) const;
    /// A text that is no number is 0, or the number that it begins with; numbers saturate. Filling a declared attribute
    /// so warns, naming the line.
    virtual std::int32_t getParameterAsInt(std::string_view name, std::int32_t defaultValue) const;
    virtual double getParameterAsDouble(std::string_view name, double defaultValue) const;
    virtual bool getParameterAsBool(std::string_view name, bool& found) const;

    /// In document order, like all selections of children.
    const Elements& getChildren() const { return children_; }

    /// The children that are a T.
    template <class T>
    std::vector<const T*> getChildrenPtr() const {
        return selectChildren<T>([](const XMLConfigObject&) { return true; });
    }

    /// The children that have one of the tag names and are a T.
    template <class T>
    std::vector<const T*> getChildrenByTagname(std::span<const std::string_view> tagNames) const {
        PRINT_TRACE("XMLConfigObject::getChildrenByTagname");
        return selectChildren<T>([&](const XMLConfigObject& child) { return child.hasTagnameOf(tagNames); });
    }
    template <class T>
    std::vector<const T*> getChildrenByTagname(std::initializer_list<std::string_view> tagNames) const {
        return getChildrenByTagname<T>(std::span(tagNames));
    }
    template <class T>
    std::vector<const T*> getChildrenByTagname(std::string_view tagName) const {
        return getChildrenByTagname<T>(std::span(&tagName, 1));
    }

    /// Null when no child has the tag name and is a T.
    template <class T>
    const T* getFirstChildByTagname(std::string_view tagName) const {
        const auto children = getChildrenByTagname<T>(tagName);
        return children.empty() ? nullptr : children.front();
    }

    /// The elements that the IDREF attribute names. A reference does not keep its element alive; the tree does.
    Elements getReferences() const;

    /// Declares an attribute; `target`, which is of `type`, and `isSet` are members of this element. Prefer the
    /// Attribute classes below, which cannot get the type wrong. A name that is declared twice fills both targets.
    void addAttributeParameter(std::string_view name, parameter_type_t type, void* target, bool* isSet = nullptr);
    /// Names the members that receive the element's text. Without them the text is dropped.
    void addTextBody(VEmOString* target, bool* isSet = nullptr);

    /// Stores the attributes and fills the declared ones. One that is absent or counts as not given (an empty text,
    /// the largest int, the largest double) leaves its target as it is and clears its flag.
    virtual void setParameters(Parameters parameters);
    /// Fills one target from the stored attributes, by the same rules. Throws IllegalStateException for an unknown
    /// type.
    void parseParameter(std::string_view name, parameter_type_t type, void* target, bool* isSet) const;
    /// parseParameter for attributes that are listed instead of declared. Each array has `count` entries.
    void parseParameterMap(int count, const VEmOString* names, const parameter_type_t* types, void* const* targets,
                           bool* const* isSet) const;

    void setTagname(std::string_view tagName) { tagName_ = tagName; }
    void setPlace(std::shared_ptr<const VEmOString> document, std::size_t line) {
        document_ = std::move(document);
        line_ = line;
    }
    void setTagId(std::uint32_t tagId) { tagId_ = tagId; }
    void setId(std::string_view id) { id_ = id; }
    void setText(std::string_view text);
    void addChild(std::shared_ptr<const XMLConfigObject> child);
    void addReference(const std::shared_ptr<const XMLConfigObject>& element);

    using BaseObject::dump;
    /// Writes the tag name and attributes of `element`, as a rule this one, then the references and the tree below this
    /// element, indented by `depth` tabs.
    void dump(std::ostream& os, const XMLConfigObject* element, int depth) const;
    /// Writes the declared attributes with their values.
    void dumpAttributeMap(std::ostream& os) const;

protected:
    /// The binder that is reading this element's document; null once the parse has ended.
    XMLConfig* getXMLConfigInstance() const { return binder_; }
    void setXMLConfigInstance(XMLConfig* binder) { binder_ = binder; }

private:
    friend class XMLConfig;

    struct Declaration {
        VEmOString name;
        parameter_type_t type;
        void* target;
        bool* isSet;
    };

    void parseInternalParameterMap() const;
    void warnIfNoNumber(std::string_view name, parameter_type_t type, const void* target) const;
    const VEmOString* findParameter(std::string_view name) const;
    bool hasTagnameOf(std::span<const std::string_view> tagNames) const;

    template <class T, class Predicate>
    std::vector<const T*> selectChildren(Predicate isWanted) const {
        std::vector<const T*> selected;
        for (const auto& child : children_) {
            if (const T* typed = isWanted(*child) ? dynamic_cast<const T*>(child.get()) : nullptr) {
                selected.push_back(typed);
            }
        }
        return selected;
    }

    VEmOString tagName_;
    std::uint32_t tagId_ = 0;
    VEmOString id_;
    Parameters parameters_;
    Elements children_;
    std::vector<std::weak_ptr<const XMLConfigObject>> references_;
    std::vector<Declaration> declarations_;
    VEmOString* textTarget_ = nullptr;
    bool* textIsSet_ = nullptr;
    XMLConfig* binder_ = nullptr;
    std::shared_ptr<const VEmOString> document_;  // the name of the text that it stands in, shared by its elements
    std::size_t line_ = 0;
};

/// A value that the document may give to an element, and whether it did.
template <class T>
class ElementValue {
public:
    ElementValue(const ElementValue&) = delete;
    ElementValue& operator=(const ElementValue&) = delete;

    /// The initial value when the document gave none.
    const T& get() const { return value_; }
    bool isSet() const { return isSet_; }

protected:
    explicit ElementValue(T initial) : value_(std::move(initial)) {}

    T value_;
    bool isSet_ = false;
};

/// A declared attribute, as a member of its element.
template <class T, XMLConfigObject::parameter_type_t type>
class Attribute : public ElementValue<T> {
public:
    Attribute(XMLConfigObject& owner, std::string_view name, T initial = {}) : ElementValue<T>(std::move(initial)) {
        owner.addAttributeParameter(name, type, &this->value_, &this->isSet_);
    }
};

using StringAttribute = Attribute<VEmOString, XMLConfigObject::PARAMETER_STRING>;
using IntAttribute = Attribute<std::int32_t, XMLConfigObject::PARAMETER_INT>;
using BoolAttribute = Attribute<bool, XMLConfigObject::PARAMETER_BOOL>;
using DoubleAttribute = Attribute<double, XMLConfigObject::PARAMETER_DOUBLE>;

/// The text between the tags, as a member of its element.
class TextBody : public ElementValue<VEmOString> {
public:
    explicit TextBody(XMLConfigObject& owner) : ElementValue({}) { owner.addTextBody(&value_, &isSet_); }
};
