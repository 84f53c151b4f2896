#pragma once

#include "print/businesslogic/Vorbereitung.h"

namespace vemo::print::businesslogic {

/// The exports that do not depend on the kind of tax case: running mode, tax number, sender, period and signature.
/// The preparations call them one by one; as a fixation of its own this class does nothing.
class BaseFixation final : public Vorbereitung {
public:
    /// A variable of the root scope, and its values.
    static constexpr std::string_view EXPORT_BETRIEBSMODUS = "export.redaverar.betriebsmodus";
    static constexpr std::string_view BETRIEBSMODUS_SERVER = "server";
    static constexpr std::string_view BETRIEBSMODUS_CLIENT = "client";
    static constexpr std::string_view BETRIEBSMODUS_VAQ = "vaq";
    static constexpr std::string_view BETRIEBSMODUS_UNBEKANNT = "unbekannt";

    static constexpr std::string_view EXPORT_STEUERNUMMER_SEITE1 = "steuernummer_oder_ordnungsbegriff_seite1";
    static constexpr std::string_view STEUERNUMMERTYP_STEUERNUMMER = "S";
    static constexpr std::string_view STEUERNUMMERTYP_ORDNUNGSBEGRIFF = "O";

    static constexpr std::string_view INPUT_DATENLIEFERANT_UEBERSCHRIFT = "absender.datenlieferant.ueberschrift";

    /// One block of "export.absender.<n>." variables. A part without a value is not exported.
    struct Absender {
        VEmOString name{};
        std::optional<VEmOString> strasseMitHausNr{};
        std::optional<VEmOString> plz{};
        std::optional<VEmOString> ort{};
        std::optional<VEmOString> telefonnr{};
        std::optional<VEmOString> email{};
    };

    void evaluate(FormatState* state, const ExportNames& exportNames, const SimplyTypedMap* in,
                  SimplyTypedMap* out) override;
    void finalize(FormatState* /*state*/) override {}

    /// A mode that has been exported before stays.
    static void exportBetriebsModus(const Variables& variables);

    /// Called when the mode has been exported. Neither mode needs anything set up, so both only trace.
    static void setupClientMode(const Variables& variables);
    static void setupServerMode(const Variables& variables);

    /// The case must not be null. Both are always true.
    static bool exportSteuernummerOderOrdnungsbegriff(const Service& service,
                                                      const vemo::data::VEmOSteuerFallBase* fall,
                                                      const SimplyTypedMap* in, SimplyTypedMap* out);
    static bool exportSteuernummer(const vemo::data::VEmOSteuerFallBase* fall, const SimplyTypedMap* in,
                                   SimplyTypedMap* out, std::string_view name);

    static void exportAbsenderBlock(const SimplyTypedMap* in, SimplyTypedMap* out, int nummer, const Absender& absender,
                                    const VariableText& ueberschrift);
    static void exportAbsenderDatenLieferant(const SimplyTypedMap* in, SimplyTypedMap* out, int nummer,
                                             const DatenLieferant& lieferant, const VariableText& ueberschrift);

    /// The period in words, such as "März 2010"; `praefix` precedes a single day only.
    /// False, with nothing exported, when the period has no wording.
    static bool exportiereVeranlagungsZeitraumKomplex(const Veranlagungszeitraum* zeitraum, SimplyTypedMap* out,
                                                      std::string_view name, std::string_view praefix);
    static bool getMonatsname(int monat, VEmOString& name);

    /// Whether the printout needs no signature by hand. Throws PrintException for null.
    static bool istSteuerfallSigniert(const vemo::data::VEmOSteuerFallBase* fall);

    /// The texts are those of the named variables of `in`; `alternativ` chooses an A over a B. Where `in` has no A, or
    /// an empty one, but a B, it is the B, with a WARN that names the A.
    static void exportUnterschriftsblock(bool signiert, bool alternativ, std::string_view signiertA,
                                         std::string_view signiertB, std::string_view unsigniertA,
                                         std::string_view unsigniertB, std::string_view unterschriftlinie,
                                         const SimplyTypedMap* in, SimplyTypedMap* out);

private:
    static VariableText steuernummerMitPrefix(const vemo::data::VEmOSteuerFallBase& fall, const SimplyTypedMap* in);
    static VEmOString getOrdnungsbegriff(const Service& service, const SimplyTypedMap* in);
};

}  // namespace vemo::print::businesslogic
