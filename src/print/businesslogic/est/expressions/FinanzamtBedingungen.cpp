/*
 * Answers two questions about a printout from three global variables: the running mode, the print
 * mode and the signature mark. The helpers turn each variable into a small typed value that keeps
 * "not set" apart from a plain no, and the two evaluate methods combine these values.
 * EStVorbereitung::exportIstSigniert writes the signature mark, so the preparation has to run
 * before the conditions are evaluated. Both conditions answer false when the global variables
 * can't be had.
 */
#include "print/businesslogic/est/expressions/FinanzamtBedingungen.h"

#include <optional>

#include "print/businesslogic/BaseFixation.h"
#include "print/businesslogic/est/fixations/EStVorbereitung.h"
#include "print/util/Log.h"

using vemo::print::businesslogic::BaseFixation;

namespace {

enum class Betriebsmodus { SERVER, ANDERER, UNBEKANNT };

// A missing variable and the explicit unknown value end in the same result, so callers need not
// tell them apart. Text that is neither the unknown nor the server value counts as ANDERER.
Betriebsmodus getBetriebsmodus(const FormatStateVariables& global) {
    VEmOString modus;
    if (!global.getStringVariable(BaseFixation::EXPORT_BETRIEBSMODUS, modus) ||
        modus == BaseFixation::BETRIEBSMODUS_UNBEKANNT) {
        PRINT_ERROR(
            "Es liegt keine Information ueber den Betriebsmodus vor - wird ignoriert bzw. es wird davon ausgegangen, dass fuer FA bestimmt ist");
        return Betriebsmodus::UNBEKANNT;
    }
    return modus == BaseFixation::BETRIEBSMODUS_SERVER ? Betriebsmodus::SERVER : Betriebsmodus::ANDERER;
}

// An empty result means that the request carries no print mode, which callers must not read as
// "not live".
std::optional<bool> istLive(const FormatStateVariables& global) {
    std::int32_t modus = 0;
    if (!global.getIntVariable(RequestVariables::VARIABLE_FRAMEWORK_MODE, modus)) {
        return std::nullopt;
    }
    return modus == RequestVariables::MODE_LIVE;
}

std::optional<bool> istSigniert(const FormatStateVariables& global) {
    VEmOString signiert;
    if (!global.getStringVariable(EStVorbereitung::EXPORT_SCHLUESSEL_STEUERFALL_ISTSIGNIERT, signiert)) {
        return std::nullopt;
    }
    // Compares with "ja" exactly, so any other text that is set counts as not signed.
    return signiert == EStVorbereitung::EXPORT_WERT_JA;
}

}  // namespace

bool Bedingung_fuerFABestimmt::evaluate(FormatState* state, const Parameters* /*extra*/) {
    PRINT_TRACE("Bedingung_fuerFABestimmt::evaluate");
    Variables global;
    if (!getGlobalVariables(state, global)) {
        return false;
    }
    const Betriebsmodus modus = getBetriebsmodus(*global);
    if (modus == Betriebsmodus::SERVER) {
        return false;
    }
    const std::optional<bool> live = istLive(*global);
    const std::optional<bool> signiert = istSigniert(*global);
    // This logs and goes on, because an unknown running mode still decides the result below
    // without either value.
    if (!live.has_value() || !signiert.has_value()) {
        PRINT_ERROR(">%s< oder >%s< ist nicht gesetzt!", RequestVariables::VARIABLE_FRAMEWORK_MODE,
                    EStVorbereitung::EXPORT_SCHLUESSEL_STEUERFALL_ISTSIGNIERT);
    }
    // An empty optional equals neither true nor false. With a known running mode, a missing print
    // mode or signature mark therefore gives false, while live with "nein" gives true.
    return modus == Betriebsmodus::UNBEKANNT || (live == true && signiert == false);
}

bool Bedingung_nichtFuerFABestimmt::evaluate(FormatState* state, const Parameters* /*extra*/) {
    PRINT_TRACE("Bedingung_nichtFuerFABestimmt::evaluate");
    Variables global;
    if (!getGlobalVariables(state, global) || getBetriebsmodus(*global) == Betriebsmodus::SERVER) {
        return false;
    }
    // Holds for a print mode that is known and not live. An unknown one falls through, and the
    // signature mark then decides alone.
    if (istLive(*global) == false) {
        return true;
    }
    const std::optional<bool> signiert = istSigniert(*global);
    if (!signiert.has_value()) {
        PRINT_ERROR(
            "Es liegt keine Information vor, ob der Steuerfall signiert ist - wird ignoriert bzw. es wird davon ausgegangen, dass fuer FA bestimmt ist");
    }
    return signiert == true;
}
