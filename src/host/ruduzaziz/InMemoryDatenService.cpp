#include "host/ruduzaziz/InMemoryDatenService.h"

#include "host/ruduzaziz/FeldSchluessel.h"

namespace vemo::service {
namespace {

template <class Map>
bool lookUp(const Map& map, const typename Map::key_type& key, typename Map::mapped_type& value) {
    const auto entry = map.find(key);
    if (entry != map.end()) {
        value = entry->second;
    }
    return entry != map.end();
}

}  // namespace

bool InMemoryDatenService::getSeitenbeschreibung(VEmOString& xml) const {
    xml = daten_->seitenbeschreibung.value_or(xml);
    return daten_->seitenbeschreibung.has_value();
}

bool InMemoryDatenService::getKennzahlMetaInformation(const FeldSchluessel& schluessel,
                                                      KennzahlMetaInformation& meta) const {
    return lookUp(daten_->felder, schluessel.getFeldkennung(), meta);
}

bool InMemoryDatenService::getFinanzamt(long nummer, common::Finanzamt& finanzamt) const {
    return lookUp(daten_->finanzaemter, nummer, finanzamt);
}

}  // namespace vemo::service
