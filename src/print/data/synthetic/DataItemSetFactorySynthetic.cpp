/*
 * Answers a request for a tax case's data with a set filled from a CSV file. getDataItemSet checks
 * the id, the id factory, the path and the file's columns in turn and assigns the caller's set
 * once all of them hold, so a false return leaves it untouched. The function at the end registers
 * the factory's allocator.
 */
#include "print/data/synthetic/DataItemSetFactorySynthetic.h"

#include "host/vemoutil/FileUtil.h"
#include "print/data/synthetic/DataItemSetSynthetic.h"
#include "print/util/Log.h"

namespace vemo::print::data::synthetic {

bool DataItemSetFactorySynthetic::getDataItemSet(const BaseIntrusivePtr<DataItemSetId>& id,
                                                 BaseIntrusivePtr<AbstractDataItemSet>& set) {
    PRINT_TRACE("DataItemSetFactorySynthetic::getDataItemSet");
    const auto steuerfallId = asSteuerfallId(id);
    const auto idFactory = steuerfallId ? getSteuerfallIdFactory() : nullptr;
    VEmOString path;
    if (!idFactory || !getCsvPath(path)) {
        return false;
    }
    const CsvDataSource source(path);
    // A file that could not be read has no header to judge, so wasRead is asked first. A file with
    // a usable header but no rows passes both tests and gives an empty set.
    if (!source.wasRead() || !DataItemSetSynthetic::hasColumnsToReadBy(source)) {
        return false;
    }
    set = makeIntrusive<DataItemSetSynthetic>(steuerfallId, idFactory, source);
    // Another taxpayer's test values would otherwise print under this case's tax number.
    PRINT_WARN("Die Werte kommen aus der CSV Datei >%s<, nicht aus dem Steuerfall", path);
    return true;
}

bool DataItemSetFactorySynthetic::getCsvPath(VEmOString& path) const {
    if (!getParameters()->findStringVariable(XML_ATTRIBUTE_CSV_FILE, path)) {
        PRINT_FATAL(
            "Parameter >%s< nicht gesetzt oder konnte nicht geladen werden - Nutzdatensatz kann nicht ermittelt werden",
            XML_ATTRIBUTE_CSV_FILE);
        return false;
    }
    // An empty parameter is treated like a path to a missing file.
    if (path.empty() || !vemo::util::fileExists(path)) {
        PRINT_FATAL("Datei >%s< existiert nicht - Nutzdatensatz kann nicht ermittelt werden", path);
        return false;
    }
    return true;
}

}  // namespace vemo::print::data::synthetic

void redaverar_syntheticdata_init(ObjectFactory* factory) {
    PRINT_TRACE("redaverar_syntheticdata_init");
    using vemo::print::data::synthetic::AllocatorDataItemSetFactorySynthetic;
    PRINT_REGISTER(factory, AllocatorDataItemSetFactorySynthetic);
}
