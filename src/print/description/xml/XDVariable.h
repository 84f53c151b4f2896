// The elements that declare variables. XDVariableInterpreter reads them.
#pragma once

#include "print/description/xml/XDFormatable.h"

class XDAbstractVariable : public XDBase {
public:
    using XDBase::XDBase;

    const VEmOString& getVarname() const { return varname_.get(); }
    bool hasVarname() const { return varname_.isSet(); }

private:
    StringAttribute varname_{*this, "varname"};
};

/// "variable": the value is an attribute.
class XDVariable : public XDAbstractVariable {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDVariable>;
    using XDAbstractVariable::XDAbstractVariable;

    const VEmOString& getVarstringwert() const { return varstringwert_.get(); }
    bool hasVarstringwert() const { return varstringwert_.isSet(); }
    bool getSubstitute() const { return substitute_.get(); }

private:
    StringAttribute varstringwert_{*this, "varstringwert"};
    BoolAttribute substitute_{*this, "substitute"};
};

/// Base of the declarations whose value is the text between their tags.
class XDAbstractTextVariable : public XDAbstractVariable {
public:
    using XDAbstractVariable::XDAbstractVariable;

    const VEmOString& getText() const { return text_.get(); }
    virtual bool hasText() const { return text_.isSet(); }

private:
    TextBody text_{*this};
};

/// "textvariable"
class XDTextvariable : public XDAbstractTextVariable {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDTextvariable>;
    using XDAbstractTextVariable::XDAbstractTextVariable;
};

/// "aufzaehlungsvariable"
class XDAufzaehlungsvariable : public XDAbstractTextVariable {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDAufzaehlungsvariable>;
    using XDAbstractTextVariable::XDAbstractTextVariable;
};

/// Printed content that is a variable of itself only, not of the element around it.
class XDContentVariable : public XDAbstractTextVariable {
public:
    using XDAbstractTextVariable::XDAbstractTextVariable;
};

/// "ueberschrift" and "text"
class XDUeberschrift : public XDContentVariable, public XDFormatable {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDUeberschrift>;
    explicit XDUeberschrift(std::string_view tagName)
        : XDContentVariable(tagName), XDFormatable(static_cast<XDBase&>(*this)) {}

    /// Whether it names a variable. The text may be empty all the same.
    bool hasText() const override { return !getVarname().empty(); }
};

/// "index": the variables for one value of an index.
class XDIndex : public XDBase {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDIndex>;
    using XDBase::XDBase;

    std::int32_t getWert() const { return wert_.get(); }
    bool hasWert() const { return wert_.isSet(); }

private:
    IntAttribute wert_{*this, "wert", -1};
};
