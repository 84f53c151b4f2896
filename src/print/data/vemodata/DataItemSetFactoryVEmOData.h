#pragma once

#include "print/data/vemodata/DataItemSetFactorySteuerfall.h"
#include "print/util/ObjectFactory.h"

/// The default data source: the field values of the host's tax case, with the meta information of its data service.
class DataItemSetFactoryVEmOData : public DataItemSetFactorySteuerfall {
public:
    static BaseIntrusivePtr<DataItemSetFactoryVEmOData> allocate(ObjectFactory* factory) {
        return factory->create<DataItemSetFactoryVEmOData>("DataItemSetFactoryVEmOData");
    }

    bool getDataItemSet(const BaseIntrusivePtr<DataItemSetId>& id, BaseIntrusivePtr<AbstractDataItemSet>& set) override;
};

using AllocatorDataItemSetFactoryVEmOData = Allocator<DataItemSetFactoryVEmOData>;
