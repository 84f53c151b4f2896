#include "print/output/assembled/writer/AssembledOutputWriterByteBuffer.h"

#include "host/vemoutil/VEmOBuffer.h"
#include "print/util/PrintException.h"

namespace vemo::print::output::assembled::writer {

void AssembledOutputWriterByteBuffer::prepare(OperationResult& result) {
    PRINT_TRACE("AssembledOutputWriterByteBuffer::prepare");
    checkBufferIsSet();
    writeFailed_ = false;
    result = OperationResult::success();
}

void AssembledOutputWriterByteBuffer::writeText(std::string_view text) {
    PRINT_TRACE("AssembledOutputWriterByteBuffer::writeText");
    if (text.empty() || writeFailed_) {
        return;
    }
    checkBufferIsSet();
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    writeFailed_ = getOutputWriter()->write(bytes, 0, static_cast<std::uint32_t>(text.size())) != text.size();
}

void AssembledOutputWriterByteBuffer::finalize(OperationResult& result) {
    PRINT_TRACE("AssembledOutputWriterByteBuffer::finalize");
    // A buffer over a file finds out only now whether its last bytes arrive.
    if (const auto& sink = getOutputWriter()) {
        sink->flush();
        writeFailed_ = writeFailed_ || sink->getStatus() == VEmOBuffer::STATUS_FAILED;
    }
    setOutputWriter(nullptr);
    result = writeFailed_ ? OperationResult::failure("Der Ausgabepuffer hat die Ausgabe nicht vollstaendig angenommen")
                          : OperationResult::success();
}

void AssembledOutputWriterByteBuffer::checkBufferIsSet() const {
    if (!getOutputWriter()) {
        PRINT_FATAL("Ausgabepuffer nicht gesetzt - Abbruch");
        PRINT_THROW(IllegalStateException, "Interner Fehler: Ausgabepuffer nicht gesetzt - Abbruch");
    }
}

}  // namespace vemo::print::output::assembled::writer
