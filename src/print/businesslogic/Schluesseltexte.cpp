#include "print/businesslogic/Schluesseltexte.h"

#include <algorithm>
#include <limits>

namespace vemo::print::businesslogic {
namespace {

struct Rechtsform {
    std::int32_t schluessel;
    std::string_view text;
};

constexpr Rechtsform RECHTSFORMEN[] = {
    {11, "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
    {12,
     "Sonstige(r) Einzelgewerbetreibende(r) (außer Hausgewerbetreibende oder gleichgestellte "
     "Person nach dem Heimarbeitergesetz)"_latin9},
    {13, "Land- oder Forstwirt"},
    {14, "Angehörige(r) der freien Berufe"_latin9},
    {15, "Sonstige selbstständig tätige Person"_latin9},
    {16, "Person mit Beteiligungen an gewerbl. Personengesellschaften"},
    {19, "Sonstige natürliche Person"_latin9},
    {20, "Atypische stille Gesellschaft"},
    {21, "Offene Handelsgesellschaft"},
    {22, "Kommanditgesellschaft"},
    {23, "GmbH u. Co. KG"},
    {24, "GmbH u. Co. OHG"},
    {25, "Aktiengesellschaft u. Co. KG"},
    {26, "Aktiengesellschaft u. Co. OHG"},
    {27, "Gesellschaft des bürgerlichen Rechts"_latin9},
    {28, "Europäische wirtschaftliche Interessenvereinigung"_latin9},
    {29, "Sonstige Personengesellschaft (z.B. Gundstücksgemein. o. Ä.)"_latin9},
    {31, "Aktiengesellschaft"},
    {32, "Kommanditgesellschaft auf Aktien"},
    {33, "Kolonialgesellschaft"},
    {34, "Bergrechtliche Gewerkschaft"},
    {35, "Gesellschaft mit beschränkter Haftung"_latin9},
    {41, "Kreditgenossenschaft, die Kredite ausschließlich an ihre Mitglieder gewährt"_latin9},
    {42,
     "Zentralkasse, die Kredite ausschließlich an ihre Mitglieder gewährt und sich auf "
     "genossenschaftl. Aufgaben beschränkt"_latin9},
    {43, "Landwirtschaftl. Nutzungs- oder Verwaltungsgenossenschaft"},
    {44, "Realgemeinde"},
    {49, "Andere Erwerbs- oder Wirtschaftsgenossenschaft"},
    {51, "Versicherungsverein auf Gegenseitigkeit"},
    {59, "Sonstige juristische Person des privaten Rechts"},
    {61, "Nichtrechtsfähiger Verein, Anstalt, Stiftung oder anderes Zweckvermögen"_latin9},
    {71, "Staatsbank"},
    {72, "Öffentliche oder unter Staatsaufsicht stehende Sparkasse"_latin9},
    {73, "Sonstige Kreditanstalt des öffentlichen Rechts"_latin9},
    {74, "Öffentl.-rechtl. Versorgungs-, Verkehrs- oder Hafenbetrieb"_latin9},
    {79, "Sonstiger Betrieb gewerblicher Art von jur. Personen des öffentlichen Rechts"_latin9},
    {81, "Gebietskörperschaft"_latin9},
    {82, "Öffentl.-rechtl. Religionsgemeinschaft"_latin9},
    {91, "Ausländische Körperschaft"_latin9},
    {92, "Ausländische Personengesellschaft"_latin9},
    {99, "Sonstige ausländische Rechtsform"_latin9},
};

struct Religion {
    std::string_view schluessel;
    std::string_view text;
    std::int32_t abJahr = std::numeric_limits<std::int32_t>::min();
};

constexpr Religion RELIGIONEN[] = {
    {"01", "evangelisch-lutherisch"},
    {"02", "evangelisch"},
    {"03", "römisch-katholisch"_latin9},
    {"04", "altkatholisch"},
    {"05", "evangelisch-reformiert"},
    {"06", "evangelisch-uniert"},
    {"07", "franz. reformiert"},
    {"08", "israelitisch"},
    {"09", "jüdisch"_latin9},
    {RELIGION_SONSTIGE, "sonstige"},
    {"11", "keine Religion"},
    {"12", "israelitisch-württembergisch"_latin9},
    {"13", "freireligiös - badisch"_latin9},
    {"14", "freireligiös - Pfalz"_latin9},
    {"15", "freireligiös - Mainz"_latin9},
    {"16", "freie Religionsgemeinschaft Alzey"},
    {"17", "freireligiöse Gemeinde Offenbach"_latin9},
    {"18", "israelitische Kultussteuer Frankfurt"},
    {"19", "israelitische Kultussteuer Land Hessen"},
    {"20", "evangelisch-reformierte Kirche Bückeburg"_latin9, 2000},
    {"21", "evangelisch-reformierte Kirche Stadthagen", 2000},
    {"22", "evangelisch-reformierte Gemeinde Göttingen"_latin9, 2000},
    {"23", "jüdische Gemeinde Hannover"_latin9, 2000},
    {"24", "jüdische Gemeinde Hamburg"_latin9, 2006},
};

struct ReligionFelder {
    std::string_view schluessel;
    std::string_view freieReligion;
};

constexpr ReligionFelder RELIGION_FELDER[] = {
    {"0100402", "0100422"}, {"0100410", "0100430"}, {"0100411", "0100431"}, {"0100412", "0100432"},
    {"0100413", "0100433"}, {"0100414", "0100434"}, {"0100415", "0100435"}, {"0100416", "0100436"},
    {"0100417", "0100437"}, {"0100418", "0100438"}, {"0100419", "0100439"}, {"0100420", "0100440"},
    {"0100421", "0100441"}, {"0101002", "0101022"}, {"0101010", "0101030"}, {"0101011", "0101031"},
    {"0101012", "0101032"}, {"0101013", "0101033"}, {"0101014", "0101034"}, {"0101015", "0101035"},
    {"0101016", "0101036"}, {"0101017", "0101037"}, {"0101018", "0101038"}, {"0101019", "0101039"},
    {"0101020", "0101040"}, {"0101021", "0101041"},
};
static_assert(std::ranges::is_sorted(RELIGION_FELDER, {}, &ReligionFelder::schluessel));

}  // namespace

std::string_view getRechtsformText(std::int32_t schluessel) {
    const auto* row = std::ranges::find(RECHTSFORMEN, schluessel, &Rechtsform::schluessel);
    return row != std::end(RECHTSFORMEN) ? row->text : SCHLUESSEL_UNBEKANNT;
}

std::string_view getReligionText(std::string_view wert, std::int32_t jahr) {
    const auto* row = std::ranges::find(RELIGIONEN, wert, &Religion::schluessel);
    return row != std::end(RELIGIONEN) && jahr >= row->abJahr ? row->text : SCHLUESSEL_UNBEKANNT;
}

std::string_view getFreieReligionFeld(std::string_view feldkennung) {
    const auto rows = std::ranges::equal_range(RELIGION_FELDER, feldkennung, {}, &ReligionFelder::schluessel);
    return rows.empty() ? std::string_view() : rows.front().freieReligion;
}

}  // namespace vemo::print::businesslogic
