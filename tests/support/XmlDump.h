#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The nodes of a document of the XML dump channel, in document order. All texts are UTF-8.
class XmlDump {
public:
    struct Node {
        std::string path;     ///< the elements around it: "dynamicOutput/container/complexNode"
        std::string vorlage;  ///< empty without a template
        std::map<std::string, std::string> variables;

        /// "(unset)" when the node has no such variable.
        std::string operator[](const std::string& name) const;
    };

    /// Throws when the document is not well-formed.
    explicit XmlDump(std::string_view document);

    const std::vector<Node>& nodes() const { return nodes_; }

    /// The first node with this template. Throws when there is none.
    const Node& node(std::string_view vorlage) const;

    /// The value of the variable in every node that has this template.
    std::vector<std::string> values(std::string_view vorlage, const std::string& name) const;

    /// The templates of all nodes that have one.
    std::vector<std::string> vorlagen() const;

private:
    std::vector<Node> nodes_;
};
