#pragma once

#include "print/description/xml/XDBase.h"

/// Second base of the elements that can name, in "vorlageRef", the id of the "vorlage" that formats them.
class XDFormatable {
public:
    /// `owner` is the element that this is part of.
    explicit XDFormatable(XMLConfigObject& owner) : vorlageRef_(owner, "vorlageRef") {}
    virtual ~XDFormatable() = default;

    const VEmOString& getVorlageRef() const { return vorlageRef_.get(); }
    bool hasVorlageRef() const { return vorlageRef_.isSet(); }

private:
    StringAttribute vorlageRef_;
};

/// An element with "name" and "vorlageRef". To learn whether an element can be formatted, ask for XDFormatable.
class XDBaseFormatable : public XDBase, public XDFormatable {
public:
    explicit XDBaseFormatable(std::string_view tagName) : XDBase(tagName), XDFormatable(static_cast<XDBase&>(*this)) {}

    other_attributes_t otherAttributes() const override { return other_attributes_t::VARIABLES; }
};
