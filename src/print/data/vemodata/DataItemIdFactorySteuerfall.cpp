#include "print/data/vemodata/DataItemIdFactorySteuerfall.h"

#include "print/data/vemodata/DataItemSetIdSteuerfall.h"
#include "print/util/Log.h"

bool DataItemIdFactorySteuerfall::createDataItemSetId(const vemo::data::VEmOSteuerFallBase* steuerfall,
                                                      BaseIntrusivePtr<DataItemSetId>& id) const {
    PRINT_TRACE("DataItemIdFactorySteuerfall::createDataItemSetId");
    if (!steuerfall) {
        PRINT_ERROR("NULL-Pointer als Steuerfallobjekt gegeben - ID kann nicht erstellt werden.");
        PRINT_TRACE_OMIT_END();
        return false;
    }
    id = makeIntrusive<DataItemSetIdSteuerfall>(steuerfall);
    return true;
}
