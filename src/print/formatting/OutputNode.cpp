#include "print/formatting/OutputNode.h"

#include <ostream>

#include "print/description/xml/XDVorlage.h"
#include "print/util/PrintException.h"

namespace {

const char* labelOf(OutputNode::output_node_t type) {
    switch (type) {
        case OutputNode::COMPLEX:
            return "COMPLEX";
        case OutputNode::CONTAINER_BEGIN_NODE:
            return "CONTAINER_BEGIN_NODE";
        default:
            return "?";
    }
}

}  // namespace

const XDVorlage* OutputNode::getFormatInfo() const {
    if (!carriesFormatInfo()) {
        PRINT_THROW(IllegalStateException, "Unable to return format info for non-COMPLEX type node");
    }
    return formatInfo_;
}

void OutputNode::setFormatInfo(const XDVorlage* formatInfo) {
    if (!carriesFormatInfo()) {
        PRINT_THROW(IllegalStateException, "Unable to set format info for non-COMPLEX type node");
    }
    formatInfo_ = formatInfo;
}

void OutputNode::setStartNode(OutputNode* startNode) {
    if (type_ != CONTAINER_END_NODE) {
        PRINT_THROW(IllegalStateException, "Unable to set start node for a node being not of type CONTAINER_END_NODE");
    }
    startNode_ = startNode;
}

OutputNode::Sequence OutputNode::getOrderedSequenceOfChildren() {
    PRINT_TRACE("OutputNode::getOrderedSequenceOfChildren");
    Sequence sequence;
    appendSubtreeTo(sequence);
    return sequence;
}

void OutputNode::appendSubtreeTo(Sequence& sequence) {
    sequence.emplace_back(this);
    for (const auto& child : children_) {
        if (child->type_ == CONTAINER_END_NODE) {
            sequence.push_back(child);
        } else {
            child->appendSubtreeTo(sequence);
        }
    }
    sequence.push_back(makeIntrusive<OutputNode>(CONTAINER_END_NODE, context_));
    sequence.back()->setStartNode(this);
}

void OutputNode::printDebugOutput(std::ostream& os, int depth) const {
    if (depth == 0) {
        os << "---------------------------------------------------------\n";
    }
    for (int level = 0; level < depth; ++level) {
        os << "|   ";
    }
    os << "Node: " << type_ << '[' << labelOf(type_) << "]\n";
    for (const auto& child : children_) {
        child->printDebugOutput(os, depth + 1);
    }
}

std::ostream& OutputNode::dump(std::ostream& os) const {
    dumpHeader(os, "OutputNode ") << "Node type: " << type_;
    if (type_ == COMPLEX && formatInfo_) {
        os << "FormatInfo: >>" << formatInfo_->getId() << "<<";
    }
    os << "\nOutputContext: >>";
    if (context_) {
        os << *context_;
    }
    os << "<<\nDump of children >>\n";
    for (const auto& child : children_) {
        os << *child;
    }
    return os << "\n<<End of Children DUMp\n";
}
