// The files that a page description reads and writes besides itself, as the library finds them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "print/IPrintAPI.h"

/// As the description names them: a relative path starts at the data folder.
struct DescriptionFiles {
    /// A file that a component names, with the output type and client of its configuration.
    struct Configured {
        std::string typ;
        std::string client;
        std::filesystem::path file;
    };

    std::vector<std::filesystem::path> readFiles;    ///< the abbreviation file, the CSV source
    std::vector<std::filesystem::path> readFolders;  ///< the folders of the fragments
    std::vector<Configured> written;                 ///< by an AssembledOutputWriterFile
    std::vector<Configured> csvSources;              ///< each is in readFiles too

    /// The CSV source of the configuration for that output type and client; empty when it has none.
    std::filesystem::path csvSourceFor(const std::string& typ, const std::string& client) const;

    /// Those that the library found in one description.
    static DescriptionFiles of(const IPrintAPI::PageDescriptionUse& use);

    /// Adds those of another description.
    void add(const DescriptionFiles& other);
};
