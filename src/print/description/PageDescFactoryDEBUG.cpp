#include "print/description/PageDescFactoryDEBUG.h"

#include "host/ruduzaziz/VEmOSteuerFall.h"
#include "host/vemoutil/FileUtil.h"
#include "print/util/Log.h"

namespace {

/// A file that does not exist is no error.
bool readFile(const char* traceName, std::string_view path, VEmOString& text) {
    PRINT_TRACE(traceName);
    if (!vemo::util::fileExists(path)) {
        return false;
    }
    if (vemo::util::readBinaryFromFile(path, text) < 0) {
        PRINT_ERROR("XML Seitenbeschreibung konnte nicht eingelesen werden: %s", path);
        return false;
    }
    return true;
}

VEmOString overlayFileOf(std::string_view file) {
    VEmOString directory;
    VEmOString baseName;
    VEmOString extension;
    vemo::util::extractPathFilenameExtention(file, directory, baseName, extension);
    VEmOString overlay = vemo::util::transformPath(directory + "/" + baseName + ".KONFIGURATIONEN.xml");
    PRINT_DEBUG("Suche nach Konfigurationsueberschreibung in >%s<", overlay);
    return overlay;
}

}  // namespace

bool PageDescFactoryDEBUG::loadPageDesc(VEmOString& text) {
    PRINT_TRACE("PageDescFactoryDEBUG::loadPageDesc");
    PRINT_DEBUG("Lade Seitenbeschreibung direkt: %s", pageDescFile_);
    if (!vemo::util::fileExists(pageDescFile_)) {
        PRINT_FATAL("XML Seitenbeschreibung existiert nicht: %s", pageDescFile_);
        return false;
    }
    return readFile("PageDescFactoryDEBUG::readFile", pageDescFile_, text);
}

bool PageDescFactoryDEBUG::loadCustomConfiguration(VEmOString& text) {
    PRINT_TRACE("PageDescFactoryDEBUG::loadCustomConfiguration");
    if (overlayBaseFile_.empty()) {
        PRINT_DEBUG(
            "Pfad und Dateiname fuer austauschbare Seitenbeschreibungselemente nicht angegeben - Laden wird "
            "abgebrochen");
        return false;
    }
    return readFile("PageDescFactoryDEBUG::readFile", overlayFileOf(overlayBaseFile_), text);
}

namespace vemo::print::description {

bool PageDescFactoryVEmODataDEBUG::loadCustomConfiguration(VEmOString& text) {
    PRINT_TRACE("PageDescFactoryVEmODataDEBUG::loadCustomConfiguration");
    const VEmOString file =
        vemo::util::formatString("printxml/%d_%d.xml", getSteuerfall().getVeranlagungszeitraum().getJahr(),
                                 getSteuerfall().getUnterfallart().getCode());
    PRINT_INFO("Seitenbeschreibung: %s", file);
    return readFile("PageDescFactoryVEmODataDEBUG::readFile", overlayFileOf(file), text);
}

}  // namespace vemo::print::description
