#pragma once

#include <memory>

#include "print/data/AbstractDataItemSet.h"
#include "print/data/FeldProperties.h"
#include "print/data/vemodata/DataItemIdFactorySteuerfall.h"
#include "print/data/vemodata/DataItemSetIdSteuerfall.h"

class FeldSchluessel;
class SteuerFallFeldWerteIterator;
class VEmOUfaVzDatenService;

/// The field values of a host tax case as data items. An item is made anew whenever it is asked for.
class DataItemSetVEmOData final : public AbstractDataItemSet, public FeldProperties {
public:
    /// The id has a tax case, and the data service is not null.
    DataItemSetVEmOData(BaseIntrusivePtr<DataItemSetIdSteuerfall> id,
                        BaseIntrusivePtr<DataItemIdFactorySteuerfall> idFactory,
                        std::shared_ptr<VEmOUfaVzDatenService> dataService);

    /// An exception of the host while an item is made is logged and gives a null item; any other reaches the caller.
    BaseIntrusivePtr<ItemIterator> allDataItems() const override;

    /// Where the id does not say otherwise, this is the value on the first form, with MZI 1 and no Untersachbereich.
    bool getDataItem(const DataItemId& id, BaseIntrusivePtr<AbstractDataItem>& item) const override;

    BaseIntrusivePtr<DataItemSetId> getId() const override { return id_; }

private:
    struct Walk;
    using Iteration = BasicIteratorImplementation<BaseIntrusivePtr<AbstractDataItem>, Walk, const DataItemSetVEmOData>;
    friend Iteration;

    bool hasNextInIteration(Walk& walk) const;
    BaseIntrusivePtr<AbstractDataItem> getNextOfIteration(Walk& walk) const;

    /// Null when no item can be made.
    BaseIntrusivePtr<AbstractDataItem> createDataItemMapEntry(const SteuerFallFeldWerteIterator& values) const;
    BaseIntrusivePtr<AbstractDataItem> createDataItemMapEntry(std::string_view feldkennung, std::uint32_t lfdNrVordruck,
                                                              std::uint32_t mzi, std::uint32_t untersachbereich) const;
    BaseIntrusivePtr<AbstractDataItem> createDataItemMapEntry(const FeldSchluessel& key, std::string_view wert) const;
    BaseIntrusivePtr<AbstractDataItem> createDataItemMapEntry(AbstractDataItem::Properties properties) const;
    void parseMetaInfo(const FeldSchluessel& key, vemo::common::VemoTypedMap& properties) const;

    const vemo::data::VEmOSteuerFallBase& steuerfall() const { return *id_->getSteuerfall(); }

    BaseIntrusivePtr<DataItemSetIdSteuerfall> id_;
    std::shared_ptr<VEmOUfaVzDatenService> dataService_;
};
