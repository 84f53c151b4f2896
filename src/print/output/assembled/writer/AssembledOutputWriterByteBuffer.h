#pragma once

#include "print/output/assembled/writer/AssembledOutputWriter.h"
#include "print/util/ObjectFactory.h"

namespace vemo::print::output::assembled::writer {

/// Appends the document to the buffer of the requested artefact. Every output needs its own setOutputWriter.
class AssembledOutputWriterByteBuffer : public AssembledOutputWriter {
public:
    static BaseIntrusivePtr<AssembledOutputWriterByteBuffer> allocate(ObjectFactory* factory) {
        return factory->create<AssembledOutputWriterByteBuffer>("AssembledOutputWriterByteBuffer");
    }

    void prepare(OperationResult& result) override;
    void writeText(std::string_view text) override;
    void finalize(OperationResult& result) override;

private:
    void checkBufferIsSet() const;

    bool writeFailed_ = false;
};

using AllocatorAssembledOutputWriterByteBuffer = Allocator<AssembledOutputWriterByteBuffer>;

}  // namespace vemo::print::output::assembled::writer
