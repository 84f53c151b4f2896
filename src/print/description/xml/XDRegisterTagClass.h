#pragma once

#include "print/description/xml/XDTagId.h"
#include "print/util/XMLConfigObject.h"

/// "registrierklasse": adds a tag to the language for the rest of its document. The elements of that tag are created
/// by class name through the global ObjectFactory; this is how print elements reach a page description.
class XDRegisterTagClass : public XMLConfigObject {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDRegisterTagClass>;
    using XMLConfigObject::XMLConfigObject;

    /// Registers the tag if both "klassenname" and "elementname" are given. Throws IllegalStateException outside a
    /// parse.
    void setParameters(Parameters parameters) override;

    /// The id that the elements of the new tag carry.
    std::int32_t getRegisteredTagId() const { return registeredTagId_.get(); }
    bool hasRegisteredTagId() const { return registeredTagId_.isSet(); }

    /// The allocate function of the new tag; `userData` is the element that registered it.
    static std::shared_ptr<XMLConfigObject> allocateRegisteredInstance(std::string_view tagName, const void* userData);

private:
    StringAttribute klassenname_{*this, "klassenname"};
    StringAttribute elementname_{*this, "elementname"};
    IntAttribute registeredTagId_{*this, "__tagid", TAG_NONE};
};
