#include "print/data/vemodata/DataItemSetIdSteuerfall.h"

#include "host/ruduzaziz/VEmOSteuerFall.h"

bool DataItemSetIdSteuerfall::isEqual(const AbstractDataId* other) const {
    if (other == this) {
        return true;
    }
    const auto* otherId = dynamic_cast<const DataItemSetIdSteuerfall*>(other);
    return otherId && otherId->steuerfall_ && steuerfall_ &&
           otherId->steuerfall_->getSteuerFallId() == steuerfall_->getSteuerFallId();
}

VEmOString DataItemSetIdSteuerfall::toString() const {
    return steuerfall_ ? steuerfall_->getSteuerFallId().toString() : describe(nullptr);
}
