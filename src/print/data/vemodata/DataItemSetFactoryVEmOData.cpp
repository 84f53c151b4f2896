#include "print/data/vemodata/DataItemSetFactoryVEmOData.h"

#include "host/ruduzaziz/VEmOSteuerFall.h"
#include "host/ruduzaziz/VEmOUfaVzDatenService.h"
#include "print/data/vemodata/DataItemSetVEmOData.h"
#include "print/util/Log.h"

bool DataItemSetFactoryVEmOData::getDataItemSet(const BaseIntrusivePtr<DataItemSetId>& id,
                                                BaseIntrusivePtr<AbstractDataItemSet>& set) {
    PRINT_TRACE("DataItemSetFactoryVEmOData::getDataItemSet");
    const auto steuerfallId = asSteuerfallId(id);
    const auto idFactory = steuerfallId ? getSteuerfallIdFactory() : nullptr;
    if (!idFactory) {
        return false;
    }
    const auto& steuerfall = *steuerfallId->getSteuerfall();
    auto dataService =
        vemo::service::getUfaVzDatenService(steuerfall.getUnterfallart(), steuerfall.getVeranlagungszeitraum());
    if (!dataService) {
        PRINT_FATAL("Kein Datenservice fuer Steuerfall-ID (%s) vorhanden - Nutzdatensatz kann nicht ermittelt werden.",
                    id->toString());
        return false;
    }
    set = makeIntrusive<DataItemSetVEmOData>(steuerfallId, idFactory, std::move(dataService));
    return true;
}
