// What the host knows about all cases of one sub-case kind (UFA) and assessment period (VZ): their page description,
// the meta information of their fields, and the tax offices. The embedding program supplies the services.
#pragma once

#include <functional>
#include <memory>

#include "host/vemoutil/VEmOString.h"

class FeldFormat;
class FeldSchluessel;
class Unterfallart;
struct Veranlagungszeitraum;

struct KennzahlMetaInformation {
    VEmOString sonderdruck{};
    VEmOString sachbereich{};
    VEmOString kennzahl{};
    std::shared_ptr<const FeldFormat> feldFormat{};
};

namespace vemo::common {

class Finanzamt {
public:
    Finanzamt() = default;
    Finanzamt(std::string_view name1, std::string_view name2) : name1_(name1), name2_(name2) {}

    const VEmOString& getName1() const { return name1_; }
    const VEmOString& getName2() const { return name2_; }

private:
    VEmOString name1_;
    VEmOString name2_;
};

}  // namespace vemo::common

/// Every operation answers false, and leaves its out parameter alone, for what the service does not know.
class VEmOUfaVzDatenService {
public:
    virtual ~VEmOUfaVzDatenService() = default;

    /// The page description as XML in Latin-9.
    virtual bool getSeitenbeschreibung(VEmOString& xml) const = 0;
    virtual bool getKennzahlMetaInformation(const FeldSchluessel& schluessel, KennzahlMetaInformation& meta) const = 0;
    virtual bool getFinanzamt(long nummer, vemo::common::Finanzamt& finanzamt) const = 0;
};

namespace vemo::service {

/// Is asked several times for each printout, so it should be cheap.
using DatenServiceProvider =
    std::function<std::unique_ptr<VEmOUfaVzDatenService>(const Unterfallart&, const Veranlagungszeitraum&)>;

/// For the embedding program. Returns the provider that was in use; at first there is none.
DatenServiceProvider setDatenServiceProvider(DatenServiceProvider provider);

/// Null when there is no service for the combination.
std::unique_ptr<VEmOUfaVzDatenService> getUfaVzDatenService(const Unterfallart& ua, const Veranlagungszeitraum& vz);

}  // namespace vemo::service
