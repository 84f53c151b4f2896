// The files that a page description reads and writes besides itself.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class XMLConfigObject;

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

    /// Adds what the element and those below it name.
    void collect(const XMLConfigObject& element);

    /// False when the bytes of a description show that it names no such file, which spares its parse: it names none
    /// of the parameters, declares no entity, and is no UTF-16 or UTF-32, whose names the bytes do not show.
    static bool mayName(std::string_view description);
};
