#pragma once

#include <string_view>

namespace vemo::print::businesslogic::anmst::fixations {

/// The ids of the fields in which registration returns name the parties to them.
struct AnmStFeldkennungen {
    // The kind "KapEStA"
    static constexpr std::string_view FELD_KAPESTA_SCHULDNER_NAME = "Schuldner_Name";
    static constexpr std::string_view FELD_KAPESTA_SCHULDNER_STRASSE = "Schuldner_Str";
    static constexpr std::string_view FELD_KAPESTA_SCHULDNER_HAUSNUMMER = "Schuldner_Hausnummer";
    static constexpr std::string_view FELD_KAPESTA_SCHULDNER_HSNR_ZUSATZ = "Schuldner_HNrZusatz";
    static constexpr std::string_view FELD_KAPESTA_SCHULDNER_PLZ = "Schuldner_PLZ";
    static constexpr std::string_view FELD_KAPESTA_SCHULDNER_ORT = "Schuldner_Ort";
    static constexpr std::string_view FELD_KAPESTA_SCHULDNER_TELEFON = "Schuldner_Telefon";
    static constexpr std::string_view FELD_KAPESTA_SCHULDNER_EMAIL = "Schuldner_Email";

    static constexpr std::string_view FELD_KAPESTA_BERATER_BEZEICHNUNG = "Berater_Bezeichnung";
    static constexpr std::string_view FELD_KAPESTA_BERATER_VORNAME = "Berater_Vorname";
    static constexpr std::string_view FELD_KAPESTA_BERATER_NAME = "Berater_Name";
    static constexpr std::string_view FELD_KAPESTA_BERATER_STRASSE = "Berater_Str";
    static constexpr std::string_view FELD_KAPESTA_BERATER_HAUSNUMMER = "Berater_Hausnummer";
    static constexpr std::string_view FELD_KAPESTA_BERATER_HSNR_ZUSATZ = "Berater_HNrZusatz";
    static constexpr std::string_view FELD_KAPESTA_BERATER_PLZ = "Berater_PLZ";
    static constexpr std::string_view FELD_KAPESTA_BERATER_ORT = "Berater_Ort";
    static constexpr std::string_view FELD_KAPESTA_BERATER_TELEFON = "Berater_Telefon";
    static constexpr std::string_view FELD_KAPESTA_BERATER_EMAIL = "Berater_Email";

    // The kind "KapEStInvStG"
    static constexpr std::string_view FELD_KAPESTIN_GESELLSCHAFT_NAME = "Gesellschaft_Name";
    static constexpr std::string_view FELD_KAPESTIN_GESELLSCHAFT_STRASSE = "Gesellschaft_Str";
    static constexpr std::string_view FELD_KAPESTIN_GESELLSCHAFT_HAUSNUMMER = "Gesellschaft_Hausnummer";
    static constexpr std::string_view FELD_KAPESTIN_GESELLSCHAFT_HSNR_ZUSATZ = "Gesellschaft_HNrZusatz";
    static constexpr std::string_view FELD_KAPESTIN_GESELLSCHAFT_PLZ = "Gesellschaft_PLZ";
    static constexpr std::string_view FELD_KAPESTIN_GESELLSCHAFT_ORT = "Gesellschaft_Ort";
    static constexpr std::string_view FELD_KAPESTIN_GESELLSCHAFT_TELEFON = "Gesellschaft_Telefon";
    static constexpr std::string_view FELD_KAPESTIN_GESELLSCHAFT_EMAIL = "Gesellschaft_Email";

    static constexpr std::string_view FELD_KAPESTIN_VERTRETER_VORNAME = "Vertreter_Vorname";
    static constexpr std::string_view FELD_KAPESTIN_VERTRETER_NAME = "Vertreter_Name";
    static constexpr std::string_view FELD_KAPESTIN_VERTRETER_KAPITALGESELLSCHAFT = "Vertreter_Kapitalgesellschaft";
    static constexpr std::string_view FELD_KAPESTIN_VERTRETER_STRASSE = "Vertreter_Str";
    static constexpr std::string_view FELD_KAPESTIN_VERTRETER_HAUSNUMMER = "Vertreter_Hausnummer";
    static constexpr std::string_view FELD_KAPESTIN_VERTRETER_HSNR_ZUSATZ = "Vertreter_HNrZusatz";
    static constexpr std::string_view FELD_KAPESTIN_VERTRETER_PLZ = "Vertreter_PLZ";
    static constexpr std::string_view FELD_KAPESTIN_VERTRETER_ORT = "Vertreter_Ort";
    static constexpr std::string_view FELD_KAPESTIN_VERTRETER_TELEFON = "Vertreter_Telefon";
    static constexpr std::string_view FELD_KAPESTIN_VERTRETER_EMAIL = "Vertreter_Email";

    static constexpr std::string_view FELD_KAPESTIN_BERATER_BEZEICHNUNG = "Berater_Bezeichnung";
    static constexpr std::string_view FELD_KAPESTIN_BERATER_VORNAME = "Berater_Vorname";
    static constexpr std::string_view FELD_KAPESTIN_BERATER_NAME = "Berater_Name";
    static constexpr std::string_view FELD_KAPESTIN_BERATER_STRASSE = "Berater_Str";
    static constexpr std::string_view FELD_KAPESTIN_BERATER_HAUSNUMMER = "Berater_Hausnummer";
    static constexpr std::string_view FELD_KAPESTIN_BERATER_HSNR_ZUSATZ = "Berater_HNrZusatz";
    static constexpr std::string_view FELD_KAPESTIN_BERATER_PLZ = "Berater_PLZ";
    static constexpr std::string_view FELD_KAPESTIN_BERATER_ORT = "Berater_Ort";
    static constexpr std::string_view FELD_KAPESTIN_BERATER_TELEFON = "Berater_Telefon";
    static constexpr std::string_view FELD_KAPESTIN_BERATER_EMAIL = "Berater_Email";

    // All other kinds but "ZMDO"
    static constexpr std::string_view FELD_ANMST_UNTERNEHMER_BEZEICHNUNG = "UNTERNEHMER_BEZEICHNUNG";
    static constexpr std::string_view FELD_ANMST_UNTERNEHMER_VORNAME = "UNTERNEHMER_VORNAME";
    static constexpr std::string_view FELD_ANMST_UNTERNEHMER_NACHNAME = "UNTERNEHMER_NACHNAME";
    static constexpr std::string_view FELD_ANMST_UNTERNEHMER_STRASSE = "UNTERNEHMER_STRASSE";
    static constexpr std::string_view FELD_ANMST_UNTERNEHMER_HAUSNUMMER = "UNTERNEHMER_HAUSNUMMER";
    static constexpr std::string_view FELD_ANMST_UNTERNEHMER_HSNR_ZUSATZ = "UNTERNEHMER_HSNR_ZUSATZ";
    static constexpr std::string_view FELD_ANMST_UNTERNEHMER_PLZ = "UNTERNEHMER_PLZ";
    static constexpr std::string_view FELD_ANMST_UNTERNEHMER_ORT = "UNTERNEHMER_ORT";
    static constexpr std::string_view FELD_ANMST_UNTERNEHMER_TELEFON = "UNTERNEHMER_TELEFON";
    static constexpr std::string_view FELD_ANMST_UNTERNEHMER_EMAIL = "UNTERNEHMER_EMAIL";
    static constexpr std::string_view FELD_ANMST_UNTERNEHMER_ANSCHRIFTEN_ZUSATZ = "UNTERNEHMER_ANSCHRIFTEN_ZUSATZ";
    static constexpr std::string_view FELD_ANMST_UNTERNEHMER_AUSLANDS_PLZ = "UNTERNEHMER_AUSLANDS_PLZ";
    static constexpr std::string_view FELD_ANMST_UNTERNEHMER_GROSSKUNDEN_PLZ = "UNTERNEHMER_GROSSKUNDEN_PLZ";
    static constexpr std::string_view FELD_ANMST_UNTERNEHMER_LAND = "UNTERNEHMER_LAND";
    static constexpr std::string_view FELD_ANMST_UNTERNEHMER_NAMENSVORSATZ = "UNTERNEHMER_NAMENSVORSATZ";
    static constexpr std::string_view FELD_ANMST_UNTERNEHMER_NAMENSZUSATZ = "UNTERNEHMER_NAMENSZUSATZ";
    static constexpr std::string_view FELD_ANMST_UNTERNEHMER_POSTFACH = "UNTERNEHMER_POSTFACH";
    static constexpr std::string_view FELD_ANMST_UNTERNEHMER_POSTFACH_ORT = "UNTERNEHMER_POSTFACH_ORT";
    static constexpr std::string_view FELD_ANMST_UNTERNEHMER_POSTFACH_PLZ = "UNTERNEHMER_POSTFACH_PLZ";

    static constexpr std::string_view FELD_ANMST_BERATER_BEZEICHNUNG = "BERATER_BEZEICHNUNG";
    static constexpr std::string_view FELD_ANMST_BERATER_VORNAME = "BERATER_VORNAME";
    static constexpr std::string_view FELD_ANMST_BERATER_NACHNAME = "BERATER_NACHNAME";
    static constexpr std::string_view FELD_ANMST_BERATER_STRASSE = "BERATER_STRASSE";
    static constexpr std::string_view FELD_ANMST_BERATER_HAUSNUMMER = "BERATER_HAUSNUMMER";
    static constexpr std::string_view FELD_ANMST_BERATER_HSNR_ZUSATZ = "BERATER_HSNR_ZUSATZ";
    static constexpr std::string_view FELD_ANMST_BERATER_PLZ = "BERATER_PLZ";
    static constexpr std::string_view FELD_ANMST_BERATER_ORT = "BERATER_ORT";
    static constexpr std::string_view FELD_ANMST_BERATER_TELEFON = "BERATER_TELEFON";
    static constexpr std::string_view FELD_ANMST_BERATER_EMAIL = "BERATER_EMAIL";
    static constexpr std::string_view FELD_ANMST_BERATER_ANSCHRIFTEN_ZUSATZ = "BERATER_ANSCHRIFTEN_ZUSATZ";
    static constexpr std::string_view FELD_ANMST_BERATER_AUSLANDS_PLZ = "BERATER_AUSLANDS_PLZ";
    static constexpr std::string_view FELD_ANMST_BERATER_GROSSKUNDEN_PLZ = "BERATER_GROSSKUNDEN_PLZ";
    static constexpr std::string_view FELD_ANMST_BERATER_LAND = "BERATER_LAND";
    static constexpr std::string_view FELD_ANMST_BERATER_NAMENSVORSATZ = "BERATER_NAMENSVORSATZ";
    static constexpr std::string_view FELD_ANMST_BERATER_NAMENSZUSATZ = "BERATER_NAMENSZUSATZ";
    static constexpr std::string_view FELD_ANMST_BERATER_POSTFACH = "BERATER_POSTFACH";
    static constexpr std::string_view FELD_ANMST_BERATER_POSTFACH_ORT = "BERATER_POSTFACH_ORT";
    static constexpr std::string_view FELD_ANMST_BERATER_POSTFACH_PLZ = "BERATER_POSTFACH_PLZ";

    static constexpr std::string_view FELD_ANMST_DATENLIEFERANT_NAME = "DATENLIEFERANT_NAME";
    static constexpr std::string_view FELD_ANMST_DATENLIEFERANT_STRASSE = "DATENLIEFERANT_STRASSE";
    static constexpr std::string_view FELD_ANMST_DATENLIEFERANT_PLZ = "DATENLIEFERANT_PLZ";
    static constexpr std::string_view FELD_ANMST_DATENLIEFERANT_ORT = "DATENLIEFERANT_ORT";
    static constexpr std::string_view FELD_ANMST_DATENLIEFERANT_TELEFON = "DATENLIEFERANT_TELEFON";
    static constexpr std::string_view FELD_ANMST_DATENLIEFERANT_EMAIL = "DATENLIEFERANT_EMAIL";

    static constexpr std::string_view FELD_ANMST_MANDANT_NAME = "MANDANT_NAME";
    static constexpr std::string_view FELD_ANMST_MANDANT_VORNAME = "MANDANT_VORNAME";
    static constexpr std::string_view FELD_ANMST_MANDANT_NUMMER = "MANDANT_NUMMER";
    static constexpr std::string_view FELD_ANMST_MANDANT_BEARBEITER_KENNZEICHEN = "MANDANT_BEARBEITER_KENNZEICHEN";

    static constexpr std::string_view FELD_ANMST_EDS_TYP = "EDS_TYP";
    static constexpr std::string_view FELD_ANMST_EDS_TYP_VERSION = "EDS_TYP_VERSION";
    static constexpr std::string_view FELD_ANMST_ERSTELLUNGS_DATUM = "ERSTELLUNGS_DATUM";
};

}  // namespace vemo::print::businesslogic::anmst::fixations
