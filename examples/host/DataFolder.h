// The data service of this host: a folder with <jahr>_<unterfallart>.xml, the page description, and
// <jahr>_<unterfallart>.json, the meta information. Each pair of files is read once.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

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
    /// The file of the page description, for messages.
    std::filesystem::path descriptionFile(const Unterfallart& ua, const Veranlagungszeitraum& vz) const {
        return stemOf(ua, vz) + ".xml";
    }

private:
    struct Loaded {
        std::shared_ptr<const vemo::service::UfaVzDaten> daten;
    };

    Loaded& entry(const Unterfallart& ua, const Veranlagungszeitraum& vz);
    std::string stemOf(const Unterfallart& ua, const Veranlagungszeitraum& vz) const;

    std::filesystem::path folder_;
    std::map<std::string, Loaded> loaded_;
};
