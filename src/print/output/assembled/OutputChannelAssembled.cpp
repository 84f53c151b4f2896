/*
 * Turns a tree of output nodes into a text document and hands it to a configured writer. An output
 * runs through prepareOutput, which sets up interpreter, reader and cache, then addDynamicOutput,
 * which renders the root fragment into document_, and finalizeOutput, which writes that document
 * out. Mapper, writer, formatter and abbreviation services arrive beforehand through addComponent
 * and stay for later outputs, whereas interpreter, reader and document belong to a single one. The
 * fragment cache is kept in the caller's parameter map, so channels given the same map share it.
 */
#include "print/output/assembled/OutputChannelAssembled.h"

#include "host/vemoutil/StringUtil.h"
#include "print/output/assembled/interpreter/FragmentSourceInterpreterText.h"
#include "print/output/assembled/reader/FormatIdToFragmentIdFile.h"
#include "print/output/assembled/reader/FragmentReaderFile.h"
#include "print/output/assembled/snippet/FragmentSnippetConfiguration.h"
#include "print/output/assembled/snippet/FragmentSnippetDump.h"
#include "print/output/assembled/snippet/FragmentSnippetEcho.h"
#include "print/output/assembled/snippet/FragmentSnippetHeading.h"
#include "print/output/assembled/snippet/FragmentSnippetIf.h"
#include "print/output/assembled/snippet/FragmentSnippetIncludeChildren.h"
#include "print/output/assembled/snippet/FragmentSnippetSetVariable.h"
#include "print/output/assembled/writer/AssembledFormatterHTML.h"
#include "print/output/assembled/writer/AssembledOutputWriterByteBuffer.h"
#include "print/output/assembled/writer/AssembledOutputWriterFile.h"
#include "print/util/AbbreviationService.h"
#include "print/util/PrintException.h"

namespace vemo::print::output::assembled {

using namespace reader;
using namespace snippet;
using namespace writer;
using util::AbbreviationService;
using util::AllocatorAbbreviationService;

namespace {

// The constructor passes these pairs to the snippet registry. init() registers an allocator for
// each class named here, so a new command takes an entry in this table as well as a line there.
constexpr std::pair<std::string_view, std::string_view> COMMAND_CLASSES[] = {
    {FragmentSnippetEcho::COMMAND_NAME, "FragmentSnippetEcho"},
    {FragmentSnippetSetVariable::COMMAND_NAME, "FragmentSnippetSetVariable"},
    {FragmentSnippetIncludeChildren::COMMAND_NAME, "FragmentSnippetIncludeChildren"},
    {FragmentSnippetDump::COMMAND_NAME, "FragmentSnippetDump"},
    {FragmentSnippetIfBegin::COMMAND_NAME, "FragmentSnippetIfBegin"},
    {FragmentSnippetIfEnd::COMMAND_NAME, "FragmentSnippetIfEnd"},
    {FragmentSnippetHeadingBegin::COMMAND_NAME, "FragmentSnippetHeadingBegin"},
    {FragmentSnippetHeadingEnd::COMMAND_NAME, "FragmentSnippetHeadingEnd"},
    {FragmentSnippetConfiguration::COMMAND_NAME, "FragmentSnippetConfiguration"},
};

// The type code is a number that the component sets for itself and proves nothing about its class,
// so the cast checks it. A mismatch throws, hence the result is never null and the setters can
// store it unchecked. The class name serves the message alone.
template <class Role>
BaseIntrusivePtr<Role> requireRole(const BaseIntrusivePtr<XMLConfigComponent>& component, const char* className) {
    auto role = dynamicPointerCast<Role>(component);
    if (!role) {
        PRINT_FATAL_THROW(IllegalArgumentException,
                          "Eine Komponente wurde vom Typ %s, implementiert jedoch nicht dieses Interface "
                          "- Interner Fehler, Abbruch",
                          className);
    }
    return role;
}

}  // namespace

// allocate() asks its factory for the channel by class name, which needs this registration to have
// run first. The snippet classes that the constructor names are registered here too.
void OutputChannelAssembled::init() {
    PRINT_TRACE("OutputChannelAssembled::init");
    PRINT_REGISTER(objectFactory, AllocatorOutputChannelAssembled);
    PRINT_REGISTER(objectFactory, AllocatorFormatIdToFragmentIdFile);
    PRINT_REGISTER(objectFactory, AllocatorFragmentSnippetStatic);
    PRINT_REGISTER(objectFactory, AllocatorFragmentSnippetEcho);
    PRINT_REGISTER(objectFactory, AllocatorFragmentSnippetSetVariable);
    PRINT_REGISTER(objectFactory, AllocatorFragmentSnippetIncludeChildren);
    PRINT_REGISTER(objectFactory, AllocatorFragmentSnippetDump);
    PRINT_REGISTER(objectFactory, AllocatorFragmentSnippetIfBegin);
    PRINT_REGISTER(objectFactory, AllocatorFragmentSnippetIfEnd);
    PRINT_REGISTER(objectFactory, AllocatorFragmentSnippetHeadingBegin);
    PRINT_REGISTER(objectFactory, AllocatorFragmentSnippetHeadingEnd);
    PRINT_REGISTER(objectFactory, AllocatorFragmentSnippetConfiguration);
    PRINT_REGISTER(objectFactory, AllocatorAssembledOutputWriterFile);
    PRINT_REGISTER(objectFactory, AllocatorAssembledFormatterHTML);
    PRINT_REGISTER(objectFactory, AllocatorAssembledOutputWriterByteBuffer);
    PRINT_REGISTER(objectFactory, AllocatorAbbreviationService);
}

void OutputChannelAssembled::finalize() {
    PRINT_TRACE("OutputChannelAssembled::finalize");
}

OutputChannelAssembled::OutputChannelAssembled()
    : assembler_(makeIntrusive<FragmentAssembler>()),
      registry_(makeIntrusive<FragmentSnippetFactoryRegistry>()),
      serviceManager_(makeIntrusive<util::ServiceManager>()) {
    registry_->registerClassForStaticContent("FragmentSnippetStatic");
    for (const auto& [command, className] : COMMAND_CLASSES) {
        registry_->registerClassForCommand(command, className);
    }
}

void OutputChannelAssembled::setParameters(const BaseIntrusivePtr<SimplyTypedMap>& parameters) {
    PRINT_TRACE("OutputChannelAssembled::setParameters");
    // The base class goes first, because the lookup below reads through getParameters(). Without
    // the key the size stays as it was, which is FragmentCache::CACHE_DEFAULT_SIZE unless
    // setFragmentCacheSize has changed it.
    OutputChannel::setParameters(parameters);
    if (VEmOString size; getParameters()->findStringVariable(CONFIGURATION_KEY_FRAGMENT_CACHE_SIZE, size)) {
        setFragmentCacheSize(vemo::util::string2Long(size));
    }
}

// Mapper, writer and formatter have one slot each, so a later component of the same kind replaces
// the earlier one, while abbreviation services are collected under their names. The component must
// not be null, as its type code is read at once.
void OutputChannelAssembled::addComponent(const BaseIntrusivePtr<XMLConfigComponent>& component) {
    switch (component->getTypeCode()) {
        case TYPE_CODE_FORMAT_ID_MAPPER:
            return setFormatIdToFragmentId(
                requireRole<FragmentFormatIdToFragmentId>(component, "FragmentFormatIdToFragmentId"));
        case TYPE_CODE_WRITER:
            return setOutputWriter(requireRole<AssembledOutputWriter>(component, "AssembledOutputWriter"));
        case TYPE_CODE_FORMATTER:
            return setOutputFormatter(requireRole<AssembledFormatter>(component, "AssembledFormatter"));
        case AbbreviationService::TYPE_CODE:
            return addAbbreviationService(component);
        default:
            PRINT_INFO(
                "Eine Komponente mit Namen \"%s\" wurde OutputChannelAssembled hinzugefuegt, "
                "welche nicht benutzt wird - wird ignoriert",
                component->getName());
    }
}

// Reader and interpreter are made anew for each output, before the configuration is checked. If
// the mapper or the writer is missing, the result is RUN_MODE_STOP, and the caller's map and
// writer are left untouched.
OutputChannel::run_mode_t OutputChannelAssembled::prepareOutput(std::string_view /*name*/,
                                                                const BaseIntrusivePtr<OutputWriter>& writer,
                                                                common::VemoTypedMap& parameters) {
    PRINT_TRACE("OutputChannelAssembled::prepareOutput");
    createFragmentReader();
    // Drops a document left from an output that was never finalized, so that finalizeOutput cannot
    // write it for this one.
    document_ = nullptr;
    if (!mapper_) {
        PRINT_FATAL("FormatIdToFragmentId-Mapper nicht angegeben - Abbruch");
    } else if (!writer_) {
        PRINT_FATAL("Ausgabe-Object (OutputWriter) nicht konfiguriert - Abbruch");
    } else {
        takeFragmentCache(parameters);
        writer_->setOutputWriter(writer);
        return RUN_MODE_CONTINUE;
    }
    PRINT_TRACE_OMIT_END();
    return RUN_MODE_STOP;
}

OutputChannel::run_mode_t OutputChannelAssembled::addStaticOutput(OutputNode* /*node*/) {
    PRINT_TRACE("OutputChannelAssembled::addStaticOutput");
    return RUN_MODE_CONTINUE;
}

OutputChannel::run_mode_t OutputChannelAssembled::addDynamicOutput(OutputNode* node) {
    PRINT_TRACE("OutputChannelAssembled::addDynamicOutput");
    // finalizeOutput resets interpreter_, so a further call without a new prepareOutput ends here
    // too. The cache alone would not show that, since cache_ keeps its value after the output.
    if (!interpreter_ || !cache_) {
        PRINT_FATAL_THROW(IllegalStateException, "OutputChannelAssembled: prepareOutput wurde nicht aufgerufen");
    }
    // Cleared before the checks, so that a call which fails leaves finalizeOutput nothing to
    // write, not even the result of an earlier call.
    document_ = nullptr;
    run_mode_t result = RUN_MODE_STOP;
    BaseIntrusivePtr<const FragmentId> rootId;
    if (!mapper_->getRootFragmentId("", rootId)) {
        PRINT_FATAL("Kann ID des Root-Fragments nicht ermitteln - Abbruch der Ausgabe");
    } else if (!formatter_) {
        PRINT_FATAL("OutputChannelAssembled nicht vollstaendig konfiguriert. OutputWriter fehlt - Abbruch");
    } else if (const auto rootFragment = cache_->getOrLoadFragment(rootId, *reader_); !rootFragment) {
        PRINT_ERROR("Wurzelfragment ist leer. Ausgabe kann nicht erzeugt werden");
        result = RUN_MODE_CONTINUE;  // without a document, finalizeOutput stops the run
    } else if (!node || node->getChildren().empty()) {
        PRINT_FATAL("Keine Ausgaberepraesentation auffindbar - Abbruch");
    } else {
        PRINT_DEBUG("Aufruf der SnippetRuntime...");
        // front() needs the child that the branch above has made sure of. With three children,
        // just the first is handed to the runtime.
        document_ = render(rootFragment, node->getChildren().front());
        PRINT_DEBUG("Ausgabedokument mit finalen Snippets erstellt");
        return RUN_MODE_CONTINUE;
    }
    PRINT_TRACE_OMIT_END();
    return result;
}

OutputChannel::run_mode_t OutputChannelAssembled::finalizeOutput() {
    PRINT_TRACE("OutputChannelAssembled::finalizeOutput");
    PRINT_TRACE_OMIT_END();
    // The channel may outlive the request; the document must not, even if writing throws.
    const auto document = std::exchange(document_, nullptr);
    if (!document) {
        PRINT_FATAL("Interner Fehler. Ausgabedokument wurde nicht erstellt - Abbruch");
        return RUN_MODE_STOP;
    }
    // Rendering is over and writing uses the finished snippets, so the interpreter and its reader
    // can go. Resetting interpreter_ is also what makes addDynamicOutput demand a new
    // prepareOutput.
    interpreter_->finalizeInterpretationSession();
    interpreter_ = nullptr;
    reader_ = nullptr;
    PRINT_DEBUG("Generierung der Ausgabe...");
    return sendOutputDocumentToOutputWriter(*document);
}

// Unlike the other roles, a wrong class is just logged here, since the output can still be made
// without replacing abbreviations.
void OutputChannelAssembled::addAbbreviationService(const BaseIntrusivePtr<XMLConfigComponent>& component) {
    if (const auto service = dynamicPointerCast<AbbreviationService>(component)) {
        serviceManager_->addService(component->getName(), service);
    } else {
        PRINT_ERROR(
            "Ein als \"AbbreviationService\" deklarierter Service leitet nicht von der Klasse "
            "\"AbbreviationService\" ab - Service wird nicht installiert, Abkuerzungen nicht ersetzt");
    }
}

// The registry must be set before the interpreter parses, which dereferences the pointer
// unchecked. A new interpreter also numbers its snippets from 1 again.
void OutputChannelAssembled::createFragmentReader() {
    interpreter_ = makeIntrusive<interpreter::FragmentSourceInterpreterText>();
    interpreter_->setSnippetFactoryRegistry(registry_);
    interpreter_->prepareInterpretationSession();
    reader_ = makeIntrusive<FragmentReaderFile>();
    reader_->setFragmentSourceInterpreter(interpreter_);
}

// If the caller's map holds a cache, get() delivers it and fragmentCacheSize_ has no effect: a
// channel set to 200 that finds a cache made with 50 works with that one. Otherwise the new cache
// goes into the map, for later outputs that bring the same map.
void OutputChannelAssembled::takeFragmentCache(common::VemoTypedMap& parameters) {
    if (!parameters.get(OUTPUT_CHANNEL_GLOBAL_VARS_KEY_CACHE, cache_)) {
        cache_ = makeIntrusive<FragmentCache>(fragmentCacheSize_);
        parameters.put(OUTPUT_CHANNEL_GLOBAL_VARS_KEY_CACHE, cache_, /*overwrite=*/false);
    }
}

// The runtime is a local, so that it lets go of the output nodes also when a command throws.
BaseIntrusivePtr<AssembledOutputDocument> OutputChannelAssembled::render(
    const BaseIntrusivePtr<const Fragment>& rootFragment, const BaseIntrusivePtr<OutputNode>& rootNode) const {
    runtime::FragmentSnippetRuntime snippetRuntime;
    snippetRuntime.setSnippetFactoryRegistry(registry_);
    snippetRuntime.setFragmentReader(reader_);
    snippetRuntime.setFormatIdToFragmentIdMapper(mapper_);
    snippetRuntime.setFragmentCache(cache_);
    snippetRuntime.setServiceManager(serviceManager_);

    // The document starts with the root fragment alone, tied to the root node. The runtime set up
    // above has reader, mapper and cache at hand for further fragments.
    const auto fragments = makeIntrusive<FragmentDocument>(rootNode);
    fragments->add(rootFragment);
    return snippetRuntime.renderFragmentDocument(rootNode.get(), fragments);
}

// Calls the writer in the order prepare, texts, finalize. If prepare reports a failure, no text is
// written and finalize is not called. Writer and formatter are dereferenced unchecked:
// prepareOutput has tested the one, and without the other addDynamicOutput creates no document.
OutputChannel::run_mode_t OutputChannelAssembled::sendOutputDocumentToOutputWriter(
    const AssembledOutputDocument& document) const {
    PRINT_TRACE("OutputChannelAssembled::sendOutputDocumentToOutputWriter");
    PRINT_TRACE_OMIT_END();
    PRINT_DEBUG("Vorbereitung der Ausgabe...");
    AssembledOutputWriter::OperationResult result;
    writer_->prepare(result);
    if (result.hasFailed()) {
        PRINT_ERROR("Fehler bei der Vorbereitung der Ausgabe. Fehlermeldung: \"%s\", Fehlercode: %u - Abbruch",
                    result.message, result.errorCode);
        return RUN_MODE_STOP;
    }

    PRINT_DEBUG("Ausgabe von insgesamt %u statischen Snippets", document.getFragmentSnippets().size());
    for (const auto& text : document.getFragmentSnippets()) {
        text->writeTo(*writer_, *formatter_);
    }

    PRINT_DEBUG("Finalisierung der Ausgabe...");
    writer_->finalize(result);
    if (result.hasFailed()) {
        PRINT_ERROR("Fehler beim Finalisierung der Ausgabe. Fehlertext: \"%s\", Fehlercode: %u - Abbruch",
                    result.message, result.errorCode);
        return RUN_MODE_STOP;
    }
    return RUN_MODE_CONTINUE;
}

}  // namespace vemo::print::output::assembled
