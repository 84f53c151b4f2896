#include "print/output/dump/OutputChannelDump.h"

#include <algorithm>

#include "host/vemoutil/StringUtil.h"
#include "host/vemoutil/VEmOFileBuffer.h"
#include "print/description/xml/XDVorlage.h"
#include "print/formatting/OutputNode.h"
#include "print/output/OutputWriterVEmOBuffer.h"
#include "print/util/PrintException.h"

namespace vemo::print::output::xml {
namespace {

constexpr std::string_view ROOT_ELEMENT = "xmldump";
constexpr int FILE_BUFFER_KILOBYTES = 50;

void declVariable(XmlLineWriter& document, const AbstractMapEntry& entry) {
    const auto write = [&](std::string_view type, std::string_view value) {
        document.textElement("variable", {{"name", entry.getName()}, {"type", type}}, value);
    };
    const PrimitiveMapEntry* primitive = PrimitiveMapEntry::from(entry);
    if (!primitive) {
        write("UNKNOWN", "");
    } else if (entry.getType() == AbstractMapEntry::STRING) {
        write("vemo::VEmOString", primitive->getText().str());
    } else {
        write(entry.getType() == AbstractMapEntry::INT ? "int" : "unsigned", primitive->toString());
    }
}

}  // namespace

OutputChannelDump::OutputChannelDump() = default;
OutputChannelDump::~OutputChannelDump() = default;

OutputChannel::run_mode_t OutputChannelDump::prepareOutput(std::string_view /*name*/,
                                                           const BaseIntrusivePtr<OutputWriter>& writer,
                                                           vemo::common::VemoTypedMap& /*parameters*/) {
    PRINT_TRACE("OutputChannelDump::prepareOutput");
    evaluateConfigParameters();
    document_.emplace(writer ? writer : openFile());
    document().openTag(ROOT_ELEMENT);
    document().flush();
    return RUN_MODE_CONTINUE;
}

OutputChannel::run_mode_t OutputChannelDump::addStaticOutput(OutputNode* node) {
    PRINT_TRACE("OutputChannelDump::addStaticOutput");
    return declSection("staticOutput", node);
}

OutputChannel::run_mode_t OutputChannelDump::addDynamicOutput(OutputNode* node) {
    PRINT_TRACE("OutputChannelDump::addDynamicOutput");
    return declSection("dynamicOutput", node);
}

OutputChannel::run_mode_t OutputChannelDump::finalizeOutput() {
    PRINT_TRACE("OutputChannelDump::finalizeOutput");
    document().closeTag(ROOT_ELEMENT);
    const bool complete = document().flush();
    document_.reset();
    if (!complete) {
        PRINT_FATAL("Der XML-Dump konnte nicht vollstaendig geschrieben werden - Abbruch");
    } else if (fileBuffer_) {
        PRINT_INFO("Datei erstellt: %s", fileName_);
    }
    fileBuffer_.reset();
    return complete ? RUN_MODE_CONTINUE : RUN_MODE_STOP;
}

void OutputChannelDump::evaluateConfigParameters() {
    const SimplyTypedMap& parameters = *getParameters();
    VEmOString value;
    if (parameters.getStringVariable("variablesAsOpeningTagnames", value)) {
        PRINT_DEBUG("Folgende Variablen werden als OPENING XML-Tags behandelt: %s", value);
        PRINT_INFO("Folgende Variablen werden als XML-Elemnte behandelt: %s", value);
        PrintUtil_splitString(value, ",", openingTagVariables_);
    }
    if (parameters.getStringVariable("variablesAsClosingTagnames", value)) {
        // Accepted, but without effect: end tags have to repeat the start tags.
        PRINT_DEBUG("Folgende Variablen werden als CLOSING XML-Tags behandelt: %s", value);
    }
    if (parameters.getStringVariable("filename", fileName_)) {
        PRINT_DEBUG("Folgender Dateiname wurde konfiguriert (nur altes API): %s", fileName_);
    }
    if (parameters.getStringVariable("public.variables.list", value)) {
        PRINT_DEBUG("Folgende öffentliche Variablen werden ausgegeben: %s", value);
        std::vector<VEmOString> names;
        PrintUtil_splitString(value, ",", names);
        for (const VEmOString& name : names) {
            publicVariables_.insert(name);
            PRINT_INFO("Public Variable: %s", name);
        }
    }
    if (parameters.getStringVariable("disableDumpElements", value)) {
        const auto lacks = [&](std::string_view keyword) { return value.find(keyword) == VEmOString::npos; };
        dumpFixations_ = lacks("fixations");
        dumpComplexNodes_ = lacks("complexNodes");
        dumpContainers_ = lacks("containerBegin");  // governs the end tag too, so "containerEnd" has no effect
        dumpContexts_ = lacks("contexts");
    }
}

BaseIntrusivePtr<OutputWriter> OutputChannelDump::openFile() {
    PRINT_INFO("OutputChannelDump: Aufruf über altes API, Dump-Dateiname=<%s>", fileName_);
    fileBuffer_ = std::make_unique<VEmOFileBuffer>(fileName_, FILE_BUFFER_KILOBYTES);
    return makeIntrusive<OutputWriterVEmOBuffer>(fileBuffer_.get());
}

XmlLineWriter& OutputChannelDump::document() {
    if (!document_) {
        PRINT_THROW(IllegalStateException, "OutputChannelDump: prepareOutput wurde nicht aufgerufen");
    }
    return *document_;
}

OutputChannel::run_mode_t OutputChannelDump::declSection(std::string_view name, const OutputNode* node) {
    document().openTag(name);
    if (node) {
        declNodeTree(*node);
    }
    document().closeTag(name);
    document().flush();
    return RUN_MODE_CONTINUE;
}

void OutputChannelDump::declNodeTree(const OutputNode& node) {
    PRINT_TRACE("OutputChannelDump::declNodeTree");
    const std::vector<VEmOString> tags = tagValuesOf(node);
    if (tags.empty()) {
        declNodeByKind(node);
    } else {
        declWithin(tags, node);
    }
}

void OutputChannelDump::declNodeByKind(const OutputNode& node) {
    static const std::vector<VEmOString> fixation{"fixation"};
    static const std::vector<VEmOString> complexNode{"complexNode"};
    static const std::vector<VEmOString> container{"container"};
    static const std::vector<VEmOString> none;

    switch (node.getType()) {
        case OutputNode::STATIC:
            return dumpFixations_ ? declWithin(fixation, node) : void();
        case OutputNode::COMPLEX:
            return dumpComplexNodes_ ? declWithin(complexNode, node) : void();
        case OutputNode::CONTAINER_BEGIN_NODE:
            return declWithin(dumpContainers_ ? container : none, node);
        default:
            PRINT_ERROR("Unbekannter Ausgabeknotentyp mit Typ-ID=%u. Wird ignoriert.", node.getType());
    }
}

void OutputChannelDump::declWithin(const std::vector<VEmOString>& tags, const OutputNode& node) {
    for (const VEmOString& tag : tags) {
        document().openTag(tag);
    }
    if (node.carriesFormatInfo()) {
        declNode(node);
    }
    declChildren(node);
    std::for_each(tags.rbegin(), tags.rend(), [this](const VEmOString& tag) { document().closeTag(tag); });
}

void OutputChannelDump::declNode(const OutputNode& node) {
    PRINT_TRACE("OutputChannelDump::declNode");
    document().openTag("node");
    declFormatInfo(node.getFormatInfo());
    if (node.getContext() && dumpContexts_) {
        declContext(*node.getContext());
    }
    document().closeTag("node");
}

void OutputChannelDump::declFormatInfo(const XDVorlage* vorlage) {
    if (vorlage && !vorlage->getId().empty()) {
        document().emptyElement("vorlage", {{"ref", vorlage->getId()}});
    }
}

void OutputChannelDump::declContext(const OutputContext& context) {
    document().openTag("context", {{"id", vemo::util::long2String(context.getContextId())}});
    for (const EntryMap::Entry& entry : context.getVariableMap()->getEntries()) {
        if (isPublicVariable(entry->getName())) {
            declVariable(document(), *entry);
        }
    }
    document().closeTag("context");
}

void OutputChannelDump::declChildren(const OutputNode& node) {
    PRINT_TRACE("OutputChannelDump::declChildren");
    for (const BaseIntrusivePtr<OutputNode>& child : node.getChildren()) {
        if (child) {
            declNodeTree(*child);
        }
    }
}

std::vector<VEmOString> OutputChannelDump::tagValuesOf(const OutputNode& node) const {
    std::vector<VEmOString> values;
    const OutputContext* context = node.getContext().get();
    for (const VEmOString& name : openingTagVariables_) {
        VEmOString value;
        if (!context || !context->findStringVariable(name, value)) {
            continue;
        }
        if (XmlLineWriter::isElementName(value)) {
            values.push_back(std::move(value));
        } else {
            PRINT_ERROR("Der Wert der Variablen >%s< ist kein XML-Name - wird ignoriert", name);
            PRINT_DEBUG("Wert der Variablen >%s<: >%s<", name, value);
        }
    }
    return values;
}

bool OutputChannelDump::isPublicVariable(const VEmOString& name) const {
    return publicVariables_.empty() || publicVariables_.contains(name);
}

}  // namespace vemo::print::output::xml

void output_channel_dump_init() {
    PRINT_TRACE("output_channel_dump_init");
    using vemo::print::output::xml::AllocatorOutputChannelDump;
    PRINT_REGISTER(objectFactory, AllocatorOutputChannelDump);
}

void output_channel_dump_finalize() {
    PRINT_TRACE("output_channel_dump_finalize");
}
