// The format templates, and the conditions that choose among them. The format finder reads them.
#pragma once

#include <memory>

#include "print/description/xml/XDBase.h"

/// "formatvorlagen"
class XDFormatVorlagen : public XMLConfigObject {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDFormatVorlagen>;
    using XMLConfigObject::XMLConfigObject;

    const VEmOString& getTyp() const { return typ_.get(); }
    bool hasTyp() const { return typ_.isSet(); }

private:
    StringAttribute typ_{*this, "typ"};
};

/// "vorlage": a format template. The output channel interprets its attributes and children.
class XDVorlage : public XMLConfigObject {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDVorlage>;
    using XMLConfigObject::XMLConfigObject;

    /// A template that shares the attributes and children of `format`, under the id `id`.
    static std::unique_ptr<XDVorlage> copyAs(const XDVorlage& format, std::string_view id) {
        auto copy = std::make_unique<XDVorlage>(format.getTagname());
        copy->setTagId(format.getTagId());
        copy->setId(id);
        copy->setParameters(format.getParameters());
        for (const auto& child : format.getChildren()) {
            copy->addChild(child);
        }
        return copy;
    }
};

/// "bedingtevorlage": a template that stands for one of its "alternativen".
class XDBedingteVorlage : public XDVorlage {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDBedingteVorlage>;
    using XDVorlage::XDVorlage;
};

/// "alternativen"
class XDAlternativen : public XDBase {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDAlternativen>;
    using XDBase::XDBase;
};

/// "alternative"
class XDAlternative : public XDBase {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDAlternative>;
    using XDBase::XDBase;
};

/// "bedingung": its attributes are the parameters of the condition.
class XDBedingung : public XDBase {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDBedingung>;
    using XDBase::XDBase;

    /// The class name of the condition.
    const VEmOString& getAuswerten() const { return auswerten_.get(); }
    bool hasAuswerten() const { return auswerten_.isSet(); }

private:
    StringAttribute auswerten_{*this, "auswerten"};
};
