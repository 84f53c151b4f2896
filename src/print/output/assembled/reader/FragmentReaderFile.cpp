#include "print/output/assembled/reader/FragmentReaderFile.h"

#include "host/vemoutil/FileUtil.h"
#include "host/vemoutil/Latin9.h"
#include "print/output/assembled/reader/FragmentIdFile.h"
#include "print/util/PrintException.h"

namespace vemo::print::output::assembled::reader {
namespace {

/// A fragment is Latin-9. Written as UTF-8, each umlaut would print as two letters; a byte from 0x80 to 0x9F, as
/// Windows-1252 writes its quotation marks, as "?".
void warnOfTheEncoding(std::string_view filename, std::string_view text) {
    std::vector<VEmOString> lines;
    vemo::util::splitLines(text, lines);
    bool utf8Said = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!utf8Said && vemo::util::looksLikeUtf8(lines[i])) {
            PRINT_WARN("Zeile %u von %s sieht nach UTF-8 aus; das Fragment wird als Latin-9 gelesen", i + 1, filename);
            utf8Said = true;
        } else if (vemo::util::holdsControlCharacters(lines[i]) && !vemo::util::looksLikeUtf8(lines[i])) {
            PRINT_WARN(
                "Zeile %u von %s enthaelt Bytes von 0x80 bis 0x9F, fuer die Latin-9 kein Zeichen hat; sie "
                "werden als >?< gedruckt",
                i + 1, filename);
        }
    }
}

}  // namespace

bool FragmentReaderFile::loadFragment(const BaseIntrusivePtr<const FragmentId>& id,
                                      BaseIntrusivePtr<const Fragment>& fragment) {
    PRINT_TRACE("FragmentReaderFile::loadFragment");
    const auto* file = dynamic_cast<const FragmentIdFile*>(id.get());
    if (!file) {
        PRINT_FATAL(
            "gegebene Fragment-ID ist NICHT vom Typ FragmentIdFile - Konfiguration ueberpruefen! "
            "Ausgabe wird abgebrochen");
        PRINT_TRACE_OMIT_END();
        return false;
    }

    PRINT_DEBUG("Fragment mit ID=%s wird aus Datei=%s gelesen", file->getCompositeId(), file->getFilename());
    snippet::SnippetList snippets;
    if (!readSnippets(file->getFilename(), snippets)) {
        PRINT_ERROR("Kann mit ID >%s< und Dateinamen >%s< nicht laden - wird ignoriert", file->getCompositeId(),
                    file->getFilename());
        PRINT_TRACE_OMIT_END();
        return false;
    }

    const auto loaded = makeIntrusive<Fragment>();
    loaded->setFragmentId(id);
    loaded->addSnippets(snippets);
    fragment = loaded;
    return true;
}

bool FragmentReaderFile::readSnippets(std::string_view filename, snippet::SnippetList& snippets) const {
    VEmOString text;
    if (!vemo::util::readStringFromFile(filename, text)) {
        return false;
    }
    PRINT_DEBUG("Fragment erfolgreich geladen: %s", filename);
    warnOfTheEncoding(filename, text);
    if (!getFragmentSourceInterpreter()) {
        PRINT_FATAL_THROW(IllegalStateException, "FragmentInterpreter nicht installiert - Abbruch");
    }
    return getFragmentSourceInterpreter()->parse(text, filename, snippets);
}

}  // namespace vemo::print::output::assembled::reader
