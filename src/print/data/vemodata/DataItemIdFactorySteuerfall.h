#pragma once

#include "print/data/AbstractDataItemIdFactory.h"

namespace vemo::data {
class VEmOSteuerFallBase;
}

/// The id factory for the data of a host tax case. It also makes the id of the whole set.
class DataItemIdFactorySteuerfall : public AbstractDataItemIdFactory {
public:
    /// False, with `id` unchanged, for a null tax case.
    bool createDataItemSetId(const vemo::data::VEmOSteuerFallBase* steuerfall,
                             BaseIntrusivePtr<DataItemSetId>& id) const;
};
