#pragma once

#include <set>

#include "print/druck/DruckDokument.h"
#include "print/druck/DruckStack.h"
#include "print/formatting/OutputNode.h"
#include "print/output/OutputChannel.h"
#include "print/util/ObjectFactory.h"
#include "print/util/XMLConfigObject.h"

namespace vemo::print::output::pdf {

/// The channel for PDF, and the default of the engine. For each output node it lets the elements of the node's format
/// template add to the print model, and at the end it has the model laid out and drawn.
///
/// The elements are cached and cannot keep anything, so all that they share during a run is here.
class OutputChannelPDF : public OutputChannel {
public:
    static BaseIntrusivePtr<OutputChannelPDF> allocate(ObjectFactory* factory) {
        return factory->create<OutputChannelPDF>("OutputChannelPDF");
    }

    run_mode_t prepareOutput(std::string_view name, const BaseIntrusivePtr<OutputWriter>& writer,
                             vemo::common::VemoTypedMap& parameters) override;
    run_mode_t addStaticOutput(OutputNode* node) override;
    run_mode_t addDynamicOutput(OutputNode* node) override;
    /// Stops, with nothing written, when there is no page to print. A failure of libharu or of the writer is thrown as
    /// OutputChannelException.
    run_mode_t finalizeOutput() override;

    /// All that follows goes into the new document, and a "zusammenMit" before it ends there. One that stays empty is
    /// not printed.
    run_mode_t createNewDocument(std::string_view name);
    /// Null before prepareOutput.
    DruckDokument* getCurOutputDocument() const { return dokumente_.empty() ? nullptr : dokumente_.back().get(); }

    /// Renders the elements of the node's format template into the current document.
    void renderComplexNode(const OutputNode& node);

    /// Keeps elements to be printed later, with the variables of the node at which they stood.
    /// False when the key is taken; a buffer is never replaced.
    bool createVorlagenPuffer(const VEmOString& key, const XMLConfigObject::Elements& elemente, const OutputNode& node);
    /// False, with `elemente` and `node` unchanged, when there is none.
    bool getVorlagenPuffer(std::string_view key, XMLConfigObject::Elements& elemente,
                           BaseIntrusivePtr<const OutputNode>& node) const;

    /// These bracket the printing of a buffer. False while it is being printed already.
    /// Throws IllegalStateException when one buffer has set off more than 10,000 others.
    bool beginnePufferDruck(const VEmOString& key);
    void beendePufferDruck(const VEmOString& key) { pufferImDruck_.erase(key); }

    /// How many of the next flowing elements are to stay with their successor.
    std::uint32_t getZusammenhaengend() const { return zusammenhaengend_; }
    void setZusammenhaengend(std::uint32_t count);

    const BaseIntrusivePtr<druck::DruckStack>& getStack() const { return stack_; }

    /// One level of nesting, for as long as it lives. Through buffers and tables, elements can nest far deeper than
    /// they are written, and they are rendered and freed recursively.
    class Ebene {
    public:
        /// Lies within the current level, and at least `mindestTiefe` deep. Throws IllegalStateException beyond 200.
        explicit Ebene(OutputChannelPDF& channel, int mindestTiefe = 0);
        ~Ebene() { channel_.tiefe_ = vorher_; }
        Ebene(const Ebene&) = delete;
        Ebene& operator=(const Ebene&) = delete;

    private:
        OutputChannelPDF& channel_;
        int vorher_;
    };
    int getTiefe() const { return tiefe_; }

private:
    struct VorlagenPuffer {
        XMLConfigObject::Elements elemente;
        BaseIntrusivePtr<const OutputNode> node;
    };

    bool hasWriter() const;
    void renderNodes(OutputNode& root, OutputNode::output_node_t type);

    BaseIntrusivePtr<druck::DruckStack> stack_ = makeIntrusive<druck::DruckStack>();
    ZeigerListe<DruckDokument> dokumente_;
    vemo::common::VemoHashmap<VEmOString, VorlagenPuffer> puffer_;
    std::set<VEmOString> pufferImDruck_;
    int innerePufferDrucke_ = 0;  // since the outermost buffer began
    int tiefe_ = 0;
    std::uint32_t zusammenhaengend_ = 0;
    BaseIntrusivePtr<OutputWriter> writer_;
};

using AllocatorOutputChannelPDF = Allocator<OutputChannelPDF>;

}  // namespace vemo::print::output::pdf
