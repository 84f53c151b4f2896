// From which fields the sender blocks of registration returns are made.
#pragma once

#include "print/businesslogic/anmst/fixations/AnmStFeldkennungen.h"

namespace vemo::print::businesslogic::anmst::fixations {

/// The field ids of one party. It counts as present when the case has its second or its third name part.
struct AbsenderFelder {
    std::string_view name1{};
    std::string_view name2{};
    std::string_view name3;
    std::string_view strasse;
    std::string_view hausnummer;
    std::string_view hausnummerZusatz;
    std::string_view plz;
    std::string_view ort;
    std::string_view telefon;
    std::string_view email;
};

namespace absender {

using Id = AnmStFeldkennungen;

inline constexpr AbsenderFelder ZMDO_UNTERNEHMEN{
    .name3 = "Name_Unternehmen",
    .strasse = "Strasse",
    .hausnummer = "Hausnummer",
    .hausnummerZusatz = "Hausnummer_Zusatz",
    .plz = "PLZ",
    .ort = "Ort",
    .telefon = "Telefon",
    .email = "Email",
};

inline constexpr AbsenderFelder KAPESTA_SCHULDNER{
    .name3 = Id::FELD_KAPESTA_SCHULDNER_NAME,
    .strasse = Id::FELD_KAPESTA_SCHULDNER_STRASSE,
    .hausnummer = Id::FELD_KAPESTA_SCHULDNER_HAUSNUMMER,
    .hausnummerZusatz = Id::FELD_KAPESTA_SCHULDNER_HSNR_ZUSATZ,
    .plz = Id::FELD_KAPESTA_SCHULDNER_PLZ,
    .ort = Id::FELD_KAPESTA_SCHULDNER_ORT,
    .telefon = Id::FELD_KAPESTA_SCHULDNER_TELEFON,
    .email = Id::FELD_KAPESTA_SCHULDNER_EMAIL,
};

inline constexpr AbsenderFelder KAPESTIN_VERTRETER{
    .name1 = Id::FELD_KAPESTIN_VERTRETER_VORNAME,
    .name2 = Id::FELD_KAPESTIN_VERTRETER_NAME,
    .name3 = Id::FELD_KAPESTIN_VERTRETER_KAPITALGESELLSCHAFT,
    .strasse = Id::FELD_KAPESTIN_VERTRETER_STRASSE,
    .hausnummer = Id::FELD_KAPESTIN_VERTRETER_HAUSNUMMER,
    .hausnummerZusatz = Id::FELD_KAPESTIN_VERTRETER_HSNR_ZUSATZ,
    .plz = Id::FELD_KAPESTIN_VERTRETER_PLZ,
    .ort = Id::FELD_KAPESTIN_VERTRETER_ORT,
    .telefon = Id::FELD_KAPESTIN_VERTRETER_TELEFON,
    .email = Id::FELD_KAPESTIN_VERTRETER_EMAIL,
};

/// Both kinds of capital-gains return have the same adviser fields.
inline constexpr AbsenderFelder KAPEST_BERATER{
    .name1 = Id::FELD_KAPESTA_BERATER_BEZEICHNUNG,
    .name2 = Id::FELD_KAPESTA_BERATER_VORNAME,
    .name3 = Id::FELD_KAPESTA_BERATER_NAME,
    .strasse = Id::FELD_KAPESTA_BERATER_STRASSE,
    .hausnummer = Id::FELD_KAPESTA_BERATER_HAUSNUMMER,
    .hausnummerZusatz = Id::FELD_KAPESTA_BERATER_HSNR_ZUSATZ,
    .plz = Id::FELD_KAPESTA_BERATER_PLZ,
    .ort = Id::FELD_KAPESTA_BERATER_ORT,
    .telefon = Id::FELD_KAPESTA_BERATER_TELEFON,
    .email = Id::FELD_KAPESTA_BERATER_EMAIL,
};

inline constexpr AbsenderFelder UNTERNEHMER{
    .name1 = Id::FELD_ANMST_UNTERNEHMER_BEZEICHNUNG,
    .name2 = Id::FELD_ANMST_UNTERNEHMER_VORNAME,
    .name3 = Id::FELD_ANMST_UNTERNEHMER_NACHNAME,
    .strasse = Id::FELD_ANMST_UNTERNEHMER_STRASSE,
    .hausnummer = Id::FELD_ANMST_UNTERNEHMER_HAUSNUMMER,
    .hausnummerZusatz = Id::FELD_ANMST_UNTERNEHMER_HSNR_ZUSATZ,
    .plz = Id::FELD_ANMST_UNTERNEHMER_PLZ,
    .ort = Id::FELD_ANMST_UNTERNEHMER_ORT,
    .telefon = Id::FELD_ANMST_UNTERNEHMER_TELEFON,
    .email = Id::FELD_ANMST_UNTERNEHMER_EMAIL,
};

inline constexpr AbsenderFelder BERATER{
    .name1 = Id::FELD_ANMST_BERATER_BEZEICHNUNG,
    .name2 = Id::FELD_ANMST_BERATER_VORNAME,
    .name3 = Id::FELD_ANMST_BERATER_NACHNAME,
    .strasse = Id::FELD_ANMST_BERATER_STRASSE,
    .hausnummer = Id::FELD_ANMST_BERATER_HAUSNUMMER,
    .hausnummerZusatz = Id::FELD_ANMST_BERATER_HSNR_ZUSATZ,
    .plz = Id::FELD_ANMST_BERATER_PLZ,
    .ort = Id::FELD_ANMST_BERATER_ORT,
    .telefon = Id::FELD_ANMST_BERATER_TELEFON,
    .email = Id::FELD_ANMST_BERATER_EMAIL,
};

}  // namespace absender
}  // namespace vemo::print::businesslogic::anmst::fixations
