#pragma once

#include "print/businesslogic/Vorbereitung.h"
#include "print/util/RequestVariables.h"

/// The preparation of income-tax returns, and with that the source of the variables that every kind of printout shows.
/// The preparations of other kinds run all of it before their own steps, or call single exports.
class EStVorbereitung final : public vemo::print::businesslogic::Vorbereitung {
public:
    static constexpr std::string_view DEBUG_FIELD_ID = "RedaVerarDebugVariable";

    static constexpr std::string_view EXPORT_SCHLUESSEL_STEUERFALL_ISTSIGNIERT = "export.steuerfall.istSigniert";
    static constexpr std::string_view EXPORT_SCHLUESSEL_STEUERFALL_ISTTESTFALL = "export.steuerfall.istTestfall";
    static constexpr std::string_view EXPORT_SCHLUESSEL_STEUERFALL_TESTMERKER = "datensatz.testmerker";
    static constexpr std::string_view EXPORT_SCHLUESSEL_TESTFALL_TEXT = "k_testfall_hinweis";
    static constexpr std::string_view EXPORT_WERT_JA = "ja";
    static constexpr std::string_view EXPORT_WERT_NEIN = "nein";

    static constexpr std::string_view EXPORT_druckmodus_hinweis = "export.druckmodus.hinweis";
    static constexpr std::string_view EXPORT_hashcode_transferticket = "export.hashcode";
    static constexpr std::string_view EXPORT_meta_copyright = "export.meta.copyright";
    static constexpr std::string_view EXPORT_meta_datenuebermittlung_datum = "export.meta.datenuebermittlung.datum";
    static constexpr std::string_view EXPORT_meta_datenuebermittlung_zeit = "export.meta.datenuebermittlung.zeit";
    static constexpr std::string_view EXPORT_meta_fusstext = "export.meta.fusstext";
    static constexpr std::string_view EXPORT_meta_programmversion = "export.meta.programmversion";
    static constexpr std::string_view EXPORT_meta_telenuummer = "export.meta.telenummer";
    static constexpr std::string_view EXPORT_meta_unterfallart = "export.meta.unterfallart";
    static constexpr std::string_view EXPORT_meta_veranlagungszeitraum = "export.meta.veranlagungszeitraum";
    static constexpr std::string_view EXPORT_meta_veranlagungszeitraum_kurzform =
        "export.meta.veranlagungszeitraum.kurzform";
    static constexpr std::string_view EXPORT_meta_vorgang = "export.meta.vorgang";
    static constexpr std::string_view EXPORT_steuernamen = "export.steuernamen";
    /// "ja" where the case names a second taxpayer, so that a description can choose its wording for a couple.
    static constexpr std::string_view EXPORT_SCHLUESSEL_STEUERFALL_MITEHEGATTE = "export.steuerfall.mitEhegatte";

    static constexpr std::string_view INPUT_FELDID_STPFL1_NACHNAME = "feldid.stpfl1.nachname";
    static constexpr std::string_view INPUT_FELDID_STPFL1_VORNAME = "feldid.stpfl1.vorname";
    static constexpr std::string_view INPUT_FELDID_STPFL2_NACHNAME = "feldid.stpfl2.nachname";
    static constexpr std::string_view INPUT_FELDID_STPFL2_VORNAME = "feldid.stpfl2.vorname";
    static constexpr std::string_view INPUT_FELDID_NAME_STEUERPFL_OPTIONAL = "stpfl.name.optional";
    static constexpr std::string_view VALUE_NAME_STEUERPFL_OPTIONAL_YES = "ja";
    static constexpr std::string_view INPUT_PREFIX_PROGRAMMVERSION = "prefix.programmversion";

    static BaseIntrusivePtr<EStVorbereitung> allocate(ObjectFactory* factory) {
        return factory->create<EStVorbereitung>("EStVorbereitung");
    }

    /// Exports nothing unless the run's case is a declaration.
    void evaluate(FormatState* state, const ExportNames& exportNames, const SimplyTypedMap* in,
                  SimplyTypedMap* out) override;
    void finalize(FormatState* state) override;

    // The single exports. Without a tax case they log an ERROR line and export nothing, unless noted.

    /// Writes to the root scope, where the first value of a run stays. Throws PrintException without a case.
    static void exportIstSigniert(const Variables& rootVariables, const vemo::data::VEmOSteuerFallBase* fall);
    static void exportNamenSteuerpflichtige(const Service& service, const SimplyTypedMap* in, SimplyTypedMap* out);
    /// Whether the case has a field named by `feldid.stpfl2.nachname` or `feldid.stpfl2.vorname`.
    static void exportMitEhegatte(const Service& service, const SimplyTypedMap* in, SimplyTypedMap* out);
    static void exportVeranlagungszeitraumAlsJahr(const Veranlagungszeitraum& zeitraum, SimplyTypedMap* out);
    static void exportTestfall(const Service& service, SimplyTypedMap* out);
    /// The office's number stands in for a name that the host does not know.
    static void exportFinanzamtName(const vemo::data::VEmOSteuerFallBase* fall, SimplyTypedMap* out);
    /// The office name, tele number, sub-case kind, procedure, period, copyright, test marks and footer.
    static void exportMetaDaten(const Service& service, const vemo::data::VEmOErklSteuerFall& fall,
                                const Variables& rootVariables, const SimplyTypedMap* in, SimplyTypedMap* out);

    /// In the debug print mode, the fields "<prefix>.1", "<prefix>.2" and so on, up to the first gap, become
    /// variables. Each field names its variable in its property `prefix`.
    static void exportDebugVariables(const FormatState* state, SimplyTypedMap* out, std::string_view prefix);

    /// The print mode of the request; the unknown one, 0, when the root scope lacks it.
    static RequestVariables::redaverar_mode_t getDruckModus(const Variables& rootVariables);
    static void prepareDruckModus(RequestVariables::redaverar_mode_t modus, SimplyTypedMap* out);
    static void prepareTransferTicket(std::string_view ticket, SimplyTypedMap* out);
    static void prepareUebermittlungsZeitpunkt(const vemo::data::VEmOSteuerFallBase* fall, SimplyTypedMap* out);
    static void exportHerstellerID(const vemo::data::VEmOSteuerFallBase* fall, const SimplyTypedMap* in,
                                   SimplyTypedMap* out);
    /// The vendor's footer text and the version of the program that made the case.
    static void exportFusstext(const vemo::data::VEmOSteuerFallBase* fall, const Variables& rootVariables,
                               const SimplyTypedMap* in, SimplyTypedMap* out);

private:
    static VEmOString formatiereProgrammVersion(std::string_view version);
    static VEmOString getName(const Service& service, std::string_view nachnameId, std::string_view vornameId);
    static void exportBlock1029(const vemo::data::VEmOSteuerFallBase& fall, const SimplyTypedMap* in,
                                SimplyTypedMap* out);
};

using AllocatorEStVorbereitung = Allocator<EStVorbereitung>;
