#pragma once

#include "host/vemoutil/VEmOString.h"
#include "print/druck/DruckContainer.h"

/// An entry of the outline that leads to a top-level element of its document.
class DruckLesezeichen {
public:
    DruckLesezeichen(std::string_view name, const DruckElement* element, const DruckLesezeichen* parent)
        : name_(name), element_(element), parent_(parent) {}

    const VEmOString& getName() const { return name_; }
    const DruckElement* getDruckElement() const { return element_; }
    /// Null at the top level.
    const DruckLesezeichen* getParent() const { return parent_; }

private:
    VEmOString name_;
    const DruckElement* element_;
    const DruckLesezeichen* parent_;
};

/// A flow of elements that begins on a new page and has its own margins and page numbers.
class DruckDokument : public DruckContainer {
public:
    /// Percentages refer to the width or the height of the page.
    struct Rand {
        DruckPosition links;
        DruckPosition rechts;
        DruckPosition oben;
        DruckPosition unten;
    };

    /// The name is the title of the document in the outline.
    explicit DruckDokument(std::string_view name) : name_(name) {}

    const VEmOString& getName() const { return name_; }

    bool isFluss() const override { return true; }

    /// Takes an empty handler too; the layout reports it.
    bool add(ZeigerHandler<DruckElement> element) override;
    using DruckContainer::add;

    /// The getters by index answer null when there is no such index.
    std::int32_t getDruckElementAnzahl() const { return getAnzahl(); }
    DruckElement* getDruckElement(std::int32_t index) const { return getElement(index).get(); }
    ZeigerHandler<DruckElement> getDruckElementIZ(std::int32_t index) const { return getElement(index); }

    void setRand(DruckPosition links, DruckPosition rechts, DruckPosition oben, DruckPosition unten);
    /// `gespiegelt` exchanges the left and the right margin.
    Rand getRand(bool gespiegelt = false) const;

    /// Null, with nothing added, without a name or an element. The document owns the bookmark.
    const DruckLesezeichen* addLesezeichen(const char* name, const DruckElement* element);
    const DruckLesezeichen* addLesezeichen(const DruckLesezeichen* parent, const char* name,
                                           const DruckElement* element);

    std::int32_t getLesezeichenAnzahl() const { return static_cast<std::int32_t>(lesezeichen_.size()); }
    const DruckLesezeichen* getLesezeichen(std::int32_t index) const { return getLesezeichenIZ(index).get(); }
    ZeigerHandler<DruckLesezeichen> getLesezeichenIZ(std::int32_t index) const { return zeigerAt(lesezeichen_, index); }

private:
    VEmOString name_;
    ZeigerListe<DruckLesezeichen> lesezeichen_;
    Rand rand_;
};
