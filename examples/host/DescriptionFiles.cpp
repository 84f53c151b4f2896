#include "DescriptionFiles.h"

#include <algorithm>

#include "host/vemoutil/Latin9.h"
#include "print/description/xml/XDKonfigurationen.h"
#include "print/description/xml/XDTagId.h"
#include "print/output/assembled/writer/AssembledOutputWriterFile.h"
#include "print/util/XMLConfigComponent.h"

namespace fs = std::filesystem;
using vemo::print::output::assembled::writer::AssembledOutputWriterFile;

namespace {

/// The parameters of components that name a file to read; the folder of fragments is the base and its prefix.
constexpr std::string_view READ_FILES[] = {"abbrev.file.path", "csvDatei"};
constexpr std::string_view FRAGMENT_BASE = "fragmentBaseDirectory";
constexpr std::string_view FRAGMENT_PREFIX = "fragmentFilenamePrefix";

fs::path pathOf(const VEmOString& text) {
    return vemo::util::latin9ToUtf8(text);
}

/// Empty when the element has no such attribute.
VEmOString parameterOf(const XMLConfigObject& element, std::string_view name) {
    VEmOString value;
    vemo::common::lookup(element.getParameters(), name, value);
    return value;
}

void collectComponent(const XDKonfiguration& konfiguration, const XDKomponente& komponente, DescriptionFiles& files) {
    for (const std::string_view parameter : READ_FILES) {
        if (const VEmOString path = parameterOf(komponente, parameter); !path.empty()) {
            files.readFiles.push_back(pathOf(path));
        }
    }
    if (komponente.getParameters().contains(FRAGMENT_BASE)) {
        const fs::path stem =
            pathOf(parameterOf(komponente, FRAGMENT_BASE) + parameterOf(komponente, FRAGMENT_PREFIX) + "x");
        files.readFolders.push_back(stem.has_parent_path() ? stem.parent_path() : ".");
    }
    if (komponente.getKlassenname() == "AssembledOutputWriterFile") {
        const auto text = [](bool has, const VEmOString& value, std::string_view otherwise) {
            return has ? vemo::util::latin9ToUtf8(value) : std::string(otherwise);
        };
        files.written.push_back(
            {text(konfiguration.hasTyp(), konfiguration.getTyp(), vemo::print::KOMPONENTEN_AUSGABETYP_PDF),
             text(konfiguration.hasKlienten(), konfiguration.getKlienten(),
                  vemo::print::KOMPONENTEN_CLIENT_SOFTWAREHERSTELLER),
             pathOf(parameterOf(komponente, AssembledOutputWriterFile::PARAMETER_FILENAME))});
    }
}

}  // namespace

bool DescriptionFiles::mayName(std::string_view description) {
    constexpr std::string_view signs[] = {READ_FILES[0], READ_FILES[1],
                                          FRAGMENT_BASE, "AssembledOutputWriterFile",
                                          "<!ENTITY",    std::string_view("\0", 1)};
    return std::ranges::any_of(signs,
                               [&](std::string_view sign) { return description.find(sign) != std::string_view::npos; });
}

void DescriptionFiles::collect(const XMLConfigObject& element) {
    if (const auto* konfiguration = dynamic_cast<const XDKonfiguration*>(&element)) {
        for (const auto* komponente : konfiguration->getChildrenByTagname<XDKomponente>("komponente")) {
            collectComponent(*konfiguration, *komponente, *this);
        }
        return;
    }
    for (const auto& child : element.getChildren()) {
        collect(*child);
    }
}
