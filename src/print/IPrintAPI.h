// The interface through which a host prints. init_redaverar (PrintInit.h) hands it out.
#pragma once

#include <cstdint>
#include <vector>

#include "host/ruduzaziz/FeldSchluessel.h"
#include "host/vemoutil/VemoTypedMap.h"
#include "print/util/RequestVariables.h"

class DruckStatusBeobachter;
class PageDescFactory;
class VEmOBuffer;

namespace vemo::data {
class VEmOSteuerFallBase;
}
namespace vemo::print {
struct Artefact;
}

class IPrintAPI : public RequestVariables {
public:
    enum print_result_t : std::int32_t {
        RESULT_OK = 0,
        RESULT_NO_DATA = 1,          ///< the data source could not deliver the case's fields
        RESULT_NOT_FINALIZED = 3,    ///< the channel did not complete the document
        RESULT_NO_SPACE = 4,         ///< the channel had no room for the document
        RESULT_INVALID_PATH = 5,     ///< the channel could not find the place for the document
        RESULT_ACCESS_DENIED = 6,    ///< the channel was not allowed to write the document
        RESULT_NOT_INITIALIZED = 7,  ///< before init_redaverar or after finalize_redaverar
        RESULT_NO_CHANNEL = 8,       ///< format or client is unknown, or the page description has no channel for them
        RESULT_SETUP_FAILED = 9,     ///< the engine or the channel could not be prepared
        RESULT_OUTPUT_FAILED = 10,   ///< the content could not be rendered or handed to the buffer
        RESULT_NO_PAGE_DESCRIPTION = 11,  ///< there is none for the case, or it does not parse
        RESULT_SECOND_VALUE = 12,         ///< a field would print at the place of another; see Artefact::secondValues
        RESULT_EXCEPTION = 99,            ///< any other failure; the log tells which
    };

    virtual ~IPrintAPI() = default;

    /// Prints the artefacts in order, up to the first that fails, and answers with its result. Only the buffer of an
    /// artefact that succeeded holds a document; that of a failed one may hold a part. Never throws.
    ///
    /// The observer may be null. So may `source`: the page description then comes from the host's data service.
    /// Both remain the caller's. One request at a time: the library takes no locks.
    virtual print_result_t createArtefacts(const vemo::data::VEmOSteuerFallBase& steuerfall,
                                           const std::vector<vemo::print::Artefact>& artefacts,
                                           DruckStatusBeobachter* observer, PageDescFactory* source) = 0;

    /// The kind of tax case that a preparation reads; it stops at any other.
    enum case_kind_t : std::int32_t { CASE_DECLARATION = 1, CASE_REGISTRATION = 2 };
    struct Preparation {
        VEmOString klassenname;
        case_kind_t reads;
    };

    /// A file that a component of the description names, with the output type and client of its configuration.
    struct ConfiguredFile {
        VEmOString typ;
        VEmOString client;
        VEmOString file;
    };
    using WrittenFile = ConfiguredFile;
    /// What a page description runs, reads and writes besides itself. Paths are in Latin-9 as the description names
    /// them; a relative one is the host's to place, as it places the description.
    struct PageDescriptionUse {
        std::vector<Preparation> preparations;  ///< the library's, in their order; a class it does not ship is left out
        std::vector<VEmOString> readFiles;      ///< the abbreviation file, the CSV source
        std::vector<VEmOString> readFolders;    ///< the folders of the fragments
        std::vector<WrittenFile> writtenFiles;  ///< of each configuration, whatever format and client it is for
        std::vector<ConfiguredFile> csvSources;  ///< of each configuration that has one; each is in readFiles too
    };

    /// Fills `use` with what the page description for `steuerfall` runs when it prints `artefact`, and with what it
    /// reads and writes. The description is read as createArtefacts reads it, and kept for it, so that a print of the
    /// same kind that follows does not parse it again. `source` is as there. Never throws; `use` is empty unless the
    /// result is RESULT_OK.
    virtual print_result_t readPageDescription(const vemo::data::VEmOSteuerFallBase& steuerfall,
                                               const vemo::print::Artefact& artefact, PageDescFactory* source,
                                               PageDescriptionUse& use) = 0;

protected:
    IPrintAPI() = default;
};

namespace vemo::print {

/// One document that the host asks for.
struct Artefact {
    enum output_format_t : std::uint32_t { FORMAT_PDF = 1, FORMAT_HTML = 2, FORMAT_XML = 3 };
    enum client_t : std::uint32_t { CLIENT_SOFTWAREHERSTELLER = 1, CLIENT_SERVER = 2, CLIENT_VAQ = 3 };

    output_format_t outputFormat = FORMAT_PDF;
    client_t client = CLIENT_SOFTWAREHERSTELLER;
    IPrintAPI::redaverar_mode_t printMode = IPrintAPI::MODE_LIVE;
    VEmOBuffer* outputBuffer = nullptr;       ///< receives the document; not owned
    vemo::common::VemoTypedMap parameters{};  ///< its texts become variables of the root context

    /// A field that the page description puts at the place of an earlier one, which alone would be printed.
    struct SecondValue {
        FeldSchluessel first;
        FeldSchluessel second;
    };
    /// Not owned. When given, a case that holds such a field fails with RESULT_SECOND_VALUE before its fields are
    /// rendered, and each one is appended here; otherwise the first of a place is printed, with a warning.
    std::vector<SecondValue>* secondValues = nullptr;
};

}  // namespace vemo::print
