// The data service of this host: a folder with <jahr>_<unterfallart>.xml, the page description, and
// <jahr>_<unterfallart>.json, the meta information. Each pair of files is read once.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "DescriptionFiles.h"
#include "host/ruduzaziz/InMemoryDatenService.h"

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

    /// The klassenname of each fixierungsklasse in the description: the preparations that read the tax case. Loads
    /// the description first, and throws as `load` does, also when it does not parse.
    const std::vector<VEmOString>& preparations(const Unterfallart& ua, const Veranlagungszeitraum& vz);

    /// What the description reads and writes besides itself. Loads it first, and throws as `load` does.
    const DescriptionFiles& files(const Unterfallart& ua, const Veranlagungszeitraum& vz);

    /// What every description of the folder, <jahr>_<unterfallart>.xml, reads and writes. One that cannot be loaded
    /// adds nothing; its cases fail with their own message.
    DescriptionFiles allFiles();

private:
    struct Loaded {
        std::shared_ptr<const vemo::service::UfaVzDaten> daten;
        std::vector<VEmOString> preparations;
        DescriptionFiles files;
    };

    Loaded& entry(const std::string& stem);

    Loaded& entry(const Unterfallart& ua, const Veranlagungszeitraum& vz);

    std::filesystem::path folder_;
    std::map<std::string, Loaded> loaded_;
};
