// The exports of EStVorbereitung about the request and the transmission: print mode, ticket, time and vendor.
#include "host/vemoutil/StringUtil.h"
#include "print/businesslogic/est/fixations/EStVorbereitung.h"
#include "print/util/Log.h"

namespace {

struct DruckModusTexte {
    const char* name;
    const char* hinweis;
    bool gueltig;
};

// Gives the name, the notice for the page and whether the mode is a proper one. The live mode has
// a single blank as its notice, so its page shows no visible remark.
DruckModusTexte texteOf(RequestVariables::redaverar_mode_t modus) {
    switch (modus) {
        case RequestVariables::MODE_PREVIEW:
            return {"PREVIEW", "*** Entwurf ***", true};
        case RequestVariables::MODE_LIVE:
            return {"LIVE", " ", true};
        case RequestVariables::MODE_DEBUG:
            return {"DEBUG", "*** Debugversion ***", true};
        case RequestVariables::MODE_UNKNOWN:
            return {"UNKNOWN", "Unbekannter Druckmodus", false};
    }
    // Reached by a number that matches none of the cases. That can happen because getDruckModus
    // casts the integer from the request without checking its range.
    return {"UNGUELTIG", "Ungueltiger Druckmodus", false};
}

}  // namespace

RequestVariables::redaverar_mode_t EStVorbereitung::getDruckModus(const Variables& rootVariables) {
    std::int32_t modus = RequestVariables::MODE_UNKNOWN;
    // The result of the lookup is not needed, because the preset value stands for a missing mode.
    rootVariables->getIntVariable(RequestVariables::VARIABLE_FRAMEWORK_MODE, modus);
    return static_cast<RequestVariables::redaverar_mode_t>(modus);
}

void EStVorbereitung::prepareDruckModus(RequestVariables::redaverar_mode_t modus, SimplyTypedMap* out) {
    const DruckModusTexte texte = texteOf(modus);
    // A bad mode is logged but doesn't stop the export. Both variables are set in any case, and
    // the error text itself becomes the notice on the page.
    if (!texte.gueltig) {
        PRINT_ERROR("%s", texte.hinweis);
    }
    out->setStringVariable("export.druckmodus", texte.name);
    out->setStringVariable(EXPORT_druckmodus_hinweis, texte.hinweis);
}

void EStVorbereitung::prepareTransferTicket(std::string_view ticket, SimplyTypedMap* out) {
    // Without a ticket the variable stays unset, so a description can tell "no ticket" from a
    // ticket with a value.
    if (!ticket.empty()) {
        out->setStringVariable(EXPORT_hashcode_transferticket, literalText(VEmOString(ticket)));
    }
}

void EStVorbereitung::prepareUebermittlungsZeitpunkt(const vemo::data::VEmOSteuerFallBase* fall, SimplyTypedMap* out) {
    if (!istSteuerfallGesetzt(fall)) {
        return;
    }
    VemoDate zeitpunkt;
    // A case that has no transmission time is normal here and gets a debug line, not an error.
    // Neither the date nor the time is exported then.
    if (!fall->getUebermittlungsZeitpunkt(zeitpunkt)) {
        PRINT_DEBUG("Uebermittlungszeitpunkt nicht gesetzt!");
        return;
    }
    // Date and time are formatted and checked one by one, so an empty result for one doesn't hold
    // back the other. A transmission on 5 March 2010 at 14:07:09 gives "05.03.2010" and
    // "14:07:09".
    const auto exportFormatted = [&](std::string_view name, std::string_view pattern) {
        if (VEmOString text = zeitpunkt.getFormatted(pattern); !text.empty()) {
            out->setStringVariable(name, std::move(text));
        }
    };
    exportFormatted(EXPORT_meta_datenuebermittlung_datum, "%d.%m.%Y");
    exportFormatted(EXPORT_meta_datenuebermittlung_zeit, "%H:%M:%S");
}

void EStVorbereitung::exportHerstellerID(const vemo::data::VEmOSteuerFallBase* fall, const SimplyTypedMap* in,
                                         SimplyTypedMap* out) {
    PRINT_TRACE("EStVorbereitung::exportHerstellerID");
    if (!istSteuerfallGesetzt(fall)) {
        PRINT_TRACE_OMIT_END();
        return;
    }
    const VariableText prefix = getParameter(in, "schluesselbereich.prefixFuerSteuerIds");
    const VEmOString& id = fall->getHerstellerID();
    // An empty id gives a single blank without the prefix, so the page doesn't show a label with
    // nothing behind it. The variable is set whenever there is a case.
    out->setStringVariable("export.schluesselbereich.herstellerid", id.empty() ? " " : prefix + literalText(id));
}

void EStVorbereitung::exportFusstext(const vemo::data::VEmOSteuerFallBase* fall, const Variables& rootVariables,
                                     const SimplyTypedMap* in, SimplyTypedMap* out) {
    PRINT_TRACE("EStVorbereitung::exportFusstext");
    if (!istSteuerfallGesetzt(fall)) {
        PRINT_TRACE_OMIT_END();
        return;
    }
    VariableText fusstext;
    rootVariables->getStringVariable(RequestVariables::INITIAL_MAP_PARAMETER_HERSTELLER_FUSSTEXT, fusstext);
    // The vendor's footer is optional and is left unset when empty. The program version below is
    // exported regardless, with its prefix from the page description in front.
    if (!fusstext.empty()) {
        out->setStringVariable(EXPORT_meta_fusstext, fusstext);
    }
    const VariableText version = literalText(formatiereProgrammVersion(fall->getProgrammVersion()));
    out->setStringVariable(EXPORT_meta_programmversion, getParameter(in, INPUT_PREFIX_PROGRAMMVERSION) + version);
}

VEmOString EStVorbereitung::formatiereProgrammVersion(std::string_view version) {
    using vemo::util::replacePattern;
    // Commas have to become dots and blanks have to go, in two passes: "10, 3" turns into "10. 3"
    // and then into "10.3".
    return replacePattern(replacePattern(version, ",", "."), " ", "");
}
