#include "print/output/OutputWriterVEmOBuffer.h"

#include "print/util/PrintException.h"

namespace vemo::print::output {

VEmOBuffer& OutputWriterVEmOBuffer::sink() const {
    if (!buffer_) {
        PRINT_FATAL_THROW(IllegalStateException,
                          "Datensenke ist NULL. Daten werden NICHT ausgegeben! - Aufruf wird abgebrochen");
    }
    return *buffer_;
}

}  // namespace vemo::print::output
