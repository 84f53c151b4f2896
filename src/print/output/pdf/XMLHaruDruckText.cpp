#include "print/output/pdf/XMLHaruDruckText.h"

#include "print/druck/DruckZeile.h"
#include "print/output/pdf/OutputChannelPDFUtils.h"

namespace vemo::print::output::pdf {

void XMLHaruDruckText::render(OutputChannelPDF& channel, DruckContainer& container, const OutputNode& node) const {
    renderText(channel, container, node, hasBreite() ? std::optional(getBreite()) : std::nullopt);
}

void XMLHaruDruckText::renderInSpalte(OutputChannelPDF& channel, DruckContainer& spalte, const OutputNode& node,
                                      std::int32_t spaltenBreite) const {
    renderText(channel, spalte, node, getBreite() == 0 || getBreite() > spaltenBreite ? spaltenBreite : getBreite());
}

void XMLHaruDruckText::renderText(OutputChannelPDF& channel, DruckContainer& container, const OutputNode& node,
                                  std::optional<std::int32_t> breite) const {
    PRINT_TRACE("XMLHaruDruckText::render");
    const OutputContext& context = *node.getContext();
    VEmOString wert;
    if (!requireInhalt() || !requireBreite(breite.has_value()) || !getWert(context, wert)) {
        PRINT_TRACE_OMIT_END();
        return;
    }
    PRINT_DEBUG("Print text at position %d for field \"%s\"", getXpos(), getInhalt());
    DruckPosInfo posInfo;
    if (!platziere(channel, container, node, posInfo, getInhalt())) {
        PRINT_TRACE_OMIT_END();
        return;
    }
    zaehleZusammenMit(channel, container, posInfo);

    DruckText& text = ersetzeSeitenzahlen_.get()
                          ? addSeitenText(container, context, posInfo, std::move(wert))
                          : container.emplace<DruckText>(posInfo, std::move(wert), getGroesse(), DruckText::NORMAL,
                                                         DruckText::HELVETICA);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): requireBreite has checked it
    text.setBreite(DruckPosition(*breite));
    text.setKeinUmbruch(!textumbruch_.get());
    text.setUnterstreichen(unterstrichen_.get());
    applySchrift(text);
    rahmen_.applyTo(text);
}

bool XMLHaruDruckText::requireBreite(bool vorhanden) const {
    if (!vorhanden) {
        PRINT_ERROR("No width specified in format info used to printout field=\"%s\". Ignoring output", getInhalt());
    }
    return vorhanden;
}

bool XMLHaruDruckText::getWert(const OutputContext& context, VEmOString& wert) const {
    if (OutputChannelPDFUtils_getVariableAsString(context, getInhalt(), wert)) {
        return true;
    }
    if (ignoriertKeinInhalt()) {
        return false;
    }
    VEmOString kennung;
    const VEmOString ort = context.getStringVariable("feld.kennung", kennung)
                               ? PRINT_MESSAGE("bei Feld mit Kennung=%s", kennung)
                               : PRINT_MESSAGE("im Context mit ID=%u", context.getContextId());
    const VEmOString meldung =
        PRINT_MESSAGE("Kein Wert mit Schluessel=\"%s\" %s definiert. Ignoriere die Ausgabe!", getInhalt(), ort);
    if (context.hasEntry("feld.kennzahlIgnoriert")) {
        PRINT_INFO("%s [Kennzahl-Loeschung]", meldung);
    } else {
        PRINT_WARN("%s", meldung);
    }
    PRINT_DEBUG("Dump des OutputNodes: %s", context.dumpToString());
    return false;
}

DruckText& XMLHaruDruckText::addSeitenText(DruckContainer& container, const OutputContext& context,
                                           const DruckPosInfo& posInfo, VEmOString wert) const {
    if (dynamic_cast<const DruckZeile*>(&container)) {
        // Despite these words the text is printed; stored page descriptions may rely on that.
        PRINT_WARN(
            "Fehler bei Ausgabe von >%s<! Ein >XMLHaruDruckText< mit gesetztem Attribut >%s< ist nicht innerhalb "
            "einer >XMLHaruDruckZeile< erlaubt - Ausgabe wird ignoriert",
            getInhalt(), "ersetzeSeitenzahlen");
    }
    auto& text = container.emplace<DruckTextSeite>(posInfo, std::move(wert), getGroesse(), DruckText::NORMAL,
                                                   DruckText::HELVETICA);
    if (VariableText variable; context.findStringVariable(getInhalt(), variable)) {
        text.suchePlatzhalterIn(variable.writtenByAuthor());
    }
    return text;
}

}  // namespace vemo::print::output::pdf
