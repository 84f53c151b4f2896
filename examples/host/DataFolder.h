// The data service of this host: a folder with <jahr>_<unterfallart>.xml, the page description, and
// <jahr>_<unterfallart>.json, the meta information. Each pair of files is read once.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "DescriptionFiles.h"
#include "host/ruduzaziz/InMemoryDatenService.h"
#include "print/IPrintAPI.h"

class DataFolder {
public:
    /// Is the library's data service for as long as it lives.
    explicit DataFolder(std::filesystem::path folder);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// Throws Failure when the description is missing or a file is invalid. Calling it before a request gives that
    /// failure its own message and exit status.
    std::shared_ptr<const vemo::service::UfaVzDaten> load(const Unterfallart& ua, const Veranlagungszeitraum& vz);
    /// The file of the page description, for messages.
    std::filesystem::path descriptionFile(const Unterfallart& ua, const Veranlagungszeitraum& vz) const {
        return stemOf(ua, vz) + ".xml";
    }

    /// What the library found when it read a page description: its result, and when that is RESULT_OK, what the
    /// description runs, reads and writes.
    struct Examined {
        IPrintAPI::print_result_t result = IPrintAPI::RESULT_OK;
        std::vector<IPrintAPI::Preparation> preparations;
        DescriptionFiles files;
    };

    /// Has the library read the description of the case once in this run, for the format and client of `artefact`,
    /// which are those of every request of the run: the library keeps what it parsed for the print that follows.
    /// Loads the description first, and throws as `load` does.
    const Examined& examine(IPrintAPI& api, const vemo::print::Artefact& artefact,
                            const vemo::data::VEmOSteuerFallBase& fall);

    /// What every description of the folder, <jahr>_<unterfallart>.xml, reads and writes, as `examine` finds it. One
    /// whose text shows that it names no such file is not parsed; one that cannot be used adds nothing, and its cases
    /// fail with their own message.
    DescriptionFiles allFiles(IPrintAPI& api, const vemo::print::Artefact& artefact);

private:
    struct Loaded {
        std::shared_ptr<const vemo::service::UfaVzDaten> daten;
        std::optional<Examined> examined;
    };

    Loaded& entry(const std::string& stem);
    Loaded& entry(const Unterfallart& ua, const Veranlagungszeitraum& vz);
    std::string stemOf(const Unterfallart& ua, const Veranlagungszeitraum& vz) const;

    std::filesystem::path folder_;
    std::map<std::string, Loaded> loaded_;
};
