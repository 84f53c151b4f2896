#pragma once

#include <cstdint>
#include <utility>

#include "print/output/OutputChannel.h"
#include "print/output/assembled/FragmentAssembler.h"
#include "print/output/assembled/runtime/FragmentSnippetRuntime.h"
#include "print/util/ObjectFactory.h"

namespace vemo::print::output::assembled {

/// The output channel that assembles a text document, as a rule HTML, from fragment files.
///
/// It starts with the root fragment; "includeChildren" commands pull in one fragment for each output node. The mapper
/// that names the files, the writer, the formatter and, optionally, an abbreviation service are components of their
/// own, which the page description lists in the channel's parameter "benutzeKomponenten".
class OutputChannelAssembled : public OutputChannel {
public:
    /// Only the request that creates the cache decides its size.
    static constexpr std::string_view CONFIGURATION_KEY_FRAGMENT_CACHE_SIZE = "fragmentCacheSize";
    static constexpr std::string_view DEFAULT_NAME_ROOT_TEMPLATE = "laufdaten";
    /// Where the map given to prepareOutput keeps the fragment cache, as a BaseIntrusivePtr<FragmentCache>.
    static constexpr std::string_view OUTPUT_CHANNEL_GLOBAL_VARS_KEY_CACHE = "OutputChannelAssembled::fragmentCache";

    /// Registers the channel, its components and its commands with the global ObjectFactory.
    static void init();
    static void finalize();

    static BaseIntrusivePtr<OutputChannelAssembled> allocate(ObjectFactory* factory) {
        return factory->create<OutputChannelAssembled>("OutputChannelAssembled");
    }

    OutputChannelAssembled();

    void setParameters(const BaseIntrusivePtr<SimplyTypedMap>& parameters) override;

    /// Gives the component the role that its type code stands for, and ignores one that has none.
    /// Throws IllegalArgumentException for a mapper, writer or formatter that is not of the class for its role.
    void addComponent(const BaseIntrusivePtr<XMLConfigComponent>& component);

    void setFormatIdToFragmentId(BaseIntrusivePtr<FragmentFormatIdToFragmentId> mapper) { mapper_ = std::move(mapper); }
    void setOutputFormatter(BaseIntrusivePtr<writer::AssembledFormatter> formatter) {
        formatter_ = std::move(formatter);
    }
    void setOutputWriter(BaseIntrusivePtr<writer::AssembledOutputWriter> writer) { writer_ = std::move(writer); }
    const BaseIntrusivePtr<writer::AssembledOutputWriter>& getOutputWriter() const { return writer_; }
    /// For the prepared output only: prepareOutput installs a reader of files.
    void setFragmentReader(BaseIntrusivePtr<reader::FragmentReader> reader) { reader_ = std::move(reader); }
    void setFragmentCacheSize(std::int64_t size) { fragmentCacheSize_ = size; }
    void setRootTemplateName(std::string_view name) { rootTemplateName_ = name; }
    const VEmOString& getRootTemplateName() const { return rootTemplateName_; }

    run_mode_t prepareOutput(std::string_view name, const BaseIntrusivePtr<OutputWriter>& writer,
                             common::VemoTypedMap& parameters) override;
    /// The static output does not reach the document.
    run_mode_t addStaticOutput(OutputNode* node) override;
    /// The root fragment is rendered for the first child of the node. Throws IllegalStateException unless
    /// the output has been prepared.
    run_mode_t addDynamicOutput(OutputNode* node) override;
    run_mode_t finalizeOutput() override;

private:
    void addAbbreviationService(const BaseIntrusivePtr<XMLConfigComponent>& component);
    void createFragmentReader();
    void takeFragmentCache(common::VemoTypedMap& parameters);
    BaseIntrusivePtr<AssembledOutputDocument> render(const BaseIntrusivePtr<const Fragment>& rootFragment,
                                                     const BaseIntrusivePtr<OutputNode>& rootNode) const;
    run_mode_t sendOutputDocumentToOutputWriter(const AssembledOutputDocument& document) const;

    VEmOString rootTemplateName_{DEFAULT_NAME_ROOT_TEMPLATE};
    std::int64_t fragmentCacheSize_ = FragmentCache::CACHE_DEFAULT_SIZE;
    BaseIntrusivePtr<FragmentFormatIdToFragmentId> mapper_;
    BaseIntrusivePtr<writer::AssembledOutputWriter> writer_;
    BaseIntrusivePtr<writer::AssembledFormatter> formatter_;
    BaseIntrusivePtr<FragmentAssembler> assembler_;
    BaseIntrusivePtr<snippet::FragmentSnippetFactoryRegistry> registry_;
    BaseIntrusivePtr<util::ServiceManager> serviceManager_;

    // Of the current output.
    BaseIntrusivePtr<interpreter::FragmentSourceInterpreter> interpreter_;
    BaseIntrusivePtr<reader::FragmentReader> reader_;
    BaseIntrusivePtr<FragmentCache> cache_;
    BaseIntrusivePtr<AssembledOutputDocument> document_;
};

using AllocatorOutputChannelAssembled = Allocator<OutputChannelAssembled>;

}  // namespace vemo::print::output::assembled
