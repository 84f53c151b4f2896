// The tax case that a host hands over for printing: a declaration or a registration return, held in memory.
//
//     VEmOErklSteuerFall fall(SteuerFallId("9143011310010", Unterfallart(10), Veranlagungszeitraum::ofJahr(2010)));
//     fall.angaben().herstellerID = "12345";
//     fall.addFeldWert(FeldSchluessel("0100201"), "Muster");
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "host/ruduzaziz/DatenLieferant.h"
#include "host/ruduzaziz/FeldSchluessel.h"
#include "host/ruduzaziz/SteuerFallId.h"
#include "host/vemoutil/VemoDate.h"

/// Walks the field values of a case, which must outlive it. The getters require hatWert().
class SteuerFallFeldWerteIterator {
public:
    virtual ~SteuerFallFeldWerteIterator() = default;

    virtual bool hatWert() const = 0;
    virtual void naechsterWert() = 0;
    virtual const FeldSchluessel& getFeldSchluessel() const = 0;
    virtual const VEmOString& getWert() const = 0;
    const VEmOString& getFeldkennung() const { return getFeldSchluessel().getFeldkennung(); }
};

namespace vemo::data {

/// What every case says about itself besides its identity and its fields.
struct SteuerFallAngaben {
    VEmOString steuernummerTyp = "S";  ///< "S": the case has a tax number; "O": a reference number (Ordnungsbegriff)
    std::optional<long> finanzamtsnummer;  ///< if not set, the first four digits of the tax number
    VEmOString transferTicket;
    VEmOString vorgang;
    VEmOString copyright;
    VEmOString testmerker;
    VEmOString herstellerID;
    VEmOString programmVersion;
    bool signiert = false;
    bool empfangsvollmacht = false;
    std::int32_t versandart = 0;
    std::optional<VemoDate> uebermittlungsZeitpunkt;
    DatenLieferant datenLieferant;
    std::set<VEmOString> ohneKennzahlzuordnung;  ///< the ids of the fields whose Kennzahl is not to be printed
};

class VEmOSteuerFallBase {
public:
    enum Steuertyp : std::int32_t { STEUERTYP_ERKLAERUNG = 0, STEUERTYP_ANMELDUNG = 1 };

    VEmOSteuerFallBase(SteuerFallId id, std::int32_t steuertyp) : id_(std::move(id)), steuertyp_(steuertyp) {}
    virtual ~VEmOSteuerFallBase() = default;

    SteuerFallAngaben& angaben() { return angaben_; }

    /// Values are walked in the order in which they were added. Of two with one key, a lookup finds the first: false
    /// where the case held a value of that key already.
    bool addFeldWert(const FeldSchluessel& schluessel, std::string_view wert);

    /// The empty text when there is no such value. A part of a key that is not set equals its default.
    virtual const VEmOString& getFeldWert(bool& gefunden, std::int32_t untersachbereich, std::string_view feldkennung,
                                          std::uint32_t lfdNrVordruck, std::uint32_t mzi) const;
    virtual bool hatFeldWert(std::int32_t untersachbereich, std::string_view feldkennung, std::uint32_t lfdNrVordruck,
                             std::uint32_t mzi) const;
    /// Stands on the first value.
    virtual std::unique_ptr<SteuerFallFeldWerteIterator> getFeldWerteIterator() const;
    virtual bool istKennzahlzuordnungIgnoriert(const FeldSchluessel& schluessel) const;

    const SteuerFallId& getSteuerFallId() const { return id_; }
    const Unterfallart& getUnterfallart() const { return id_.getUnterfallart(); }
    const VEmOString& getUnterfallartText() const { return getUnterfallart().getName(); }
    const Veranlagungszeitraum& getVeranlagungszeitraum() const { return id_.getVeranlagungszeitraum(); }
    std::int32_t getSteuertyp() const { return steuertyp_; }

    const VEmOString& getSteuernummerTyp() const { return angaben_.steuernummerTyp; }
    long getFinanzamtsnummer() const;
    const VEmOString& getTransferTicket() const { return angaben_.transferTicket; }
    const VEmOString& getVorgang() const { return angaben_.vorgang; }
    const VEmOString& getCopyright() const { return angaben_.copyright; }
    const VEmOString& getTestmerker() const { return angaben_.testmerker; }
    const VEmOString& getHerstellerID() const { return angaben_.herstellerID; }
    const VEmOString& getProgrammVersion() const { return angaben_.programmVersion; }
    bool istSigniert() const { return angaben_.signiert; }
    bool hatEmpfangsvollmacht() const { return angaben_.empfangsvollmacht; }
    std::int32_t getVersandart() const { return angaben_.versandart; }
    /// False, with `zeitpunkt` unchanged, when the case has not been transmitted.
    bool getUebermittlungsZeitpunkt(VemoDate& zeitpunkt) const;
    const DatenLieferant& getDatenLieferant() const { return angaben_.datenLieferant; }

private:
    class Iterator;

    struct FeldWert {
        FeldSchluessel schluessel;
        VEmOString wert;
    };
    using IndexKey = std::tuple<std::uint32_t, std::uint32_t, std::int32_t, VEmOString>;

    static IndexKey indexKeyOf(const FeldSchluessel& schluessel);

    SteuerFallId id_;
    std::int32_t steuertyp_;
    SteuerFallAngaben angaben_;
    std::vector<FeldWert> werte_;
    std::map<IndexKey, std::size_t> index_;
};

/// A declaration, such as an income-tax return.
class VEmOErklSteuerFall : public VEmOSteuerFallBase {
public:
    explicit VEmOErklSteuerFall(SteuerFallId id) : VEmOSteuerFallBase(std::move(id), STEUERTYP_ERKLAERUNG) {}

    const VEmOString& getTelenummer() const { return telenummer_; }
    void setTelenummer(std::string_view telenummer) { telenummer_ = telenummer; }

    /// Not empty when the printout is to carry the long form of the closing text.
    const VEmOString& getLangtextMerkmal() const { return langtextMerkmal_; }
    void setLangtextMerkmal(std::string_view merkmal) { langtextMerkmal_ = merkmal; }

private:
    VEmOString telenummer_;
    VEmOString langtextMerkmal_;
};

namespace anmst {

/// A registration return, such as a VAT advance return.
class VEmOAnmeldeSteuerFall : public VEmOSteuerFallBase {
public:
    static constexpr std::int32_t KEIN_ANMELDETYP = -1;

    explicit VEmOAnmeldeSteuerFall(SteuerFallId id, std::int32_t anmeldeTyp = KEIN_ANMELDETYP)
        : VEmOSteuerFallBase(std::move(id), STEUERTYP_ANMELDUNG), anmeldeTyp_(anmeldeTyp) {}

    std::int32_t getAnmeldeTyp() const { return anmeldeTyp_; }

private:
    std::int32_t anmeldeTyp_;
};

}  // namespace anmst
}  // namespace vemo::data
