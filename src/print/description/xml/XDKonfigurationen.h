// The elements that choose the components of the engine. XMLConfigComponentReader reads them.
#pragma once

#include "print/description/xml/XDBase.h"

/// "konfigurationen"
class XDKonfigurationen : public XMLConfigObject {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDKonfigurationen>;
    using XMLConfigObject::XMLConfigObject;
};

/// "konfiguration": the components for one output type and one client.
class XDKonfiguration : public XDBase {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDKonfiguration>;
    using XDBase::XDBase;

    const VEmOString& getTyp() const { return typ_.get(); }
    bool hasTyp() const { return typ_.isSet(); }
    /// One client, in spite of the name: the text is no list.
    const VEmOString& getKlienten() const { return klienten_.get(); }
    bool hasKlienten() const { return klienten_.isSet(); }

private:
    StringAttribute typ_{*this, "typ"};
    StringAttribute klienten_{*this, "klienten"};
};

/// "komponente": its attributes and the variables below it are the component's parameters.
class XDKomponente : public XDBase {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDKomponente>;
    using XDBase::XDBase;

    const VEmOString& getKlassenname() const { return klassenname_.get(); }
    bool hasKlassenname() const { return klassenname_.isSet(); }

private:
    StringAttribute klassenname_{*this, "klassenname"};
};
