#pragma once

#include "print/druck/DruckElement.h"
#include "print/druck/ZeigerListe.h"

/// Whatever takes print elements: a document, a row, a column or a box. They are drawn in the order of adding.
class DruckContainer {
public:
    virtual ~DruckContainer() = default;

    /// Whether the flow places what is added, one element below the other and from page to page. That is so in a
    /// document; in a row, column or box an element stands where its container puts it.
    virtual bool isFluss() const { return false; }

    /// Makes an element and appends it: `zeile.emplace<DruckText>(posInfo, ...).setBreite(...)`.
    template <class Element, class... Args>
    Element& emplace(Args&&... args) {
        auto handler = makeZeiger<Element>(std::forward<Args>(args)...);
        Element& element = *handler;
        elemente_.emplace_back(std::move(handler));
        return element;
    }

    /// False, with nothing added, for an empty handler.
    virtual bool add(ZeigerHandler<DruckElement> element);

    /// Without `takeOwnership` the caller keeps the element alive for as long as the container.
    bool add(DruckElement* element, bool takeOwnership) {
        return add(ZeigerHandler<DruckElement>(element, takeOwnership));
    }

    const ZeigerListe<DruckElement>& getElemente() const { return elemente_; }
    std::int32_t getAnzahl() const { return static_cast<std::int32_t>(elemente_.size()); }
    /// Empty when there is no such index.
    ZeigerHandler<DruckElement> getElement(std::int32_t index) const { return zeigerAt(elemente_, index); }

protected:
    DruckContainer() = default;

    ZeigerListe<DruckElement> elemente_;
};

/// A mere list of elements. It has no layout, so a document that holds one reports it and prints the rest.
class DruckBlock : public DruckElement, public DruckContainer {
public:
    using DruckElement::DruckElement;
};
