#pragma once

#include <fstream>

#include "print/output/assembled/writer/AssembledOutputWriter.h"
#include "print/util/ObjectFactory.h"

namespace vemo::print::output::assembled::writer {

/// Writes the document into a configured file and leaves the artefact's buffer alone. It serves one output.
class AssembledOutputWriterFile : public AssembledOutputWriter {
public:
    static constexpr std::string_view PARAMETER_FILENAME = "dateiname";
    static constexpr std::string_view PARAMETER_OVERWRITE_EXISTING_FILE = "ueberschreibenWennVorhanden";

    static BaseIntrusivePtr<AssembledOutputWriterFile> allocate(ObjectFactory* factory) {
        return factory->create<AssembledOutputWriterFile>("AssembledOutputWriterFile");
    }

    /// Before prepare; it takes the place of the configured name.
    void setFilename(std::string_view filename);

    void prepare(OperationResult& result) override;
    void writeText(std::string_view text) override;
    void finalize(OperationResult& result) override;

private:
    enum class FileState { NO_FILENAME, FILENAME_KNOWN, OPENED };

    OperationResult openFile();
    bool mayOverwrite() const;
    void checkFileIsOpen() const;

    FileState fileState_ = FileState::NO_FILENAME;
    std::ofstream outputStream_;
    VEmOString filename_;
};

using AllocatorAssembledOutputWriterFile = Allocator<AssembledOutputWriterFile>;

}  // namespace vemo::print::output::assembled::writer
