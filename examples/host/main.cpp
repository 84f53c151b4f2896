// redaverar-print: a small host that prints tax cases from JSON files.

#include <csignal>
#include <iostream>
#include <map>

#include <sysexits.h>
#include <unistd.h>

#include "CaseFile.h"
#include "DataFolder.h"
#include "DocumentFile.h"
#include "Failure.h"
#include "InputFiles.h"
#include "Options.h"
#include "host/vemoutil/Latin9.h"
#include "host/vemoutil/VEmOMemoryBuffer.h"
#include "print/PrintAPI.h"
#include "print/PrintInit.h"
#include "print/data/synthetic/DataItemSetFactorySynthetic.h"

namespace fs = std::filesystem;

namespace {

constexpr std::pair<IPrintAPI::print_result_t, const char*> RESULT_TEXTS[] = {
    {IPrintAPI::RESULT_NO_DATA, "the data source could not deliver the case's fields; the log says why"},
    {IPrintAPI::RESULT_NOT_FINALIZED, "the document could not be completed"},
    {IPrintAPI::RESULT_NO_CHANNEL, "the page description has no output channel for this format and client"},
    {IPrintAPI::RESULT_SETUP_FAILED, "the output could not be prepared"},
    {IPrintAPI::RESULT_OUTPUT_FAILED, "the content could not be rendered"},
    {IPrintAPI::RESULT_NO_PAGE_DESCRIPTION, "the page description cannot be used"},
};

std::string describe(IPrintAPI::print_result_t result) {
    std::string text = "printing failed";
    for (const auto& [known, knownText] : RESULT_TEXTS) {
        if (known == result) {
            text = knownText;
        }
    }
    return text + " (result " + std::to_string(result) + ")";
}

/// The library, for as long as this lives.
struct Library {
    std::unique_ptr<IPrintAPI> api{init_redaverar()};

    Library() { redaverar_syntheticdata_init(PrintAPI::getObjectFactory()); }
    ~Library() { finalize_redaverar(); }
};

class ProgressDisplay : public DruckStatusBeobachter {
public:
    explicit ProgressDisplay(std::string name) : name_(std::move(name)) {}

    void druckStatusGeaendert(druckphase_t /*phase*/, VEmOString beschreibung, std::int16_t prozentFertig) override {
        std::cerr << name_ << ": " << prozentFertig << "% " << vemo::util::latin9ToUtf8(beschreibung) << '\n';
    }

private:
    std::string name_;
};

/// Hands out the names of the documents, so that none takes the place of a file that is still needed: a case of this
/// run, a file that the data folder holds or leads to, or one that a page description reads.
class DocumentNames {
public:
    /// Throws Failure when the documents may not go into the folder of --out at all.
    DocumentNames(const Options& options, const DescriptionFiles& described)
        : options_(options), inputs_(options.data, options.cases, described) {
        if (const auto why = inputs_.whyNotInto(options.out)) {
            throw Failure(EX_IOERR, *why);
        }
    }

    /// Throws Failure when the page description has the library write an input itself, which it would do before the
    /// case fails for want of a document, or write into a folder where no document may go, as --out may not: a file
    /// that is not there yet would be an input of the next run.
    void checkWritten(const DescriptionFiles& files) const {
        for (const auto& [typ, client, file] : files.written) {
            if (typ != options_.format || client != options_.client) {
                continue;
            }
            const fs::path place = options_.data / file;
            if (inputs_.isInput(place)) {
                throw Failure(EX_IOERR, "the page description has an AssembledOutputWriterFile write " + file.string() +
                                            ", which is an input file that a print may read");
            }
            if (const auto why = inputs_.whyNotInto(place.parent_path())) {
                throw Failure(EX_IOERR, "the page description has an AssembledOutputWriterFile write " + file.string() +
                                            ", but " + *why);
            }
        }
    }

    /// Throws Failure when the name is not free for this case. The same case may have it again.
    fs::path claim(const fs::path& caseFile) {
        const fs::path document = options_.out / (caseFile.stem().string() + "." + options_.format);
        if (inputs_.isInput(document)) {
            throw Failure(EX_IOERR, document.string() +
                                        " is the name of an input file: a case, or a file that the data folder holds "
                                        "or leads to, which a print may read");
        }
        const fs::path& owner = owners_.try_emplace(document, caseFile).first->second;
        if (owner != caseFile && !isSameFile(owner, caseFile)) {
            throw Failure(EX_IOERR, document.string() + " is taken by " + owner.string());
        }
        return document;
    }

private:
    static bool isSameFile(const fs::path& a, const fs::path& b) {
        std::error_code ignored;
        return fs::equivalent(a, b, ignored);
    }

    const Options& options_;
    const InputFiles inputs_;
    std::map<fs::path, fs::path> owners_;
};

int exitStatusOf(const std::exception& e) {
    const auto* failure = dynamic_cast<const Failure*>(&e);
    return failure ? failure->exitStatus : IPrintAPI::RESULT_EXCEPTION;
}

void printCase(IPrintAPI& api, DataFolder& data, const DocumentNames& names, const Options& options,
               const fs::path& caseFile, DocumentFile& document) {
    vemo::print::Artefact artefact = options.artefact;
    KindOfCase kind;
    const auto fall = readCase(caseFile, &kind);
    const DataFolder::Examined& description = data.examine(api, artefact, *fall);
    if (description.result != IPrintAPI::RESULT_OK) {
        // The library's ERROR, when it read the description, said where in it.
        const fs::path file = data.descriptionFile(fall->getUnterfallart(), fall->getVeranlagungszeitraum());
        throw Failure(description.result, file.string() + ": " + describe(description.result));
    }
    checkKindOfCase(caseFile, kind, description.preparations);
    names.checkWritten(description.files);

    VEmOMemoryBuffer buffer;
    artefact.outputBuffer = &buffer;
    std::vector<vemo::print::Artefact::SecondValue> secondValues;
    artefact.secondValues = &secondValues;
    ProgressDisplay progress(caseFile.filename());
    const auto result = api.createArtefacts(*fall, {artefact}, isatty(STDERR_FILENO) ? &progress : nullptr, nullptr);
    if (result == IPrintAPI::RESULT_SECOND_VALUE) {
        throw Failure(EX_DATAERR, describeSecondValues(caseFile, *fall, secondValues,
                                                       description.files.csvSourceFor(options.format, options.client)));
    }
    if (result != IPrintAPI::RESULT_OK) {
        throw Failure(result, describe(result));
    }
    if (buffer.getBytes().empty()) {
        // The library can say no more: the document is empty, or has gone where the page description sends it.
        throw Failure(EX_IOERR, "the library handed back an empty document, and " + document.path().string() +
                                    " is not written; an AssembledOutputWriterFile in the page description writes "
                                    "every document itself, into the one file that its dateiname names (relative to " +
                                    fs::current_path().string() + ")");
    }
    document.write(buffer.getBytes());
}

int printAll(const Options& options) {
    Logger::setLevel(options.logLevel);
    fs::current_path(options.data);  // the library opens the files that a description names as they are named
    DataFolder data(options.data);
    const Library library;  // which knows every element of a page description
    DocumentNames names(options, data.allFiles(*library.api, options.artefact));

    int exitStatus = EX_OK;
    for (const fs::path& caseFile : options.cases) {
        try {
            DocumentFile document(names.claim(caseFile));
            printCase(*library.api, data, names, options, caseFile, document);
        } catch (const std::exception& failure) {
            std::cerr << "redaverar-print: " << caseFile.string() << " is not printed: " << failure.what() << '\n';
            exitStatus = exitStatus == EX_OK ? exitStatusOf(failure) : exitStatus;
        }
    }
    return exitStatus;
}

}  // namespace

int main(int argc, char** argv) try {
    std::signal(SIGXFSZ, SIG_IGN);  // a document beyond the file-size limit is a failure to write, reported as such
    std::signal(SIGPIPE, SIG_IGN);  // a log that nobody reads any more must not stop the cases after it
    const Options options = parseOptions(argc, argv);
    if (options.help) {
        std::cout << USAGE;
        return EX_OK;
    }
    return printAll(options);
} catch (const std::exception& e) {
    std::cerr << "redaverar-print: " << e.what() << '\n';
    return exitStatusOf(e);
}
