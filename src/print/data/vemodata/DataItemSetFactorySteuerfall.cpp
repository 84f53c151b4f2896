#include "print/data/vemodata/DataItemSetFactorySteuerfall.h"

#include "print/data/FeldProperties.h"
#include "print/util/Log.h"

DataItemSetFactorySteuerfall::DataItemSetFactorySteuerfall() {
    DataItemSetFactorySteuerfall::createDataItemIdFactory(idFactory_);
    idFactory_->addDataItemIdFeature(FeldProperties::PROPERTY_FELDKENNUNG, BASIC_TYPE_STRING);
}

void DataItemSetFactorySteuerfall::setDataItemIdFeatures(std::string_view list) {
    createDataItemIdFactory(idFactory_);
    AbstractDataItemSetFactory::setDataItemIdFeatures(list);
}

bool DataItemSetFactorySteuerfall::createDataItemIdFactory(BaseIntrusivePtr<AbstractDataItemIdFactory>& idFactory) {
    idFactory = makeIntrusive<DataItemIdFactorySteuerfall>();
    return true;
}

BaseIntrusivePtr<DataItemSetIdSteuerfall> DataItemSetFactorySteuerfall::asSteuerfallId(
    const BaseIntrusivePtr<DataItemSetId>& id) {
    auto steuerfallId = dynamicPointerCast<DataItemSetIdSteuerfall>(id);
    if (!steuerfallId) {
        PRINT_ERROR("Ungueltige Steuerfall-ID gegeben (%s) - Nutzdatensatz kann nicht ermittelt werden.",
                    AbstractDataId::describe(id.get()));
        return {};
    }
    if (!steuerfallId->getSteuerfall()) {
        PRINT_FATAL(
            "Ungueltige Steuerfall-ID (%s): Steuerfallinformationen nicht richtig initialisiert - Nutzdatensatz kann "
            "nicht ermittelt werden",
            id->toString());
        return {};
    }
    return steuerfallId;
}

BaseIntrusivePtr<DataItemIdFactorySteuerfall> DataItemSetFactorySteuerfall::getSteuerfallIdFactory() const {
    auto idFactory = dynamicPointerCast<DataItemIdFactorySteuerfall>(idFactory_);
    if (!idFactory) {
        PRINT_FATAL("Ungueltige Steuerfall-ID Factory - Nutzdatensatz kann nicht ermittelt werden.");
    }
    return idFactory;
}
