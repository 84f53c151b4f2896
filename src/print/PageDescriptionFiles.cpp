/*
 * Gathers the file and folder names in a parsed page description into lists for the host. The walk
 * goes down the tree until it meets a configuration, whose output type and client then label files
 * that its components name. A separate scan of the raw text can tell beforehand that the walk
 * would find nothing. Both rest on the same names, so a parameter added to the walk needs its sign
 * in the scan too.
 */
#include "print/PageDescriptionFiles.h"

#include <algorithm>

#include "print/data/synthetic/DataItemSetFactorySynthetic.h"
#include "print/description/xml/XDKonfigurationen.h"
#include "print/output/assembled/reader/FormatIdToFragmentIdFile.h"
#include "print/output/assembled/writer/AssembledOutputWriterFile.h"
#include "print/util/AbbreviationService.h"
#include "print/util/XMLConfigComponent.h"

namespace vemo::print {

namespace {

using output::assembled::reader::FormatIdToFragmentIdFile;
using output::assembled::writer::AssembledOutputWriterFile;

/// The parameters of a component that name a file that it reads.
constexpr std::string_view READ_FILES[] = {util::AbbreviationService::XML_PARAM_MAP_FILE,
                                           data::synthetic::DataItemSetFactorySynthetic::XML_ATTRIBUTE_CSV_FILE};
constexpr std::string_view WRITER_FILE = "AssembledOutputWriterFile";

/// Empty when the component has no such parameter.
VEmOString parameterOf(const XMLConfigObject& komponente, std::string_view name) {
    VEmOString value;
    vemo::common::lookup(komponente.getParameters(), name, value);
    return value;
}

/// The folder of "fragments/zeile" is "fragments", that of "zeile" the description's own.
VEmOString folderOf(const VEmOString& stem) {
    const auto slash = stem.find_last_of('/');
    // For "/zeile" the slash is at 0 and one character is kept, so the folder is "/" and not
    // empty.
    return slash == VEmOString::npos ? VEmOString(".") : stem.substr(0, slash == 0 ? 1 : slash);
}

/// The file, with the output type and client of the configuration.
IPrintAPI::ConfiguredFile configured(const XDKonfiguration& konfiguration, VEmOString file) {
    return {
        konfiguration.hasTyp() ? konfiguration.getTyp() : VEmOString(KOMPONENTEN_AUSGABETYP_PDF),
        konfiguration.hasKlienten() ? konfiguration.getKlienten() : VEmOString(KOMPONENTEN_CLIENT_SOFTWAREHERSTELLER),
        std::move(file)};
}

void collectComponent(const XDKonfiguration& konfiguration, const XDKomponente& komponente,
                      IPrintAPI::PageDescriptionUse& use) {
    for (const std::string_view parameter : READ_FILES) {
        if (VEmOString path = parameterOf(komponente, parameter); !path.empty()) {
            if (parameter == data::synthetic::DataItemSetFactorySynthetic::XML_ATTRIBUTE_CSV_FILE) {
                // Takes a copy of the path, because the line below moves it away into readFiles.
                use.csvSources.push_back(configured(konfiguration, path));
            }
            use.readFiles.push_back(std::move(path));
        }
    }
    if (komponente.getParameters().contains(FormatIdToFragmentIdFile::XML_PARAM_BASE_DIRECTORY)) {
        // Directory and prefix are joined without a slash: "fragments/" and "zeile" give
        // "fragments", but "fragments" and "zeile" give ".".
        use.readFolders.push_back(
            folderOf(parameterOf(komponente, FormatIdToFragmentIdFile::XML_PARAM_BASE_DIRECTORY) +
                     parameterOf(komponente, FormatIdToFragmentIdFile::XML_PARAM_FILENAME_PREFIX)));
    }
    if (komponente.getKlassenname() == WRITER_FILE) {
        // A writer without a file name is listed as well, with an empty one.
        use.writtenFiles.push_back(
            configured(konfiguration, parameterOf(komponente, AssembledOutputWriterFile::PARAMETER_FILENAME)));
    }
}

}  // namespace

void collectDescriptionFiles(const XMLConfigObject& element, IPrintAPI::PageDescriptionUse& use) {
    if (const auto* konfiguration = dynamic_cast<const XDKonfiguration*>(&element)) {
        for (const auto* komponente : konfiguration->getChildrenByTagname<XDKomponente>("komponente")) {
            collectComponent(*konfiguration, *komponente, use);
        }
        return;
    }
    for (const auto& child : element.getChildren()) {
        collectDescriptionFiles(*child, use);
    }
}

bool mayNameFiles(std::string_view description) {
    const auto first = description.find_first_not_of(" \t\r\n");
    // Text that begins with something other than "<", such as a UTF-8 byte order mark, is left to
    // the parser; empty or blank text names nothing.
    if (first == std::string_view::npos || description[first] != '<') {
        return first != std::string_view::npos;
    }
    // READ_FILES is listed by index, so a third entry there has to be added here by hand. The zero
    // byte needs its length of 1: as a plain literal it would be an empty view, which is found in
    // every text.
    constexpr std::string_view signs[] = {READ_FILES[0],
                                          READ_FILES[1],
                                          FormatIdToFragmentIdFile::XML_PARAM_BASE_DIRECTORY,
                                          WRITER_FILE,
                                          "<!ENTITY",
                                          "&#",
                                          std::string_view("\0", 1)};
    return std::ranges::any_of(signs,
                               [&](std::string_view sign) { return description.find(sign) != std::string_view::npos; });
}

}  // namespace vemo::print
