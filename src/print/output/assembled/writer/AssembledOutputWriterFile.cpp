#include "print/output/assembled/writer/AssembledOutputWriterFile.h"

#include "host/vemoutil/FileUtil.h"
#include "host/vemoutil/StringUtil.h"
#include "print/util/PrintException.h"

namespace vemo::print::output::assembled::writer {

void AssembledOutputWriterFile::setFilename(std::string_view filename) {
    if (fileState_ != FileState::OPENED) {
        filename_ = filename;
        fileState_ = FileState::FILENAME_KNOWN;
    }
}

void AssembledOutputWriterFile::prepare(OperationResult& result) {
    PRINT_TRACE("AssembledOutputWriterFile::prepare");
    if (fileState_ == FileState::NO_FILENAME && getParameters()->getStringVariable(PARAMETER_FILENAME, filename_)) {
        fileState_ = FileState::FILENAME_KNOWN;
    }
    if (fileState_ != FileState::FILENAME_KNOWN) {
        PRINT_FATAL_THROW(IllegalStateException, "Fehlerhafte Initialisierung:Dateiname nicht angegeben - Abbruch");
    }
    result = openFile();
    if (result.hasFailed()) {
        PRINT_TRACE_OMIT_END();
    }
}

void AssembledOutputWriterFile::writeText(std::string_view text) {
    PRINT_TRACE("AssembledOutputWriterFile::writeText");
    checkFileIsOpen();
    outputStream_.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void AssembledOutputWriterFile::finalize(OperationResult& result) {
    PRINT_TRACE("AssembledOutputWriterFile::finalize");
    checkFileIsOpen();
    outputStream_.close();
    result = outputStream_ ? OperationResult::success()
                           : OperationResult::failure(PRINT_MESSAGE(
                                 "Datei mit Namen \"%s\" konnte nicht vollstaendig geschrieben werden", filename_));
}

AssembledOutputWriter::OperationResult AssembledOutputWriterFile::openFile() {
    if (vemo::util::fileExists(filename_)) {
        if (!mayOverwrite()) {
            return OperationResult::failure(PRINT_MESSAGE(
                "Datei mit Namen \"%s\" existiert bereits und kann nicht als Ausgabedatei verwendet werden "
                "- Ausgabe wird abgebrochen",
                filename_));
        }
        vemo::util::deleteFile(filename_);
    }
    outputStream_.open(vemo::util::toSystemPath(filename_), std::ios::binary | std::ios::trunc);
    if (!outputStream_.is_open()) {
        return OperationResult::failure(PRINT_MESSAGE(
            "Datei mit Namen \"%s\" kann nicht fuer die Ausgabe erstellt werden - Ausgabe abgebrochen", filename_));
    }
    fileState_ = FileState::OPENED;
    return OperationResult::success();
}

bool AssembledOutputWriterFile::mayOverwrite() const {
    VEmOString value;
    return getParameters()->getStringVariable(PARAMETER_OVERWRITE_EXISTING_FILE, value) &&
           vemo::util::string2Bool(value);
}

void AssembledOutputWriterFile::checkFileIsOpen() const {
    PRINT_TRACE("AssembledOutputWriterFile::checkFileIsOpen");
    if (!outputStream_.is_open()) {
        PRINT_FATAL_THROW(IllegalStateException,
                          "Versuch, in Datei mit Namen \"%s\" zu schreiben. Jene ist jedoch nicht geoeffnet - Abbruch",
                          filename_);
    }
}

}  // namespace vemo::print::output::assembled::writer
