#pragma once

#include "print/data/DataId.h"

namespace vemo::data {
class VEmOSteuerFallBase;
}

/// The id of the data of one host tax case. It points at the case, which must outlive it.
class DataItemSetIdSteuerfall final : public DataItemSetId {
public:
    explicit DataItemSetIdSteuerfall(const vemo::data::VEmOSteuerFallBase* steuerfall) : steuerfall_(steuerfall) {}

    const vemo::data::VEmOSteuerFallBase* getSteuerfall() const { return steuerfall_; }

    /// Compares the identities of the two cases, which is not symmetric in the day of their periods.
    /// An id without a case is equal to itself alone.
    bool isEqual(const AbstractDataId* other) const override;
    VEmOString toString() const override;

private:
    const vemo::data::VEmOSteuerFallBase* steuerfall_;
};
