// The channel that prints nothing: it writes the output nodes, with their templates and variables, as XML.
//
// Parameters:
//     public.variables.list       a,b   only these variables are written
//     variablesAsOpeningTagnames  a,b   the texts of these variables become elements around a node, in place of the
//                                       element that names its kind
//     disableDumpElements         any of fixations, complexNodes, containerBegin, contexts
//     filename                    where the document goes when the channel is given no writer; "dump.xml"
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "print/output/OutputChannel.h"
#include "print/output/dump/XmlLineWriter.h"
#include "print/util/ObjectFactory.h"

class OutputContext;
class VEmOFileBuffer;
class XDVorlage;

namespace vemo::print::output::xml {

class OutputChannelDump : public OutputChannel {
public:
    OutputChannelDump();
    ~OutputChannelDump() override;

    run_mode_t prepareOutput(std::string_view name, const BaseIntrusivePtr<OutputWriter>& writer,
                             vemo::common::VemoTypedMap& parameters) override;
    /// A null node gives an empty section.
    run_mode_t addStaticOutput(OutputNode* node) override;
    run_mode_t addDynamicOutput(OutputNode* node) override;
    /// RUN_MODE_STOP when the writer has not taken the whole document.
    run_mode_t finalizeOutput() override;

private:
    void evaluateConfigParameters();
    BaseIntrusivePtr<OutputWriter> openFile();
    /// Throws IllegalStateException outside prepareOutput ... finalizeOutput.
    XmlLineWriter& document();

    run_mode_t declSection(std::string_view name, const OutputNode* node);
    void declNodeTree(const OutputNode& node);
    void declNodeByKind(const OutputNode& node);
    void declWithin(const std::vector<VEmOString>& tags, const OutputNode& node);
    void declNode(const OutputNode& node);
    void declFormatInfo(const XDVorlage* vorlage);
    void declContext(const OutputContext& context);
    void declChildren(const OutputNode& node);
    std::vector<VEmOString> tagValuesOf(const OutputNode& node) const;
    bool isPublicVariable(const VEmOString& name) const;

    VEmOString fileName_ = "dump.xml";
    std::vector<VEmOString> openingTagVariables_;
    std::set<VEmOString> publicVariables_;
    bool dumpFixations_ = true;
    bool dumpComplexNodes_ = true;
    bool dumpContainers_ = true;
    bool dumpContexts_ = true;

    std::unique_ptr<VEmOFileBuffer> fileBuffer_;
    std::optional<XmlLineWriter> document_;
};

using AllocatorOutputChannelDump = Allocator<OutputChannelDump>;

}  // namespace vemo::print::output::xml

/// Registers the channel with the global ObjectFactory.
void output_channel_dump_init();
void output_channel_dump_finalize();
