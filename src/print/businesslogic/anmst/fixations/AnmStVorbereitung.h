#pragma once

#include "print/businesslogic/Vorbereitung.h"
#include "print/businesslogic/anmst/fixations/AbsenderFelder.h"

namespace vemo::print::businesslogic::anmst::fixations {

/// The preparation of registration returns: a part of the income-tax variables, the period in words, the registration
/// type, the fields that the page description lists, and up to three sender blocks, numbered without gaps.
class AnmStVorbereitung final : public Vorbereitung, public AnmStFeldkennungen {
public:
    static constexpr std::string_view EXPORT_SCHLUESSEL_ANMELDETYP = "export.steuerfall.anmeldetyp";
    static constexpr std::string_view EXPORT_SCHLUESSEL_ANMELDUNGSZEITRAUM = "export.anmeldungszeitraum";

    static constexpr std::string_view WERT_ANMELDETYP_DAUERFRIST_VERLAENGERUNG_SONDERVORAUSZAHLUNG = "56";
    static constexpr std::string_view WERT_ANMELDETYP_DAUERFRIST_VERLAENGERUNG = "57";
    static constexpr std::string_view WERT_ANMELDETYP_UMSATZSTEUER_VORANMELDUNG = "58";
    static constexpr std::string_view WERT_ANMELDETYP_LOHNSTEUER_ANMELDUNG = "64";

    static BaseIntrusivePtr<AnmStVorbereitung> allocate(ObjectFactory* factory) {
        return factory->create<AnmStVorbereitung>("AnmStVorbereitung");
    }

    /// Exports nothing unless the run's case is a registration return.
    void evaluate(FormatState* state, const ExportNames& exportNames, const SimplyTypedMap* in,
                  SimplyTypedMap* out) override;
    void finalize(FormatState* state) override;

private:
    using AnmeldeSteuerFall = vemo::data::anmst::VEmOAnmeldeSteuerFall;

    static const AnmeldeSteuerFall* getAnmeldeSteuerFall(const FormatState* state, Service& service);

    static void exportAlleAbsender(const Service& service, const AnmeldeSteuerFall& fall, const SimplyTypedMap* in,
                                   SimplyTypedMap* out);
    /// False, with nothing exported, when the case does not name the party.
    static bool exportAbsender(const Service& service, const SimplyTypedMap* in, SimplyTypedMap* out, int nummer,
                               const VariableText& ueberschrift, const AbsenderFelder& felder);
    static std::optional<VEmOString> getName(const Service& service, const AbsenderFelder& felder);
    static std::optional<VEmOString> getStrasseMitHausNr(const Service& service, const AbsenderFelder& felder);

    static void exportFeldVariablen(const FormatState* state, const SimplyTypedMap* in, SimplyTypedMap* out,
                                    std::string_view listVariable, bool optional);
    static void exportAnmeldeTyp(const AnmeldeSteuerFall& fall, SimplyTypedMap* out);
};

using AllocatorAnmStVorbereitung = Allocator<AnmStVorbereitung>;

}  // namespace vemo::print::businesslogic::anmst::fixations
