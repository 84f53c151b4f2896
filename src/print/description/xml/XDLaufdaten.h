// The elements that lay out the fields of the tax case. The template tree is built from them, by their tag ids.
#pragma once

#include <vector>

#include "print/description/xml/XDBasePlaceable.h"
#include "print/description/xml/XDFormatable.h"
#include "print/util/PrintUtil.h"

/// "laufdaten": the root of the layout.
class XDLaufdaten : public XDBase {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDLaufdaten>;
    using XDBase::XDBase;
};

/// "laufdatenbereich"
class XDLaufdatenBereich : public XDBase, public XDBasePlaceable {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDLaufdatenBereich>;
    explicit XDLaufdatenBereich(std::string_view tagName)
        : XDBase(tagName), XDBasePlaceable(static_cast<XDBase&>(*this)) {}
};

/// "block"
class XDBlock : public XDBaseFormatable {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDBlock>;
    using XDBaseFormatable::XDBaseFormatable;
};

/// "vorlagentrigger"
class XDVorlagenTrigger : public XDBlock {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDVorlagenTrigger>;
    using XDBlock::XDBlock;
};

/// "mehrspaltenbereich"
class XDMehrspaltenbereich : public XDBaseFormatable {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDMehrspaltenbereich>;
    using XDBaseFormatable::XDBaseFormatable;
};

/// "mehrfachangabe"
class XDMehrfachangabe : public XDBaseFormatable {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDMehrfachangabe>;
    using XDBaseFormatable::XDBaseFormatable;
};

/// "statischerblock" and "ueberschriftenfolge"
class XDStatischerBlock : public XDBaseFormatable {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDStatischerBlock>;
    using XDBaseFormatable::XDBaseFormatable;
};

/// "aufzaehlung"
class XDAufzaehlung : public XDBaseFormatable {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDAufzaehlung>;
    using XDBaseFormatable::XDBaseFormatable;
};

/// "statischerinhalt" and "statischerinhaltmzi"
class XDStatischerInhalt : public XDBaseFormatable {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDStatischerInhalt>;
    using XDBaseFormatable::XDBaseFormatable;
};

/// "angabe"
class XDAngabe : public XDBaseFormatable {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDAngabe>;
    using XDBaseFormatable::XDBaseFormatable;
};

/// "feld"
class XDFeld : public XDBaseFormatable {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDFeld>;
    using XDBaseFormatable::XDBaseFormatable;
};

/// "feldmenge": several fields that are treated alike.
class XDFeldmenge : public XDFeld {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDFeldmenge>;
    using XDFeld::XDFeld;

    /// "ids", split at its commas and not trimmed.
    const std::vector<VEmOString>& getIds() const { return idList_; }

    void setParameters(Parameters parameters) override {
        XDFeld::setParameters(std::move(parameters));
        idList_.clear();
        PrintUtil_splitString(ids_.get(), ",", idList_);
    }

private:
    StringAttribute ids_{*this, "ids"};
    std::vector<VEmOString> idList_;
};
