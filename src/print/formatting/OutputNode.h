#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "print/formatting/OutputContext.h"

class XDVorlage;

/// A node of the tree that the engine hands to the output channel: the variables of one piece of output, the format
/// template that says how it is printed, and the output nested in it.
class OutputNode final : public BaseObject {
public:
    enum output_node_t : std::int32_t {
        STATIC = 1,                // the output of a fixation
        COMPLEX = 2,               // the output of a template instance
        CONTAINER_BEGIN_NODE = 3,  // the root of the static or of the dynamic output
        CONTAINER_END_NODE = 4,    // closes a node in getOrderedSequenceOfChildren()
    };

    using Sequence = std::vector<BaseIntrusivePtr<OutputNode>>;

    OutputNode(output_node_t type, BaseIntrusivePtr<OutputContext> context)
        : type_(type), context_(std::move(context)) {}

    output_node_t getType() const { return type_; }
    const BaseIntrusivePtr<OutputContext>& getContext() const { return context_; }

    const Sequence& getChildren() const { return children_; }
    void addChild(BaseIntrusivePtr<OutputNode> child) { children_.push_back(std::move(child)); }

    bool carriesFormatInfo() const { return type_ == STATIC || type_ == COMPLEX; }
    /// The format template, or null; it lives as long as the engine of the run.
    /// Both throw IllegalStateException unless the node is STATIC or COMPLEX.
    const XDVorlage* getFormatInfo() const;
    void setFormatInfo(const XDVorlage* formatInfo);

    /// The node that a CONTAINER_END_NODE closes; null for all others.
    OutputNode* getStartNode() const { return startNode_; }
    /// Throws IllegalStateException unless the node is a CONTAINER_END_NODE.
    void setStartNode(OutputNode* startNode);

    /// This node and its subtree, flattened: every node is followed by its descendants and then by a new
    /// CONTAINER_END_NODE. The sequence holds this node, which therefore must not be a local or a member.
    Sequence getOrderedSequenceOfChildren();

    /// The outline of the subtree, one line for each node.
    void printDebugOutput(std::ostream& os, int depth = 0) const;
    std::ostream& dump(std::ostream& os) const override;

private:
    void appendSubtreeTo(Sequence& sequence);

    output_node_t type_;
    BaseIntrusivePtr<OutputContext> context_;
    Sequence children_;
    OutputNode* startNode_ = nullptr;
    const XDVorlage* formatInfo_ = nullptr;
};
