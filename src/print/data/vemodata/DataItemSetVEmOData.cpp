#include "print/data/vemodata/DataItemSetVEmOData.h"

#include "host/ruduzaziz/FeldFormat.h"
#include "host/ruduzaziz/VEmOSteuerFall.h"
#include "host/ruduzaziz/VEmOUfaVzDatenService.h"
#include "host/vemoutil/VemoException.h"
#include "print/util/Log.h"

namespace {

using vemo::common::VemoTypedMap;
using vemo::data::VEmOSteuerFallBase;
using Item = BaseIntrusivePtr<AbstractDataItem>;
using Key = VemoTypedMap::StaticKey;

/// The key and the value make five, the meta information up to four.
constexpr std::size_t MAX_PROPERTIES = 9;

}  // namespace

struct DataItemSetVEmOData::Walk {
    std::unique_ptr<SteuerFallFeldWerteIterator> values;
    bool advancePending = false;  // the host moves on only when the next item is asked for
};

DataItemSetVEmOData::DataItemSetVEmOData(BaseIntrusivePtr<DataItemSetIdSteuerfall> id,
                                         BaseIntrusivePtr<DataItemIdFactorySteuerfall> idFactory,
                                         std::shared_ptr<VEmOUfaVzDatenService> dataService)
    : AbstractDataItemSet(std::move(idFactory)), id_(std::move(id)), dataService_(std::move(dataService)) {}

BaseIntrusivePtr<AbstractDataItemSet::ItemIterator> DataItemSetVEmOData::allDataItems() const {
    PRINT_TRACE("DataItemSetVEmOData::allDataItems");
    Walk walk{steuerfall().getFeldWerteIterator()};
    return walk.values ? makeIntrusive<Iteration>(std::move(walk), this) : nullptr;
}

bool DataItemSetVEmOData::getDataItem(const DataItemId& id, Item& item) const {
    PRINT_TRACE("DataItemSetVEmOData::getDataItem");
    const std::int32_t steuertyp = steuerfall().getSteuertyp();
    if (steuertyp != VEmOSteuerFallBase::STEUERTYP_ERKLAERUNG && steuertyp != VEmOSteuerFallBase::STEUERTYP_ANMELDUNG) {
        PRINT_FATAL("Unbekannter Steuertyp >%d< - kann Datenelement fuer ID >%s< nicht erstellen", steuertyp,
                    id.toString());
        return false;
    }

    VEmOString feldkennung;
    std::uint32_t lfdNrVordruck = 1;
    std::uint32_t mzi = 1;
    std::uint32_t untersachbereich = 0;
    getIdFactory()->getIdFeature(id, PROPERTY_FELDKENNUNG, feldkennung);
    getIdFactory()->getIdFeature(id, PROPERTY_LFDNR_VORDRUCK, lfdNrVordruck);
    getIdFactory()->getIdFeature(id, PROPERTY_MZI, mzi);
    getIdFactory()->getIdFeature(id, PROPERTY_UNTERSACHBEREICH, untersachbereich);

    if (!steuerfall().hatFeldWert(static_cast<std::int32_t>(untersachbereich), feldkennung, lfdNrVordruck, mzi)) {
        PRINT_DEBUG("Konnte Datenelement fuer ID >%s< nicht laden.", id.toString());
        return false;
    }
    Item created = createDataItemMapEntry(feldkennung, lfdNrVordruck, mzi, untersachbereich);
    if (!created) {
        PRINT_ERROR("Datenelement konnte fuer ID >%s< nicht erstellt werden.", id.toString());
        return false;
    }
    item = std::move(created);
    return true;
}

bool DataItemSetVEmOData::hasNextInIteration(Walk& walk) const {
    PRINT_TRACE("DataItemSetVEmOData::hasNextInIteration");
    if (walk.advancePending) {
        walk.values->naechsterWert();
        walk.advancePending = false;
    }
    return walk.values->hatWert();
}

Item DataItemSetVEmOData::getNextOfIteration(Walk& walk) const {
    PRINT_TRACE("DataItemSetVEmOData::getNextOfIteration");
    if (!hasNextInIteration(walk)) {
        return {};
    }
    walk.advancePending = true;
    try {
        if (Item item = createDataItemMapEntry(*walk.values)) {
            return item;
        }
        PRINT_ERROR("Kann DataItem fuer Feldkennung=%s nicht erstellen - wird ignoriert",
                    walk.values->getFeldkennung());
    } catch (const vemo::exception::VemoException& e) {
        PRINT_ERROR("Exception beim Iterieren erhalten: %s (Fehlercode: %d, Subsystem: %d)", e.getText(),
                    e.getFehlercode(), e.getSubsystem());
    } catch (const std::exception& e) {
        PRINT_ERROR("Exception beim Iterieren erhalten: %s", e.what());
    } catch (...) {
        PRINT_ERROR("Unbekannte Exception beim Iterieren erhalten");
    }
    return {};
}

Item DataItemSetVEmOData::createDataItemMapEntry(const SteuerFallFeldWerteIterator& values) const {
    PRINT_TRACE("DataItemSetVEmOData::createDataItemMapEntry");
    if (!values.hatWert()) {
        PRINT_ERROR("Datenelement konnte nicht durch SteuerFallFeldWerteIterator erstellt werden!");
        return {};
    }
    return createDataItemMapEntry(values.getFeldSchluessel(), values.getWert());
}

Item DataItemSetVEmOData::createDataItemMapEntry(std::string_view feldkennung, std::uint32_t lfdNrVordruck,
                                                 std::uint32_t mzi, std::uint32_t untersachbereich) const {
    PRINT_TRACE("DataItemSetVEmOData::createDataItemMapEntry");
    const auto bereich = static_cast<std::int32_t>(untersachbereich);
    bool found = false;
    const VEmOString& wert = steuerfall().getFeldWert(found, bereich, feldkennung, lfdNrVordruck, mzi);
    if (!found) {
        PRINT_ERROR("Datenelement konnte nicht erstellt werden!");
        return {};
    }
    return createDataItemMapEntry(FeldSchluessel(bereich, feldkennung, lfdNrVordruck, mzi), wert);
}

Item DataItemSetVEmOData::createDataItemMapEntry(const FeldSchluessel& key, std::string_view wert) const {
    PRINT_TRACE("DataItemSetVEmOData::createDataItemMapEntry");
    const auto untersachbereich = static_cast<std::uint32_t>(key.getUntersachbereich());
    const auto mzi = static_cast<std::int32_t>(key.getMzi());
    auto properties = std::allocate_shared<VemoTypedMap>(vemo::print::util::PoolAllocator<VemoTypedMap>());
    properties->reserve(MAX_PROPERTIES);
    properties->put(Key(PROPERTY_WERT), wert, /*overwrite=*/false);
    properties->put(Key(PROPERTY_FELDKENNUNG), key.getFeldkennung(), /*overwrite=*/false);
    properties->put(Key(PROPERTY_LFDNR_VORDRUCK), key.getLfdNrVordruck(), /*overwrite=*/false);
    properties->put(Key(PROPERTY_UNTERSACHBEREICH), untersachbereich, /*overwrite=*/false);
    properties->put(Key(PROPERTY_MZI), mzi, /*overwrite=*/false);
    PRINT_DEBUG("Erstelle DataItem aus: FK [%s], LFDNRV [%u], USB [%u], MZI [%d], Wert [%s]", key.getFeldkennung(),
                key.getLfdNrVordruck(), untersachbereich, mzi, wert);
    parseMetaInfo(key, *properties);
    return createDataItemMapEntry(std::move(properties));
}

Item DataItemSetVEmOData::createDataItemMapEntry(AbstractDataItem::Properties properties) const {
    PRINT_TRACE("DataItemSetVEmOData::createDataItemMapEntry");
    return createDataItem(std::move(properties));
}

void DataItemSetVEmOData::parseMetaInfo(const FeldSchluessel& key, VemoTypedMap& properties) const {
    PRINT_TRACE("DataItemSetVEmOData::parseMetaInfo");
    KennzahlMetaInformation meta;
    if (!dataService_->getKennzahlMetaInformation(key, meta)) {
        PRINT_ERROR("Metainformationen fuer Feldschluessel >%s< fehlen.", key.toString());
        return;
    }
    if (steuerfall().istKennzahlzuordnungIgnoriert(key)) {
        PRINT_DEBUG("Fuer folgendes Feld wird die Kennzahlzuordnung ignoriert: %s", key.toString());
        properties.put(Key(PROPERTY_KENNZAHL_IGNORIERT), std::int32_t{1}, /*overwrite=*/false);
    } else {
        properties.put(Key(PROPERTY_KENNZAHL), meta.kennzahl, /*overwrite=*/false);
        properties.put(Key(PROPERTY_SACHBEREICH), meta.sachbereich, /*overwrite=*/false);
    }
    properties.put(Key(PROPERTY_SONDERDRUCK), meta.sonderdruck, /*overwrite=*/false);
    if (meta.feldFormat) {
        properties.put(Key(PROPERTY_FELDFORMAT), meta.feldFormat,
                       /*overwrite=*/false);  // it never changes, so items share it
    }
    PRINT_DEBUG("Ergaenze um Metainfos: SB [%s], KZ [%s], FormatTyp [%d], Sonderdruck [%s]", meta.sachbereich,
                meta.kennzahl, meta.feldFormat ? meta.feldFormat->getIDTyp() : 0, meta.sonderdruck);
}
