// The files that a page description reads and writes besides itself, as the library finds them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "print/IPrintAPI.h"

/// As the description names them: a relative path starts at the data folder.
struct DescriptionFiles {
    /// A file that an AssembledOutputWriterFile writes, with the output type and client of its configuration.
    struct Written {
        std::string typ;
        std::string client;
        std::filesystem::path file;
    };

    std::vector<std::filesystem::path> readFiles;    ///< the abbreviation file, the CSV source
    std::vector<std::filesystem::path> readFolders;  ///< the folders of the fragments
    std::vector<Written> written;

    /// Those that the library found in one description.
    static DescriptionFiles of(const IPrintAPI::PageDescriptionUse& use);

    /// Adds those of another description.
    void add(const DescriptionFiles& other);
};
