#pragma once

#include "print/data/AbstractDataItemSetFactory.h"
#include "print/data/vemodata/DataItemIdFactorySteuerfall.h"
#include "print/data/vemodata/DataItemSetIdSteuerfall.h"

/// What the factories share whose sets are identified by a tax case. An item's id is its Feldkennung until other id
/// features are configured.
class DataItemSetFactorySteuerfall : public AbstractDataItemSetFactory {
public:
    /// The list replaces all earlier features, the Feldkennung too. Sets that were already made keep theirs.
    void setDataItemIdFeatures(std::string_view list) override;

protected:
    DataItemSetFactorySteuerfall();

    bool createDataItemIdFactory(BaseIntrusivePtr<AbstractDataItemIdFactory>& idFactory) override;

    /// Empty, with the reason logged, unless `id` names a tax case.
    static BaseIntrusivePtr<DataItemSetIdSteuerfall> asSteuerfallId(const BaseIntrusivePtr<DataItemSetId>& id);
    /// Empty, with the reason logged, when the id factory is of another kind.
    BaseIntrusivePtr<DataItemIdFactorySteuerfall> getSteuerfallIdFactory() const;
};
