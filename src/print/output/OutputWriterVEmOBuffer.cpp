/*
 * Checks the buffer pointer for sink(), through which the forwarding operations go, so that none
 * of them dereferences null.
 */
#include "print/output/OutputWriterVEmOBuffer.h"

#include "print/util/PrintException.h"

namespace vemo::print::output {

void OutputWriterVEmOBuffer::assertBufferIsAvailable() const {
    if (!buffer_) {
        PRINT_FATAL_THROW(IllegalStateException,
                          "Datensenke ist NULL. Daten werden NICHT ausgegeben! - Aufruf wird abgebrochen");
    }
}

}  // namespace vemo::print::output
