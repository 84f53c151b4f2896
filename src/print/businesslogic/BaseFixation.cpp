/*
 * Turns data of a tax case into named text variables for the printout. The preparations call the
 * static methods singly; most take prefixes and wordings from the parameters in `in`, values from
 * the case, the sender or the field data, and write the result to `out`. The running mode is
 * different: it is read from and written to the same variables, and only once. No state is kept
 * here, so the exports need no order among themselves. Unusable input is mostly logged and
 * replaced by a fallback or left out; only a null case in istSteuerfallSigniert is answered with
 * an exception.
 */
#include "print/businesslogic/BaseFixation.h"

#include "host/ruduzaziz/Steuernummer.h"
#include "host/vemoutil/StringUtil.h"
#include "print/util/PrintException.h"
#include "print/util/RequestVariables.h"

namespace vemo::print::businesslogic {
namespace {

using vemo::util::int2String;

// The numbers that arrive as text in the running mode variable. exportBetriebsModus maps them to
// the exported names, so "1" becomes "server".
enum RunningMode { SERVER = 1, CLIENT = 2, VAQ = 3 };

/// A case that is dispatched this way counts as signed, whatever its own flag says.
constexpr std::int32_t VERSANDART_SIGNIERT = 2;

constexpr std::string_view EXPORT_STEUERNUMMER_SEITE1_SB = "steuernummer_oder_ordnungsbegriff_seite1_sb";
constexpr std::string_view EXPORT_STEUERNUMMER_SEITE2FF = "steuernummer_oder_ordnungsbegriff_seite2ff";

// Index 0 is January, hence the minus one in getMonatsname. März needs the Latin-9 suffix for its
// umlaut; the other names are plain ASCII and have the same bytes either way.
constexpr std::string_view MONATSNAMEN[] = {"Januar", "Februar", "März"_latin9, "April",   "Mai",      "Juni",
                                            "Juli",   "August",  "September",   "Oktober", "November", "Dezember"};

// An invalid month gives an empty name after the log entry. For a period of kind MONAT that
// empties the whole text, and exportiereVeranlagungsZeitraumKomplex then exports nothing.
VEmOString monatAlsText(int monat) {
    VEmOString name;
    if (!BaseFixation::getMonatsname(monat, name)) {
        PRINT_ERROR("Ungueltiger Monat im Veranlagungszeitraum: %d - wird ignoriert", monat);
    }
    return name;
}

// Relies on the four quarter codes being consecutive: QUARTAL_1 + 2 gives 3 and so "3.
// Kalendervierteljahr". A code outside the range is logged and printed as the number it is, so the
// result is never empty.
VEmOString quartalAlsText(int code) {
    int nummer = code;
    if (code >= Veranlagungszeitraum::QUARTAL_1 && code <= Veranlagungszeitraum::QUARTAL_4) {
        nummer = code - Veranlagungszeitraum::QUARTAL_1 + 1;
    } else {
        PRINT_ERROR("Quartal im Veranlagungszeitraum nicht aufloesbar: %d - wird ignoriert", code);
    }
    return int2String(nummer) + ". Kalendervierteljahr";
}

// The wording without the year, which the caller appends. Day 5 of month 3 with the prefix "am "
// gives "am 5. März"; the other kinds ignore the prefix. An empty result means that there is no
// wording.
VEmOString zeitraumOhneJahr(const Veranlagungszeitraum& zeitraum, std::string_view praefix) {
    switch (zeitraum.art) {
        case Veranlagungszeitraum::KALENDERJAHR:
            return "Kalenderjahr";
        case Veranlagungszeitraum::TAG:
            return VEmOString(praefix) + int2String(zeitraum.tag) + ". " + monatAlsText(zeitraum.monat);
        case Veranlagungszeitraum::MONAT:
            return monatAlsText(zeitraum.monat);
        case Veranlagungszeitraum::QUARTAL:
            return quartalAlsText(zeitraum.quartal);
    }
    // Each case above returns, so only a kind that the switch does not list gets here.
    PRINT_ERROR("Unbekannte Veranlagungszeitraumart >%d< - wird ignoriert", zeitraum.art);
    return {};
}

// Turns an empty text into a missing one, because exportAbsenderBlock leaves out missing parts but
// would export an empty one together with its prefix.
std::optional<VEmOString> unlessEmpty(const VEmOString& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

}  // namespace

void BaseFixation::evaluate(FormatState* /*state*/, const ExportNames& /*exportNames*/, const SimplyTypedMap* /*in*/,
                            SimplyTypedMap* /*out*/) {
    PRINT_TRACE("BaseFixation::evaluate");
}

void BaseFixation::exportBetriebsModus(const Variables& variables) {
    PRINT_TRACE("BaseFixation::exportBetriebsModus");
    // Leaving here also skips the setup call, so setup runs at most once for a set of variables.
    if (variables->hasEntry(EXPORT_BETRIEBSMODUS)) {
        return;
    }
    VEmOString runningMode;
    // Without the variable the run continues as client, with an error in the log. A number that is
    // present but unknown is treated differently: it is exported as "unbekannt" and no setup is
    // called.
    if (!variables->getStringVariable(RequestVariables::INITIAL_MAP_PARAMETER_RUNNING_MODE, runningMode)) {
        PRINT_ERROR("Betriebsmodus per Variable %s NICHT angegeben - Annahme: Client-Betrieb",
                    RequestVariables::INITIAL_MAP_PARAMETER_RUNNING_MODE);
        variables->setStringVariable(EXPORT_BETRIEBSMODUS, BETRIEBSMODUS_CLIENT);
        setupClientMode(variables);
        return;
    }

    const std::int32_t nummer = vemo::util::string2Int(runningMode);
    const std::string_view modus = nummer == SERVER   ? BETRIEBSMODUS_SERVER
                                   : nummer == CLIENT ? BETRIEBSMODUS_CLIENT
                                   : nummer == VAQ    ? BETRIEBSMODUS_VAQ
                                                      : BETRIEBSMODUS_UNBEKANNT;
    variables->setStringVariable(EXPORT_BETRIEBSMODUS, modus);
    if (modus == BETRIEBSMODUS_UNBEKANNT) {
        PRINT_ERROR("Unbekannter Betriebsmodus von vemoprint: %d", nummer);
    } else if (modus == BETRIEBSMODUS_SERVER) {
        setupServerMode(variables);
    } else {
        // VAQ takes this branch too: "3" is exported as "vaq" but set up like a client.
        setupClientMode(variables);
    }
    PRINT_INFO("REdAVerar Betriebsmodus: %s", modus);
}

void BaseFixation::setupClientMode(const Variables& /*variables*/) {
    PRINT_TRACE("BaseFixation::setupClientMode");
}

void BaseFixation::setupServerMode(const Variables& /*variables*/) {
    PRINT_TRACE("BaseFixation::setupServerMode");
}

// For a tax number all three variables get the same text. For an Ordnungsbegriff they differ: page
// 1 shows the Ordnungsbegriff, the following pages the number from the case id. With any other
// type nothing is set, and the result is still true, so callers cannot detect that case from it.
bool BaseFixation::exportSteuernummerOderOrdnungsbegriff(const Service& service,
                                                         const vemo::data::VEmOSteuerFallBase* fall,
                                                         const SimplyTypedMap* in, SimplyTypedMap* out) {
    PRINT_TRACE("BaseFixation::exportSteuernummerOderOrdnungsbegriff");
    if (fall->getSteuernummerTyp() == STEUERNUMMERTYP_STEUERNUMMER) {
        const VariableText steuernummer = steuernummerMitPrefix(*fall, in);
        out->setStringVariable(EXPORT_STEUERNUMMER_SEITE1, steuernummer);
        out->setStringVariable(EXPORT_STEUERNUMMER_SEITE1_SB, steuernummer);
        out->setStringVariable(EXPORT_STEUERNUMMER_SEITE2FF, steuernummer);
    } else if (fall->getSteuernummerTyp() == STEUERNUMMERTYP_ORDNUNGSBEGRIFF) {
        const VariableText prefix = getParameter(in, "prefix.ordnungsbegriff");
        // Values from the data pass through literalText, while the prefix from the parameters is
        // used as it is. Keep that distinction when adding exports.
        out->setStringVariable(EXPORT_STEUERNUMMER_SEITE1, prefix + literalText(getOrdnungsbegriff(service, in)));
        // The variable is set to a single blank here rather than left unset.
        out->setStringVariable(EXPORT_STEUERNUMMER_SEITE1_SB, " ");
        // Unlike in steuernummerMitPrefix, the number is not passed through Format_StNr.
        out->setStringVariable(EXPORT_STEUERNUMMER_SEITE2FF, prefix + literalText(fall->getSteuerFallId().getStnr()));
    } else {
        PRINT_ERROR("Weder Steuernummer noch Ordnungsbegriff sind verfuegbar!");
    }
    return true;
}

bool BaseFixation::exportSteuernummer(const vemo::data::VEmOSteuerFallBase* fall, const SimplyTypedMap* in,
                                      SimplyTypedMap* out, std::string_view name) {
    PRINT_TRACE("BaseFixation::exportSteuernummer");
    out->setStringVariable(name, steuernummerMitPrefix(*fall, in));
    return true;
}

VariableText BaseFixation::steuernummerMitPrefix(const vemo::data::VEmOSteuerFallBase& fall, const SimplyTypedMap* in) {
    // Format_StNr receives only the pointer and no length, so the buffer must have the size of
    // this constant.
    char printed[STNR_BUFFER_SIZE];
    Format_StNr(fall.getSteuerFallId().getStnr(), printed);
    // Trimming removes blanks around the formatted number, so any gap before it has to come from
    // the prefix parameter.
    return getParameter(in, "prefix.steuernummer") + literalText(vemo::util::trim(printed));
}

// The page description names the field through "feldid.ordnungsbegriff". A value of blanks only
// counts as missing and leads to the standard text; any other value is returned untrimmed.
VEmOString BaseFixation::getOrdnungsbegriff(const Service& service, const SimplyTypedMap* in) {
    constexpr const char* standardwert = "siehe Seite 2 ff.";
    const VEmOString feldId = getParameter(in, "feldid.ordnungsbegriff").str();
    if (const auto wert = getFeldWert(service, feldId); wert && !vemo::util::trim(*wert).empty()) {
        return *wert;
    }
    PRINT_ERROR(
        "Ordnungsbegriff wurde erwartet aber unter Feldkennung >%s< nicht in den Nutzdaten (fuer Laufdatenbereich) "
        "gefunden - wird ignoriert und Standardwert >%s< benutzt",
        feldId, standardwert);
    return standardwert;
}

// Number 2 produces "export.absender.2.name" and so on. The heading and the name are always
// exported, even when empty, because Absender::name is not optional.
void BaseFixation::exportAbsenderBlock(const SimplyTypedMap* in, SimplyTypedMap* out, int nummer,
                                       const Absender& absender, const VariableText& ueberschrift) {
    const VEmOString basis = "export.absender." + int2String(nummer);
    const auto exportPart = [&](const char* ending, const std::optional<VEmOString>& text,
                                const VariableText& prefix = {}) {
        if (text) {
            out->setStringVariable(basis + ending, prefix + literalText(*text));
        }
    };
    out->setStringVariable(basis + ".ueberschrift", ueberschrift);
    exportPart(".name", absender.name);
    exportPart(".strasseMitHausNr", absender.strasseMitHausNr);
    exportPart(".plz", absender.plz);
    exportPart(".ort", absender.ort);
    exportPart(".telefonnr", absender.telefonnr, getParameter(in, "absender.prefix.telefonnr"));
    exportPart(".email", absender.email, getParameter(in, "absender.prefix.email"));
}

// Only telephone and e-mail are printed with a prefix, so only they are checked for being empty;
// otherwise the prefix would stand alone. The other parts are passed on as they are.
void BaseFixation::exportAbsenderDatenLieferant(const SimplyTypedMap* in, SimplyTypedMap* out, int nummer,
                                                const DatenLieferant& lieferant, const VariableText& ueberschrift) {
    PRINT_TRACE("BaseFixation::exportAbsenderDatenLieferant");
    const Absender absender{
        .name = lieferant.name,
        .strasseMitHausNr = lieferant.strasseMitHausNr,
        .plz = lieferant.plz,
        .ort = lieferant.ort,
        .telefonnr = unlessEmpty(lieferant.telefonnr),
        .email = unlessEmpty(lieferant.email),
    };
    exportAbsenderBlock(in, out, nummer, absender, ueberschrift);
}

// The period must not be null. On false, a value that `out` already holds under this name stays as
// it was.
bool BaseFixation::exportiereVeranlagungsZeitraumKomplex(const Veranlagungszeitraum* zeitraum, SimplyTypedMap* out,
                                                         std::string_view name, std::string_view praefix) {
    PRINT_TRACE("BaseFixation::exportiereVeranlagungsZeitraumKomplex");
    const VEmOString text = zeitraumOhneJahr(*zeitraum, praefix);
    if (text.empty()) {
        return false;
    }
    out->setStringVariable(name, text + " " + int2String(zeitraum->getJahr()));
    return true;
}

bool BaseFixation::getMonatsname(int monat, VEmOString& name) {
    PRINT_TRACE("BaseFixation::getMonatsname");
    // std::ssize is signed, so the comparison with an int stays signed too. Valid months are 1 to
    // 12; for others `name` is left untouched.
    if (monat < 1 || monat > std::ssize(MONATSNAMEN)) {
        return false;
    }
    name = MONATSNAMEN[monat - 1];
    return true;
}

// Either sign is enough: with the flag false and a Versandart of 2 the result is true. The null
// check has to stay ahead of the debug lines, which already read the case.
bool BaseFixation::istSteuerfallSigniert(const vemo::data::VEmOSteuerFallBase* fall) {
    PRINT_TRACE("BaseFixation::istSteuerfallSigniert");
    if (!fall) {
        PRINT_FATAL("Kein Steuerfall übergeben!");
        PRINT_THROW(PrintException, "Kein Steuerfall übergeben! - Abbruch.");
    }
    PRINT_DEBUG("Steuerfall ist signiert: %s", vemo::util::bool2String(fall->istSigniert()));
    PRINT_DEBUG("Steuerfall Versandart: %d", fall->getVersandart());
    return fall->istSigniert() || fall->getVersandart() == VERSANDART_SIGNIERT;
}

void BaseFixation::exportUnterschriftsblock(bool signiert, bool alternativ, std::string_view signiertA,
                                            std::string_view signiertB, std::string_view unsigniertA,
                                            std::string_view unsigniertB, std::string_view unterschriftlinie,
                                            const SimplyTypedMap* in, SimplyTypedMap* out) {
    PRINT_TRACE("BaseFixation::exportUnterschriftsblock");
    // Signed or unsigned is settled first, for both wordings, so the fallback below never mixes
    // them: an unsigned case without its A gets the unsigned B. There is no fallback from B to A,
    // and if both are empty the description is exported empty without a warning.
    const std::string_view a = signiert ? signiertA : unsigniertA;
    const std::string_view b = signiert ? signiertB : unsigniertB;
    VariableText beschreibung = getParameter(in, alternativ ? a : b);
    if (alternativ && beschreibung.empty()) {
        // A page description that has the text in one wording only must not lose it for the other.
        if (VariableText kurz = getParameter(in, b); !kurz.empty()) {
            PRINT_WARN("Der Text >%s< ist nicht definiert - an seiner Stelle wird >%s< gedruckt", a, b);
            beschreibung = std::move(kurz);
        }
    }
    out->setStringVariable("export.block103031.beschreibung", std::move(beschreibung));
    // A signed case gets no signature line: the variable is not set at all, rather than set to an
    // empty text.
    if (!signiert) {
        out->setStringVariable("export.block1030.unterschriftlinie", getParameter(in, unterschriftlinie));
    }
}

}  // namespace vemo::print::businesslogic
