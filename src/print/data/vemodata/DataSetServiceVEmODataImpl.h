#pragma once

#include "print/data/DataField.h"
#include "print/formatting/FormatStateService.h"
#include "print/util/ObjectFactory.h"

class AbstractDataItemSet;

namespace vemo::data {
class VEmOSteuerFallBase;
}

/// The service through which business logic reaches the tax case and its fields during a run.
class DataSetServiceVEmODataImpl : public FormatStateService {
public:
    static constexpr std::string_view SERVICE_NAME = "DataSetServiceVEmOData";

    static BaseIntrusivePtr<DataSetServiceVEmODataImpl> allocate(ObjectFactory* factory) {
        return factory->create<DataSetServiceVEmODataImpl>("DataSetServiceVEmODataImpl");
    }

    DataSetServiceVEmODataImpl() : FormatStateService(SERVICE_NAME) {}

    void setFormatEngineState(FormatEngineState* state) override { state_ = state; }

    /// Null, with the reason logged, when the run's data is not that of a tax case.
    const vemo::data::VEmOSteuerFallBase* getSteuerFall() const;

    /// The field that is being rendered. False, with `field` emptied, when there is none.
    bool getCurrentIteratorDataField(BaseIntrusivePtr<DataField>& field) const;

    /// The first value of a field. False, with `field` unchanged, when the case has none.
    bool getDataField(std::string_view feldkennung, BaseIntrusivePtr<DataField>& field) const;

private:
    BaseIntrusivePtr<AbstractDataItemSet> getDataItemSet() const;

    FormatEngineState* state_ = nullptr;
};

using AllocatorDataSetServiceVEmODataImpl = Allocator<DataSetServiceVEmODataImpl>;
