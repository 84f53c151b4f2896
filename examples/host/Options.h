// The command line.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "host/vemoutil/Logger.h"
#include "print/IPrintAPI.h"

extern const char* const USAGE;

struct Options {
    bool help = false;
    std::filesystem::path data;
    std::filesystem::path out;
    std::string format = "pdf";
    std::string client = "swhersteller";
    vemo::print::Artefact artefact;  ///< all but its buffer
    log4cxx::Level logLevel = log4cxx::Level::WARN;
    std::vector<std::filesystem::path> cases;
};

/// All paths of the result are absolute. Throws Failure with EX_USAGE.
Options parseOptions(int argc, char** argv);
