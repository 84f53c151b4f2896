#include "print/output/pdf/XMLHaruSteuerung.h"

#include "print/output/pdf/OutputChannelPDF.h"
#include "print/util/DrawnText.h"

namespace vemo::print::output::pdf {

void XMLHaruErstelleDokument::render(OutputChannelPDF& channel, DruckContainer& /*container*/,
                                     const OutputNode& node) const {
    PRINT_TRACE("XMLHaruErstelleDokument::render");
    const VEmOString titel = getTitel(node);
    PRINT_DEBUG("Erstelle neues DruckDokument mit Lesezeichen >%s<.", titel);
    channel.createNewDocument(titel);
    renderChildren(channel, *channel.getCurOutputDocument(), node,
                   "Got an unknown Element within >XMLHaruErstelleDokument<. Ignoring it...");
}

VEmOString XMLHaruErstelleDokument::getTitel(const OutputNode& node) const {
    VEmOString titel = "-";
    if (!lesezeichen_.isSet()) {
        PRINT_ERROR(
            "Zur Angabe eines HaruDokuments ist ein Attribut >%s< mit Referenz auf eine gueltige Variable erforderlich "
            "- verwende >%s< als Lesezeichen",
            "lesezeichen", titel);
    } else if (VariableText wert; node.getContext()->getStringVariable(lesezeichen_.get(), wert)) {
        titel = vemo::print::util::drawnValue(wert, lesezeichen_.get()).str();
    } else {
        PRINT_ERROR("Konnte Variable >%s< nicht im Context finden - verwende >%s< als Lesezeichen", lesezeichen_.get(),
                    titel);
    }
    return titel;
}

void XMLHaruErstellePuffer::render(OutputChannelPDF& channel, DruckContainer& /*container*/,
                                   const OutputNode& node) const {
    PRINT_TRACE("XMLHaruErstellePuffer::render");
    if (!hasName()) {
        PRINT_ERROR("Kein >name< fuer XMLHaruErstellePuffer angegeben - wird ignoriert");
        PRINT_TRACE_OMIT_END();
        return;
    }
    channel.createVorlagenPuffer(getName(), getChildren(), node);
}

void XMLHaruDruckPuffer::render(OutputChannelPDF& channel, DruckContainer& container,
                                const OutputNode& /*node*/) const {
    PRINT_TRACE("XMLHaruDruckPuffer::render");
    if (!hasName()) {
        PRINT_ERROR("Kein >name< fuer XMLHaruDruckPuffer angegeben - wird ignoriert");
        PRINT_TRACE_OMIT_END();
        return;
    }
    Elements elemente;
    BaseIntrusivePtr<const OutputNode> pufferNode;
    if (!channel.getVorlagenPuffer(getName(), elemente, pufferNode)) {
        PRINT_ERROR("Vorlagenpuffer mit Schluessel >%s< nicht gefunden - wird ignoriert", getName());
    } else if (!channel.beginnePufferDruck(getName())) {
        PRINT_ERROR("Vorlagenpuffer mit Schluessel >%s< druckt sich selbst - wird ignoriert", getName());
    } else {
        const OutputChannelPDF::Ebene ebene(channel);
        forEachPdfElement(elemente, "Got an unknown Element within <XMLHaruDruckPuffer>. Ignoring it...",
                          [&](const auto& element) { element.render(channel, container, *pufferNode); });
        channel.beendePufferDruck(getName());
    }
}

void XMLHaruLaufdatenbereich::render(OutputChannelPDF& /*channel*/, DruckContainer& container,
                                     const OutputNode& /*node*/) const {
    PRINT_TRACE("XMLHaruLaufdatenbereich::render");
    if (!oben_.isSet() || !rechts_.isSet() || !unten_.isSet() || !links_.isSet()) {
        PRINT_ERROR(
            "Zur Angabe eines Laufdatenbereichs sind 4 Raender erforderlich. Mindestens eine Angabe fehlt in der "
            "Seitenbeschreibung - wird ignoriert");
        PRINT_TRACE_OMIT_END();
        return;
    }
    auto* dokument = dynamic_cast<DruckDokument*>(&container);
    if (!dokument) {
        PRINT_ERROR("Die Angabe des Laufdatenbereichs ist nur direkt unter <vorlage> erlaubt - wird ignoriert");
        PRINT_TRACE_OMIT_END();
        return;
    }
    PRINT_DEBUG("Laufdatenbereich wird gesetzt auf: {randoben=%d,randrechts=%d,randunten=%d,randlinks=%d}", oben_.get(),
                rechts_.get(), unten_.get(), links_.get());
    dokument->setRand(DruckPosition(links_.get()), DruckPosition(rechts_.get()), DruckPosition(oben_.get()),
                      DruckPosition(unten_.get()));
}

}  // namespace vemo::print::output::pdf
