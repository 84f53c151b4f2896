/*
 * Fills the output map for a registration return. The run's case and the global variables are
 * obtained first, and nothing is exported if either is missing; after that the same service and
 * maps are handed from step to step. Steps shared with other returns are calls to EStVorbereitung
 * and BaseFixation, while the senders, the listed fields and the registration type are worked out
 * here. For the senders, the Unterfallart selects the parties, the data fields of each party are
 * put together into a block, and the blocks found are numbered. The helpers are static and work on
 * their arguments alone.
 */
#include "print/businesslogic/anmst/fixations/AnmStVorbereitung.h"

#include <algorithm>

#include "host/vemoutil/StringUtil.h"
#include "print/businesslogic/BaseFixation.h"
#include "print/businesslogic/est/fixations/EStVorbereitung.h"
#include "print/util/Log.h"

namespace vemo::print::businesslogic::anmst::fixations {

void AnmStVorbereitung::evaluate(FormatState* state, const ExportNames& /*exportNames*/, const SimplyTypedMap* in,
                                 SimplyTypedMap* out) {
    PRINT_TRACE("AnmStVorbereitung::evaluate");
    Service service;
    Variables rootVariables;
    const auto* fall = getAnmeldeSteuerFall(state, service);
    // The case is tested first, so without one the global variables are not looked up at all. Both
    // tests come before the first export, which keeps a run without a usable case from leaving a
    // half-filled map.
    if (!fall || !getVariables(state, FormatState::SCOPE_GLOBAL, rootVariables)) {
        PRINT_TRACE_OMIT_END();
        return;
    }

    EStVorbereitung::exportIstSigniert(rootVariables, fall);
    EStVorbereitung::exportNamenSteuerpflichtige(service, in, out);
    EStVorbereitung::exportTestfall(service, out);
    BaseFixation::exportBetriebsModus(rootVariables);
    BaseFixation::exportSteuernummer(fall, in, out, "export.steuernummer");
    exportAlleAbsender(service, *fall, in, out);
    // Two lists from the input go through the same routine; the last argument passes on to
    // exportDataField whether the fields of that list are optional.
    exportFeldVariablen(state, in, out, "feldvariablen.feldids", false);
    exportFeldVariablen(state, in, out, "feldvariablen.feldids.optional", true);
    exportAnmeldeTyp(*fall, out);
    BaseFixation::exportiereVeranlagungsZeitraumKomplex(&fall->getVeranlagungszeitraum(), out,
                                                        EXPORT_SCHLUESSEL_ANMELDUNGSZEITRAUM, "Anmeldung zum ");
    EStVorbereitung::exportFinanzamtName(fall, out);
    out->setStringVariable(EStVorbereitung::EXPORT_meta_unterfallart, literalText(fall->getUnterfallartText()));
    EStVorbereitung::prepareDruckModus(EStVorbereitung::getDruckModus(rootVariables), out);
    EStVorbereitung::prepareTransferTicket(fall->getTransferTicket(), out);
    EStVorbereitung::prepareUebermittlungsZeitpunkt(fall, out);
    EStVorbereitung::exportDebugVariables(state, out, EStVorbereitung::DEBUG_FIELD_ID);
}

// Nothing to release here, because evaluate holds the service and the variables in locals.
void AnmStVorbereitung::finalize(FormatState* /*state*/) {
    PRINT_TRACE("AnmStVorbereitung::finalize");
}

// Null has two causes: there is no case at all, or the case is of another type. Only the second is
// logged here, and evaluate treats both alike. The service comes back through the reference, as
// the caller needs it for the exports that follow.
const AnmStVorbereitung::AnmeldeSteuerFall* AnmStVorbereitung::getAnmeldeSteuerFall(const FormatState* state,
                                                                                    Service& service) {
    const auto* fall = getSteuerFall(state, service);
    const auto* anmeldung = dynamic_cast<const AnmeldeSteuerFall*>(fall);
    if (fall && !anmeldung) {
        PRINT_FATAL("Steuerfall ist nicht vom Typ VEmOAnmeldeSteuerFall - AnmStVorbereitung wird abgebrochen");
    }
    return anmeldung;
}

// Chooses the parties by Unterfallart and numbers their blocks from 1. The order of the calls is
// the order of the numbers, so moving a call renumbers the senders.
void AnmStVorbereitung::exportAlleAbsender(const Service& service, const AnmeldeSteuerFall& fall,
                                           const SimplyTypedMap* in, SimplyTypedMap* out) {
    constexpr std::string_view beraterUeberschrift = "absender.berater.ueberschrift";
    int nummer = 1;
    // The number advances only when a block was written, so a party without a name leaves no gap.
    // For KapEStA without a named Schuldner, the Berater gets number 1; with one, the Berater gets
    // number 2.
    const auto exportNext = [&](std::string_view ueberschriftVariable, const AbsenderFelder& felder) {
        if (exportAbsender(service, in, out, nummer, getParameter(in, ueberschriftVariable), felder)) {
            ++nummer;
        }
    };

    const Unterfallart& art = fall.getUnterfallart();
    if (art == Unterfallart("ZMDO")) {
        VariableText ueberschrift = "Anschrift (TODO):";
        in->getStringVariable("absender.ueberschrift", ueberschrift);
        // The result can be ignored: this is the sole block of the branch, so no later number
        // depends on it.
        exportAbsender(service, in, out, nummer, ueberschrift, absender::ZMDO_UNTERNEHMEN);
    } else if (art == Unterfallart("KapEStA")) {
        exportNext("absender.schuldner.ueberschrift", absender::KAPESTA_SCHULDNER);
        exportNext(beraterUeberschrift, absender::KAPEST_BERATER);
    } else if (art == Unterfallart("KapEStInvStG")) {
        exportNext("absender.vertreter.ueberschrift", absender::KAPESTIN_VERTRETER);
        exportNext(beraterUeberschrift, absender::KAPEST_BERATER);
    } else {
        // The data supplier comes from the case itself and not from data fields, so it does not go
        // through exportNext. It takes number 1 unconditionally, and the parties below start at 2:
        // if the Unternehmer is missing, the Berater becomes 2, otherwise 3.
        BaseFixation::exportAbsenderDatenLieferant(in, out, nummer++, fall.getDatenLieferant(),
                                                   getParameter(in, BaseFixation::INPUT_DATENLIEFERANT_UEBERSCHRIFT));
        exportNext("absender.unternehmer.ueberschrift", absender::UNTERNEHMER);
        exportNext(beraterUeberschrift, absender::BERATER);
    }
}

// The name decides whether there is a block. A missing street, postcode, town, phone or email does
// not suppress it; those entries are passed on as empty optionals.
bool AnmStVorbereitung::exportAbsender(const Service& service, const SimplyTypedMap* in, SimplyTypedMap* out,
                                       int nummer, const VariableText& ueberschrift, const AbsenderFelder& felder) {
    PRINT_TRACE("AnmStVorbereitung::exportAbsender");
    const auto name = getName(service, felder);
    if (!name) {
        return false;
    }
    // Designated initialisers must follow the declaration order of BaseFixation::Absender, so a
    // reordering there has to be repeated here.
    const BaseFixation::Absender block{
        .name = *name,
        .strasseMitHausNr = getStrasseMitHausNr(service, felder),
        .plz = getFeldWert(service, felder.plz),
        .ort = getFeldWert(service, felder.ort),
        .telefonnr = getFeldWert(service, felder.telefon),
        .email = getFeldWert(service, felder.email),
    };
    BaseFixation::exportAbsenderBlock(in, out, nummer, block, ueberschrift);
    return true;
}

// Joins up to three name fields with blanks. Either name2 or name3 must be present; name1 on its
// own does not count as a name, and the whole block is then dropped.
std::optional<VEmOString> AnmStVorbereitung::getName(const Service& service, const AbsenderFelder& felder) {
    const auto name2 = getFeldWert(service, felder.name2);
    const auto name3 = getFeldWert(service, felder.name3);
    if (!name2 && !name3) {
        return std::nullopt;
    }
    const auto name1 = getFeldWert(service, felder.name1);
    const VEmOString name = (name1 ? *name1 + " " : "") + name2.value_or("");
    // With name3 alone, the text before trimming is a blank followed by name3; the trim takes that
    // leading blank away.
    return name3 ? vemo::util::trim(name + " " + *name3) : name;
}

// Joins street, house number and addition with blanks: "Ringweg", "12" and "a" become "Ringweg 12
// a". Leading zeros are trimmed from the house number but not from the addition.
std::optional<VEmOString> AnmStVorbereitung::getStrasseMitHausNr(const Service& service, const AbsenderFelder& felder) {
    VEmOString text = getFeldWert(service, felder.strasse).value_or("");
    if (const auto hausnummer = getFeldWert(service, felder.hausnummer)) {
        text += " " + vemo::util::trimLeadingZero(*hausnummer);
    }
    if (const auto zusatz = getFeldWert(service, felder.hausnummerZusatz)) {
        text += " " + *zusatz;
    }
    // Turns an empty result into no value, so that a party without any street data is passed on as
    // having none, not as having an empty street.
    return text.empty() ? std::nullopt : std::optional(text);
}

// Reads a comma-separated list of field ids from the input variable and exports each field under
// the common prefix followed by its id. With a prefix of "feld." the id "0212001" ends up as
// "feld.0212001".
void AnmStVorbereitung::exportFeldVariablen(const FormatState* state, const SimplyTypedMap* in, SimplyTypedMap* out,
                                            std::string_view listVariable, bool optional) {
    PRINT_TRACE("AnmStVorbereitung::exportFeldVariablen");
    std::vector<VEmOString> feldIds;
    PrintUtil_splitStringX(getParameter(in, listVariable).str(), ",", feldIds);
    for (const VEmOString& feldId : feldIds) {
        exportDataField(state, feldId, out, getParameter(in, "prefix.feldvariablen").str() + feldId, optional);
    }
}

// Exports the type as text, and only if it is one of the four known values: 58 is converted to
// "58", found in the table and written. A new type needs a row here, or its variable stays unset.
void AnmStVorbereitung::exportAnmeldeTyp(const AnmeldeSteuerFall& fall, SimplyTypedMap* out) {
    PRINT_TRACE("AnmStVorbereitung::exportAnmeldeTyp");
    constexpr std::string_view anmeldeTypen[] = {
        WERT_ANMELDETYP_DAUERFRIST_VERLAENGERUNG_SONDERVORAUSZAHLUNG,
        WERT_ANMELDETYP_DAUERFRIST_VERLAENGERUNG,
        WERT_ANMELDETYP_UMSATZSTEUER_VORANMELDUNG,
        WERT_ANMELDETYP_LOHNSTEUER_ANMELDUNG,
    };
    const VEmOString typ = vemo::util::int2String(fall.getAnmeldeTyp());
    // KEIN_ANMELDETYP is a normal state and passes silently; any other value outside the table is
    // logged and the run goes on.
    if (std::ranges::count(anmeldeTypen, typ) != 0) {
        out->setStringVariable(EXPORT_SCHLUESSEL_ANMELDETYP, typ);
    } else if (fall.getAnmeldeTyp() != AnmeldeSteuerFall::KEIN_ANMELDETYP) {
        PRINT_ERROR("Unbekannter Anmeldetyp [%s] fuer UFA [%s] - wird ignoriert", typ, fall.getUnterfallartText());
    }
}

}  // namespace vemo::print::businesslogic::anmst::fixations
