#pragma once

#include <cstdint>

#include "print/output/OutputWriter.h"
#include "print/util/BaseIntrusivePtr.h"
#include "print/util/XMLConfigComponent.h"

class OutputNode;

namespace vemo::common {
class VemoTypedMap;
}

namespace vemo::print::output {

/// Turns the output nodes of one run into a document. The engine calls the four operations once each, in the order in
/// which they stand here. Only the answers of the first and the last can stop the run.
class OutputChannel : public XMLConfigComponent {
public:
    enum run_mode_t : std::int32_t { RUN_MODE_CONTINUE = 1, RUN_MODE_STOP = 2 };

    /// `parameters` belongs to the print API and outlives the request, so a channel can keep a cache in it.
    virtual run_mode_t prepareOutput(std::string_view name, const BaseIntrusivePtr<OutputWriter>& writer,
                                     vemo::common::VemoTypedMap& parameters) = 0;

    /// The node is a container of the STATIC nodes of the fixations.
    virtual run_mode_t addStaticOutput(OutputNode* node) = 0;

    /// The node is a container of the tree of COMPLEX nodes.
    virtual run_mode_t addDynamicOutput(OutputNode* node) = 0;

    /// Completes the document in the writer.
    virtual run_mode_t finalizeOutput() = 0;
};

}  // namespace vemo::print::output
