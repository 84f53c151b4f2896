#include "print/output/pdf/XMLHaruDruckText.h"

#include "print/druck/DruckZeile.h"
#include "print/output/pdf/OutputChannelPDFUtils.h"

namespace vemo::print::output::pdf {

namespace {

constexpr std::string_view nameIn(std::string_view reference) {
    return reference.substr(2, reference.size() - 3);
}

/// The references that the layout fills in, and that a text with ersetzeSeitenzahlen keeps for it.
constexpr std::string_view SEITENZAHLEN[] = {nameIn(DruckTextSeite::SEITENNUMMER),
                                             nameIn(DruckTextSeite::SEITENGESAMT)};

}  // namespace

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
    VariableText wert;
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

    DruckText& text =
        ersetzeSeitenzahlen_.get()
            ? addSeitenText(container, posInfo, wert)
            : container.emplace<DruckText>(posInfo, wert.str(), getGroesse(), DruckText::NORMAL, DruckText::HELVETICA);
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

bool XMLHaruDruckText::getWert(const OutputContext& context, VariableText& wert) const {
    const auto kept = ersetzeSeitenzahlen_.get() ? std::span(SEITENZAHLEN) : std::span<const std::string_view>();
    if (OutputChannelPDFUtils_getDrawnText(context, getInhalt(), wert, kept)) {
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

DruckText& XMLHaruDruckText::addSeitenText(DruckContainer& container, const DruckPosInfo& posInfo,
                                           const VariableText& wert) const {
    if (dynamic_cast<const DruckZeile*>(&container)) {
        // Despite these words the text is printed; stored page descriptions may rely on that.
        PRINT_WARN(
            "Fehler bei Ausgabe von >%s<! Ein >XMLHaruDruckText< mit gesetztem Attribut >%s< ist nicht innerhalb "
            "einer >XMLHaruDruckZeile< erlaubt - Ausgabe wird ignoriert",
            getInhalt(), "ersetzeSeitenzahlen");
    }
    auto& text =
        container.emplace<DruckTextSeite>(posInfo, wert.str(), getGroesse(), DruckText::NORMAL, DruckText::HELVETICA);
    text.suchePlatzhalterIn(wert.writtenByAuthor());
    return text;
}

}  // namespace vemo::print::output::pdf
