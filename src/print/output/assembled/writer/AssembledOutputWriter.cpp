#include "print/output/assembled/writer/AssembledOutputWriter.h"

#include "print/util/Log.h"

namespace vemo::print::output::assembled::writer {

AssembledOutputWriter::OperationResult AssembledOutputWriter::OperationResult::failure(VEmOString message) {
    PRINT_ERROR("%s", message);
    return {FAILURE, std::move(message), FAILURE};
}

}  // namespace vemo::print::output::assembled::writer
