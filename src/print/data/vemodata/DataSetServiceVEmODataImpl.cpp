#include "print/data/vemodata/DataSetServiceVEmODataImpl.h"

#include "print/data/AbstractDataItemSet.h"
#include "print/data/DataItemDataField.h"
#include "print/data/FeldProperties.h"
#include "print/data/vemodata/DataItemSetIdSteuerfall.h"
#include "print/formatting/FormatEngineState.h"
#include "print/util/Log.h"

const vemo::data::VEmOSteuerFallBase* DataSetServiceVEmODataImpl::getSteuerFall() const {
    const auto set = getDataItemSet();
    if (!set) {
        return nullptr;
    }
    const auto id = dynamicPointerCast<DataItemSetIdSteuerfall>(set->getId());
    if (!id) {
        PRINT_FATAL("Keine Steuerfall-ID vorliegend! Inkonsistenter Zustand");
        return nullptr;
    }
    if (!id->getSteuerfall()) {
        PRINT_FATAL("Unbekannte Steuerfall-ID-Instanz vorliegend! Inkonsistenter Zustand");
    }
    return id->getSteuerfall();
}

bool DataSetServiceVEmODataImpl::getCurrentIteratorDataField(BaseIntrusivePtr<DataField>& field) const {
    field = state_ ? state_->topDataField() : nullptr;
    if (!state_) {
        PRINT_FATAL("Keine FormatEngineState gesetzt - korrekt initialisiert?");
    } else if (!field) {
        // No error: a condition may ask on an element that has no field.
        PRINT_DEBUG("Kein aktuelles Datenfeld vorhanden");
    }
    return !field.isNull();
}

bool DataSetServiceVEmODataImpl::getDataField(std::string_view feldkennung, BaseIntrusivePtr<DataField>& field) const {
    PRINT_TRACE("DataSetServiceVEmODataImpl::getDataField");
    const auto set = getDataItemSet();
    if (!set) {
        return false;
    }
    if (!set->getIdFactory()) {
        PRINT_FATAL("Inkonsistenter Zustand: Keine ID-Factory vorhanden - undefinierter Zustand");
        return false;
    }
    vemo::common::VemoTypedMap properties;
    properties.put(FeldProperties::PROPERTY_FELDKENNUNG, feldkennung, /*overwrite=*/false);
    BaseIntrusivePtr<DataItemId> id;
    BaseIntrusivePtr<AbstractDataItem> item;
    // A factory without features gives every field the empty id, under which any Feldkennung would be found.
    const bool identified = set->getIdFactory()->createDataItemId(properties, id) && !id->toString().empty();
    if (!identified || !set->getDataItem(*id, item) || !item) {
        PRINT_DEBUG("Kann Feld mit Feldkennung=%s nicht finden - wird ignoriert", feldkennung);
        return false;
    }
    return DataItemDataFieldFactory().createDataField(item, field);
}

BaseIntrusivePtr<AbstractDataItemSet> DataSetServiceVEmODataImpl::getDataItemSet() const {
    BaseIntrusivePtr<AbstractDataItemSet> set;
    if (!state_ || !state_->getDataItemSet(set)) {
        PRINT_FATAL("Kein Nutzdatensatz in der FormatEngineState gesetzt - korrekt initialisiert?");
    }
    return set;
}
