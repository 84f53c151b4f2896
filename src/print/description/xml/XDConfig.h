// The root of a page description, and the sections that tell the engine what to run.
#pragma once

#include "print/description/xml/XDBase.h"

/// "redaverar": the root.
class XDConfig : public XMLConfigObject {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDConfig>;
    using XMLConfigObject::XMLConfigObject;
};

/// "fixierungen": what is evaluated and printed before the fields of the tax case.
class XDFixierung : public XMLConfigObject {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDFixierung>;
    using XMLConfigObject::XMLConfigObject;
};

/// "dateniterator": the walk over the fields, with its "beobachter".
class XDDatenIterator : public XDBase {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDDatenIterator>;
    using XDBase::XDBase;
};

/// "beobachter": an attendant of the walk.
class XDBeobachter : public XDBase {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDBeobachter>;
    using XDBase::XDBase;

    const VEmOString& getKlasse() const { return klasse_.get(); }
    bool hasKlasse() const { return klasse_.isSet(); }

private:
    StringAttribute klasse_{*this, "klasse"};
};
