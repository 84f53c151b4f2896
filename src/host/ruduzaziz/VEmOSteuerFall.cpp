#include "host/ruduzaziz/VEmOSteuerFall.h"

#include "host/vemoutil/StringUtil.h"

namespace vemo::data {

class VEmOSteuerFallBase::Iterator : public SteuerFallFeldWerteIterator {
public:
    explicit Iterator(const std::vector<FeldWert>& werte) : werte_(werte) {}

    bool hatWert() const override { return position_ < werte_.size(); }
    void naechsterWert() override { ++position_; }
    const FeldSchluessel& getFeldSchluessel() const override { return werte_.at(position_).schluessel; }
    const VEmOString& getWert() const override { return werte_.at(position_).wert; }

private:
    const std::vector<FeldWert>& werte_;
    std::size_t position_ = 0;
};

VEmOSteuerFallBase::IndexKey VEmOSteuerFallBase::indexKeyOf(const FeldSchluessel& schluessel) {
    return {schluessel.getMzi(), schluessel.getLfdNrVordruck(), schluessel.getUntersachbereich(),
            schluessel.getFeldkennung()};
}

bool VEmOSteuerFallBase::addFeldWert(const FeldSchluessel& schluessel, std::string_view wert) {
    werte_.push_back({schluessel, VEmOString(wert)});
    return index_.try_emplace(indexKeyOf(schluessel), werte_.size() - 1).second;
}

const VEmOString& VEmOSteuerFallBase::getFeldWert(bool& gefunden, std::int32_t untersachbereich,
                                                  std::string_view feldkennung, std::uint32_t lfdNrVordruck,
                                                  std::uint32_t mzi) const {
    static const VEmOString none;
    const auto entry = index_.find(indexKeyOf({untersachbereich, feldkennung, lfdNrVordruck, mzi}));
    gefunden = entry != index_.end();
    return gefunden ? werte_[entry->second].wert : none;
}

bool VEmOSteuerFallBase::hatFeldWert(std::int32_t untersachbereich, std::string_view feldkennung,
                                     std::uint32_t lfdNrVordruck, std::uint32_t mzi) const {
    return index_.contains(indexKeyOf({untersachbereich, feldkennung, lfdNrVordruck, mzi}));
}

std::unique_ptr<SteuerFallFeldWerteIterator> VEmOSteuerFallBase::getFeldWerteIterator() const {
    return std::make_unique<Iterator>(werte_);
}

bool VEmOSteuerFallBase::istKennzahlzuordnungIgnoriert(const FeldSchluessel& schluessel) const {
    return angaben_.ohneKennzahlzuordnung.contains(schluessel.getFeldkennung());
}

long VEmOSteuerFallBase::getFinanzamtsnummer() const {
    return angaben_.finanzamtsnummer.value_or(util::string2Int(util::left(id_.getStnr(), 4)));
}

bool VEmOSteuerFallBase::getUebermittlungsZeitpunkt(VemoDate& zeitpunkt) const {
    zeitpunkt = angaben_.uebermittlungsZeitpunkt.value_or(zeitpunkt);
    return angaben_.uebermittlungsZeitpunkt.has_value();
}

}  // namespace vemo::data
