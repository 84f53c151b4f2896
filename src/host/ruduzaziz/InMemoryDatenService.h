// A ready data service for providers that hold their data in memory. Any number of services share one UfaVzDaten.
#pragma once

#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#include "host/ruduzaziz/VEmOUfaVzDatenService.h"

namespace vemo::service {

struct UfaVzDaten {
    std::optional<VEmOString> seitenbeschreibung;
    std::unordered_map<VEmOString, KennzahlMetaInformation> felder;  ///< by field id
    std::map<long, common::Finanzamt> finanzaemter;                  ///< by office number
};

class InMemoryDatenService : public VEmOUfaVzDatenService {
public:
    explicit InMemoryDatenService(std::shared_ptr<const UfaVzDaten> daten) : daten_(std::move(daten)) {}

    bool getSeitenbeschreibung(VEmOString& xml) const override;
    bool getKennzahlMetaInformation(const FeldSchluessel& schluessel, KennzahlMetaInformation& meta) const override;
    bool getFinanzamt(long nummer, common::Finanzamt& finanzamt) const override;

private:
    std::shared_ptr<const UfaVzDaten> daten_;
};

}  // namespace vemo::service
