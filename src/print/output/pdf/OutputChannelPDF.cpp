/*
 * Collects print documents from output nodes and has them drawn as PDF at the end. prepareOutput
 * stores the writer and opens the first document; addStaticOutput and addDynamicOutput then pick
 * nodes by type and let the elements of each node's template add to the newest document.
 * finalizeOutput passes the documents with content to the Haru engine. Template buffers, nesting
 * depth and the keep-together count live here between these calls, because the elements use them
 * across nodes.
 */
#include "print/output/pdf/OutputChannelPDF.h"

#include <algorithm>

#include "print/description/xml/XDVorlage.h"
#include "print/druck/haru/HaruEngine.h"
#include "print/druck/haru/HaruException.h"
#include "print/output/pdf/XMLHaruBaseXMLConfigObject.h"

namespace vemo::print::output::pdf {
namespace {

constexpr int MAX_TIEFE = 200;
/// A dozen buffers that replay each other would be printed in every possible order.
constexpr int MAX_INNERE_PUFFER_DRUCKE = 10'000;

}  // namespace

// Starting from depth 3, the new level is 4, or 10 if `mindestTiefe` is 10. The old depth is
// remembered rather than counted down, because a level can rise by more than one.
OutputChannelPDF::Ebene::Ebene(OutputChannelPDF& channel, int mindestTiefe)
    : channel_(channel), vorher_(channel.tiefe_) {
    const int tiefe = std::max(vorher_ + 1, mindestTiefe);
    // Checked before the channel is changed: the destructor does not run when a constructor
    // throws, so a depth stored earlier would never be reset.
    if (tiefe > MAX_TIEFE) {
        PRINT_THROW(IllegalStateException, "Elemente, Puffer und Tabellen sind tiefer als %d Ebenen verschachtelt",
                    MAX_TIEFE);
    }
    channel_.tiefe_ = tiefe;
}

OutputChannel::run_mode_t OutputChannelPDF::prepareOutput(std::string_view name,
                                                          const BaseIntrusivePtr<OutputWriter>& writer,
                                                          vemo::common::VemoTypedMap& /*parameters*/) {
    PRINT_TRACE("OutputChannelPDF::prepareOutput");
    writer_ = writer;
    return hasWriter() ? createNewDocument(name) : RUN_MODE_STOP;
}

bool OutputChannelPDF::hasWriter() const {
    if (!writer_) {
        PRINT_FATAL("Kein Ausgabeziel konfiguriert - Abbruch");
    }
    return !writer_.isNull();
}

// The new document becomes the current one by standing last in the list. Earlier ones are kept, as
// they are drawn together in finalizeOutput.
OutputChannel::run_mode_t OutputChannelPDF::createNewDocument(std::string_view name) {
    PRINT_TRACE("OutputChannelPDF::createNewDocument");
    try {
        dokumente_.push_back(makeZeiger<DruckDokument>(name));
    } catch (const std::bad_alloc&) {
        PRINT_THROW(OutOfMemoryException, "Memory Allocation failed!");
    }
    dokumente_.back()->setRand(DruckPosition(0), DruckPosition(0), DruckPosition(10), DruckPosition(20));
    zusammenhaengend_ = 0;  // it begins on a page of its own, so nothing before it can stay with what it holds
    return RUN_MODE_CONTINUE;
}

OutputChannel::run_mode_t OutputChannelPDF::addStaticOutput(OutputNode* node) {
    PRINT_TRACE("OutputChannelPDF::addStaticOutput");
    if (node) {
        renderNodes(*node, OutputNode::STATIC);
    }
    return RUN_MODE_CONTINUE;
}

OutputChannel::run_mode_t OutputChannelPDF::addDynamicOutput(OutputNode* node) {
    PRINT_TRACE("OutputChannelPDF::addDynamicOutput");
    if (node) {
        renderNodes(*node, OutputNode::COMPLEX);
    }
    return RUN_MODE_CONTINUE;
}

void OutputChannelPDF::renderNodes(OutputNode& root, OutputNode::output_node_t type) {
    for (const auto& node : root.getOrderedSequenceOfChildren()) {
        if (node->getType() == type) {
            renderComplexNode(*node);
        } else if (node->getType() < OutputNode::COMPLEX || node->getType() > OutputNode::CONTAINER_END_NODE) {
            PRINT_ERROR("Unbekannter Ausgabeknotentyp mit Typ-ID=%u. Wird ignoriert.", node->getType());
        }
    }
}

void OutputChannelPDF::renderComplexNode(const OutputNode& node) {
    PRINT_TRACE("OutputChannelPDF::renderComplexNode");
    const XDVorlage* vorlage = node.getFormatInfo();
    if (!vorlage) {
        PRINT_DEBUG("Unable to add output for given complex node because it contains no format info!");
        PRINT_TRACE_OMIT_END();
        return;
    }
    // Tested after the template, so a node without format info is skipped quietly even when there
    // is no document yet.
    if (dokumente_.empty()) {
        PRINT_THROW(IllegalStateException, "prepareOutput wurde nicht erfolgreich aufgerufen");
    }
    // The current document is fetched anew for each element. When one element starts a new
    // document, those after it in the same template go there.
    forEachPdfElement(vorlage->getChildren(), "Unknown format info given - ignoring it!",
                      [&](const auto& element) { element.render(*this, *getCurOutputDocument(), node); });
}

bool OutputChannelPDF::createVorlagenPuffer(const VEmOString& key, const XMLConfigObject::Elements& elemente,
                                            const OutputNode& node) {
    PRINT_TRACE("OutputChannelPDF::createVorlagenPuffer");
    if (puffer_.contains(key)) {
        PRINT_ERROR("Vorlagenpuffer fuer Schluessel >%s< existiert bereits - Erstellung wird ignoriert", key);
        PRINT_TRACE_OMIT_END();
        return false;
    }
    PRINT_DEBUG("Erstelle Vorlagenpuffer fuer Schluessel: %s", key);
    for (const auto& element : elemente) {
        PRINT_DEBUG("Fuege zum Puffer >%s< folgendes Tag hinzu: %s", key, element->getTagname());
    }
    // The intrusive pointer keeps the node alive until the buffer goes, so the node has to be an
    // object managed by reference counting.
    puffer_[key] = {elemente, &node};
    return true;
}

bool OutputChannelPDF::getVorlagenPuffer(std::string_view key, XMLConfigObject::Elements& elemente,
                                         BaseIntrusivePtr<const OutputNode>& node) const {
    PRINT_TRACE("OutputChannelPDF::getVorlagenPuffer");
    const auto found = puffer_.find(key);
    if (found == puffer_.end()) {
        PRINT_ERROR("Vorlagenpuffer mit Schluessel >%s< nicht gefunden!", key);
        return false;
    }
    PRINT_DEBUG("Lese Vorlagenpuffer fuer Schluessel >%s<", key);
    // The caller gets a copy of the element list, so buffers created while this one is printing
    // cannot disturb its loop.
    elemente = found->second.elemente;
    node = found->second.node;
    return true;
}

// The count starts at 0 with the outermost buffer and grows with each start inside it, and does
// not fall when an inner one ends. If A prints B and then C, it is 1 at B and 2 at C. That limits
// the total work, which the nesting depth alone would not. The 10,001st inner start throws, before
// its key is entered.
bool OutputChannelPDF::beginnePufferDruck(const VEmOString& key) {
    innerePufferDrucke_ = pufferImDruck_.empty() ? 0 : innerePufferDrucke_ + 1;
    if (innerePufferDrucke_ > MAX_INNERE_PUFFER_DRUCKE) {
        PRINT_THROW(IllegalStateException, "Vorlagenpuffer drucken einander mehr als %d-mal, zuletzt >%s<",
                    MAX_INNERE_PUFFER_DRUCKE, key);
    }
    // The insertion fails for a key that is already being printed, which stops a buffer from
    // printing itself. After false the caller must not call beendePufferDruck, as that would erase
    // the mark of the outer printing.
    return pufferImDruck_.insert(key).second;
}

void OutputChannelPDF::setZusammenhaengend(std::uint32_t count) {
    PRINT_TRACE("OutputChannelPDF::setZusammenhaengend");
    PRINT_DEBUG("Setze \"zusammenhaengende Elemente\" auf %u", count);
    zusammenhaengend_ = count;
}

OutputChannel::run_mode_t OutputChannelPDF::finalizeOutput() {
    PRINT_TRACE("OutputChannelPDF::finalizeOutput");
    if (!hasWriter()) {
        return RUN_MODE_STOP;
    }
    // From here the writer belongs to this call, and its reference is given up when the method is
    // left, also by an exception.
    const BaseIntrusivePtr<OutputWriter> writer = std::move(writer_);

    DruckFile datei;
    for (const auto& dokument : dokumente_) {
        if (dokument->getDruckElementAnzahl() > 0) {
            datei.add(dokument);
        }
    }
    try {
        return druck::haru::HaruEngine().ausgabe(datei, *writer) ? RUN_MODE_CONTINUE : RUN_MODE_STOP;
    } catch (const druck::haru::HaruException& e) {
        throw OutputChannelException("haruEngine.ausgabePwdGen() fehlgeschlagen!", PRINT_LOCATION, e.getErrorKind(), e);
    }
}

}  // namespace vemo::print::output::pdf
