#pragma once

#include <utility>

#include "print/data/AbstractDataItem.h"
#include "print/data/AbstractDataItemIdFactory.h"

/// The data items of one tax case.
class AbstractDataItemSet : public BaseObject {
public:
    using ItemIterator = BasicIterator<BaseIntrusivePtr<AbstractDataItem>>;

    /// Throws UnsupportedOperationException: there is no set without an id factory.
    AbstractDataItemSet();
    explicit AbstractDataItemSet(BaseIntrusivePtr<AbstractDataItemIdFactory> idFactory)
        : idFactory_(std::move(idFactory)) {}

    /// A new walk over all items in the set's order. It gives a null item for a value of which none could be made.
    /// The walk may hold the set, which therefore must not be a local or a member.
    virtual BaseIntrusivePtr<ItemIterator> allDataItems() const = 0;

    /// False, with `item` unchanged, when the set has no such item.
    virtual bool getDataItem(const DataItemId& id, BaseIntrusivePtr<AbstractDataItem>& item) const = 0;

    virtual BaseIntrusivePtr<DataItemSetId> getId() const = 0;
    const BaseIntrusivePtr<AbstractDataItemIdFactory>& getIdFactory() const { return idFactory_; }

protected:
    /// Null when the properties lack an id feature.
    BaseIntrusivePtr<AbstractDataItem> createDataItem(AbstractDataItem::Properties properties) const;

private:
    BaseIntrusivePtr<AbstractDataItemIdFactory> idFactory_;
};
