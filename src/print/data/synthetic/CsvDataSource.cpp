#include "print/data/synthetic/CsvDataSource.h"

#include "host/vemoutil/FileUtil.h"
#include "host/vemoutil/StringUtil.h"
#include "print/util/Log.h"

namespace vemo::print::data::synthetic {
namespace {

/// Empty for a header of one column.
std::string_view findSeparator(std::string_view header) {
    for (const std::string_view separator : {";", ","}) {
        if (header.find(separator) != std::string_view::npos) {
            PRINT_DEBUG("Benutze >%s< als CSV Trennzeichen", separator);
            return separator;
        }
    }
    PRINT_DEBUG("Kein CSV Trennzeichen erkannt");
    return {};
}

VEmOString unquote(std::string_view value) {
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) {
        return vemo::util::replacePattern(value.substr(1, value.size() - 2), "\"\"", "\"");
    }
    return VEmOString(value);
}

}  // namespace

CsvDataSource::CsvDataSource(std::string_view path) {
    parseFile(path);
}

BaseIntrusivePtr<BasicIterator<CsvDataSource::Row>> CsvDataSource::getDataRowIterator() const {
    PRINT_TRACE("CsvDataSource::getDataRowIterator");
    return makeIntrusive<StdContainerBasedIteratorImplementation<Row, std::vector<Row>>>(rows_);
}

bool CsvDataSource::parseFile(std::string_view path) {
    PRINT_TRACE("CsvDataSource::parseFile");
    std::vector<VEmOString> lines;
    wasRead_ = vemo::util::readStringFromFile(path, lines);
    if (!wasRead_) {
        PRINT_ERROR("Datei >%s< konnte nicht eingelesen werden - wird ignoriert", path);
        PRINT_TRACE_OMIT_END();
        return false;
    }
    PRINT_INFO("Lese CSV Datei ein: %s", path);
    std::erase(lines, "");
    bool accepted = false;
    for (const VEmOString& line : lines) {
        if (&line == &lines.front()) {
            parseHeader(line);
        } else {
            accepted |= parseData(line);
        }
    }
    PRINT_INFO("%d Datensaetze eingelesen", rows_.size());
    return accepted;
}

void CsvDataSource::parseHeader(std::string_view line) {
    PRINT_TRACE("CsvDataSource::parseHeader");
    PRINT_DEBUG("Bearbeite Kopfzeile: %s", line);
    separator_ = findSeparator(line);
    for (const VEmOString& piece : split(line)) {
        if (const VEmOString definition = vemo::util::trim(piece); !definition.empty()) {
            column_t& column = columns_.emplace_back();
            PrintUtil_extractRedaVerarType(definition, column.name, column.type);
            PRINT_DEBUG("Spalte >%s< mit Typ >%d< gefunden.", column.name, column.type);
        }
    }
}

bool CsvDataSource::parseData(std::string_view line) {
    PRINT_TRACE("CsvDataSource::parseLine");
    if (columns_.empty()) {
        PRINT_ERROR("Keine Spaltendefinitionen vorhanden. Kann Zeile nicht einlesen.");
        PRINT_TRACE_OMIT_END();
        return false;
    }
    PRINT_DEBUG("Bearbeite Zeile: %s", line);
    std::vector<VEmOString> values = split(line);
    values.resize(columns_.size());
    Row row;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const auto& [name, type] = columns_[i];
        PRINT_DEBUG("Bearbeite Spalte >%s<", name);
        if (const VEmOString value = unquote(vemo::util::trim(values[i])); value.empty()) {
            PRINT_DEBUG("Wert ist leer und wird nicht zugewiesen!");
        } else {
            row[name] = {name, type, value};
            PRINT_DEBUG("Wert zugewiesen: %s", value);
        }
    }
    if (row.empty()) {
        PRINT_DEBUG("Hinweis: es wurden nur %u von %u Spalten eingelesen! Die Zeile war: %s", row.size(),
                    columns_.size(), line);
    } else {
        rows_.push_back(std::move(row));
    }
    return true;
}

std::vector<VEmOString> CsvDataSource::split(std::string_view line) const {
    std::vector<VEmOString> pieces;
    PrintUtil_splitStringX(line, separator_, pieces);
    return pieces;
}

}  // namespace vemo::print::data::synthetic
