/*
 * Parses a dump with Xerces and flattens its element tree into a list of nodes that tests can
 * query by template. The constructor does all the parsing and copies the texts into strings, so
 * the queries need neither Xerces nor the document. They scan the list from the front and thus
 * keep document order.
 */
#include "support/XmlDump.h"

#include <algorithm>
#include <stdexcept>

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include "host/vemoutil/Latin9.h"
#include "host/vemoxml/StrX.h"

namespace {

struct XercesInUse {
    XercesInUse() { xercesc::XMLPlatformUtils::Initialize(); }
    ~XercesInUse() { xercesc::XMLPlatformUtils::Terminate(); }
};

std::string utf8(const XMLCh* text) {
    return vemo::util::latin9ToUtf8(StrX(text).toLatin9());
}

// Walks depth first and adds a node before descending into it, so the "vorlage" and "variable"
// elements inside fill the node added last. The path leaves out the document element: a node in a
// "container" directly below it gets "container", and a node nested in that one gets
// "container/node".
void collect(const xercesc::DOMElement& parent, const std::string& path, std::vector<XmlDump::Node>& nodes) {
    for (auto* element = parent.getFirstElementChild(); element; element = element->getNextElementSibling()) {
        const std::string name = utf8(element->getTagName());
        if (name == "node") {
            nodes.push_back({path, {}, {}});
        } else if (name == "vorlage") {
            nodes.back().vorlage = utf8(element->getAttribute(u"ref"));
        } else if (name == "variable") {
            // A name that occurs again in the same node replaces the earlier value.
            nodes.back().variables[utf8(element->getAttribute(u"name"))] = utf8(element->getTextContent());
        }
        collect(*element, path.empty() ? name : path + "/" + name, nodes);
    }
}

}  // namespace

std::string XmlDump::Node::operator[](const std::string& name) const {
    const auto variable = variables.find(name);
    return variable == variables.end() ? "(unset)" : variable->second;
}

XmlDump::XmlDump(std::string_view document) {
    // Declared before the parser so that it is destroyed after it: Xerces objects must be gone
    // before Terminate.
    const XercesInUse xerces;
    xercesc::XercesDOMParser parser;
    parser.parse(
        xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(document.data()), document.size(), "dump"));
    // No error handler is installed, so the error count has to reveal a malformed document.
    if (parser.getErrorCount() > 0) {
        throw std::runtime_error("the dump is not well-formed:\n" + vemo::util::latin9ToUtf8(document));
    }
    collect(*parser.getDocument()->getDocumentElement(), "", nodes_);
}

const XmlDump::Node& XmlDump::node(std::string_view vorlage) const {
    const auto found = std::ranges::find(nodes_, vorlage, &Node::vorlage);
    if (found == nodes_.end()) {
        throw std::runtime_error("the dump has no node with the template " + std::string(vorlage));
    }
    return *found;
}

std::vector<std::string> XmlDump::values(std::string_view vorlage, const std::string& name) const {
    std::vector<std::string> values;
    for (const Node& each : nodes_) {
        if (each.vorlage == vorlage) {
            // A node without the variable still contributes "(unset)", which keeps one entry per
            // matching node.
            values.push_back(each[name]);
        }
    }
    return values;
}

std::vector<std::string> XmlDump::vorlagen() const {
    std::vector<std::string> vorlagen;
    for (const Node& each : nodes_) {
        if (!each.vorlage.empty()) {
            vorlagen.push_back(each.vorlage);
        }
    }
    return vorlagen;
}
