#pragma once

#include "print/data/AbstractDataItemSet.h"
#include "print/util/XMLConfigComponent.h"

/// The component from which the engine gets the data that it prints.
class AbstractDataItemSetFactory : public XMLConfigComponent {
public:
    /// The parameter that lists the id features as typed names: "property.feld.kennung,property.feld.mzi{I}".
    static constexpr std::string_view XML_ATTRIBUTE_DATA_ITEM_ID_FEATURES = "dataItemIdFeatures";

    void setParameters(const BaseIntrusivePtr<SimplyTypedMap>& parameters) override;

    /// False, with `set` unchanged, when the set cannot be made.
    virtual bool getDataItemSet(const BaseIntrusivePtr<DataItemSetId>& id,
                                BaseIntrusivePtr<AbstractDataItemSet>& set) = 0;

    /// Appends the listed features to those that the id factory has.
    virtual void setDataItemIdFeatures(std::string_view list);
    void setDataItemIdFeaturesSyntax(std::string_view listSeparator, std::string_view typeOpen,
                                     std::string_view typeClose);

    /// True when there is one.
    bool getIdFactory(BaseIntrusivePtr<AbstractDataItemIdFactory>& idFactory) const;

protected:
    virtual bool createDataItemIdFactory(BaseIntrusivePtr<AbstractDataItemIdFactory>& idFactory) = 0;

    /// Made by the constructor of the subclass.
    BaseIntrusivePtr<AbstractDataItemIdFactory> idFactory_;

private:
    VEmOString listSeparator_ = ",";
    VEmOString typeOpen_ = "{";
    VEmOString typeClose_ = "}";
};
