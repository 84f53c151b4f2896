#include "print/output/assembled/reader/FragmentReaderFile.h"

#include "host/vemoutil/FileUtil.h"
#include "print/output/assembled/reader/FragmentIdFile.h"
#include "print/util/PrintException.h"

namespace vemo::print::output::assembled::reader {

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
    if (!getFragmentSourceInterpreter()) {
        PRINT_FATAL_THROW(IllegalStateException, "FragmentInterpreter nicht installiert - Abbruch");
    }
    return getFragmentSourceInterpreter()->parse(text, filename, snippets);
}

}  // namespace vemo::print::output::assembled::reader
