#include "print/data/synthetic/CsvDataSource.h"

#include <algorithm>

#include "host/vemoutil/FileUtil.h"
#include "host/vemoutil/Latin9.h"
#include "host/vemoutil/StringUtil.h"
#include "print/data/synthetic/SyntheticFormats.h"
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

/// Whether the separator stands within a value between quotation marks, as a reader of common CSV takes them, which
/// this file format does not: '"a;b"' is read as the two values '"a' and 'b"', and '"a;b" x' as '"a' and 'b" x'.
bool cutsAQuotedValue(std::string_view line, std::string_view separator) {
    constexpr std::string_view blanks = vemo::util::WHITESPACE;
    constexpr auto npos = std::string_view::npos;
    for (std::size_t at = 0; !separator.empty() && at < line.size();) {
        const std::size_t begin = line.find_first_not_of(blanks, at);
        std::size_t end = begin;
        if (begin != npos && line[begin] == '"') {
            std::size_t close = line.find('"', begin + 1);
            while (close != npos && line.substr(close + 1).starts_with('"')) {
                close = line.find('"', close + 2);  // a doubled one stands for itself
            }
            if (close == npos) {
                return false;
            }
            // '"a;b" x' is cut as '"a;b"' is, but a mark that the separator follows may be a value of its own.
            const std::size_t after = line.find_first_not_of(blanks, close + 1);
            const bool closesTheValue = after == npos || line.substr(after).starts_with(separator);
            const bool isAValueOfItsOwn = line.substr(begin + 1).starts_with(separator);
            if ((closesTheValue || !isAValueOfItsOwn) && line.substr(begin, close - begin).find(separator) != npos) {
                return true;
            }
            end = close + 1;
        }
        const std::size_t next = line.find(separator, std::min(end, line.size()));
        at = next == npos ? line.size() : next + separator.size();
    }
    return false;
}

/// A value that begins with a quotation mark which does not close it at its end keeps the mark: '"Müller' and '"a" x'.
bool keepsItsQuotationMark(std::string_view value) {
    return value.size() >= 2 && value.starts_with('"') && !value.ends_with('"');
}

}  // namespace

std::int32_t CsvDataSource::cell_t::asInteger() const {
    return vemo::util::string2Int(value);
}

std::uint32_t CsvDataSource::cell_t::asUnsigned() const {
    return static_cast<std::uint32_t>(asInteger());
}

bool CsvDataSource::cell_t::isNumber() const {
    const VEmOString digits = vemo::util::trim(value);
    switch (type) {
        case BASIC_TYPE_INTEGER:
            return vemo::util::isNumeric(digits);
        case BASIC_TYPE_UNSIGNED:
            return vemo::util::isNumeric(digits) && !digits.starts_with('-');
        default:
            return true;
    }
}

CsvDataSource::CsvDataSource(std::string_view path) {
    parseFile(path);
}

BaseIntrusivePtr<BasicIterator<CsvDataSource::Row>> CsvDataSource::getDataRowIterator() const {
    PRINT_TRACE("CsvDataSource::getDataRowIterator");
    return makeIntrusive<StdContainerBasedIteratorImplementation<Row, std::vector<Row>>>(rows_);
}

bool CsvDataSource::parseFile(std::string_view path) {
    PRINT_TRACE("CsvDataSource::parseFile");
    VEmOString text;
    wasRead_ = vemo::util::readStringFromFile(path, text);
    if (!wasRead_) {
        PRINT_ERROR("Datei >%s< konnte nicht eingelesen werden - wird ignoriert", path);
        PRINT_TRACE_OMIT_END();
        return false;
    }
    PRINT_INFO("Lese CSV Datei ein: %s", path);
    path_ = path;
    std::vector<VEmOString> lines;
    vemo::util::splitLines(text, lines);
    bool headerRead = false;
    bool accepted = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) {
            continue;
        }
        warnIfUtf8(lines[i], {path, i + 1});
        warnOfControlBytes(lines[i], {path, i + 1});
        if (!headerRead) {
            parseHeader(lines[i], {path, i + 1});
            headerLine_ = i + 1;
            headerRead = true;
        } else {
            accepted |= parseData(lines[i], {path, i + 1});
        }
    }
    if (!text.empty() && !text.ends_with('\n') && !lines.back().empty()) {
        PRINT_WARN("Zeile %u von %s hat kein Zeilenende: die Datei ist vielleicht nicht vollstaendig", lines.size(),
                   path);
    }
    PRINT_INFO("%d Datensaetze eingelesen", rows_.size());
    return accepted;
}

void CsvDataSource::parseHeader(std::string_view line, const Position& position) {
    PRINT_TRACE("CsvDataSource::parseHeader");
    PRINT_DEBUG("Bearbeite Kopfzeile: %s", line);
    separator_ = findSeparator(line);
    if (separator_ == ",") {
        PRINT_WARN(
            "Zeile %u von %s: die Kopfzeile enthaelt kein >;<, das Trennzeichen ist >%s<; es teilt auch jeden Betrag "
            "mit Dezimalkomma",
            position.line, position.path, separator_);
    }
    for (const VEmOString& piece : split(line)) {
        if (const VEmOString definition = vemo::util::trim(piece); !definition.empty()) {
            column_t& column = columns_.emplace_back();
            PrintUtil_extractRedaVerarType(definition, column.name, column.type);
            PRINT_DEBUG("Spalte >%s< mit Typ >%d< gefunden.", column.name, column.type);
        }
    }
}

bool CsvDataSource::parseData(std::string_view line, const Position& position) {
    PRINT_TRACE("CsvDataSource::parseLine");
    if (columns_.empty()) {
        PRINT_ERROR("Keine Spaltendefinitionen vorhanden. Kann Zeile nicht einlesen.");
        PRINT_TRACE_OMIT_END();
        return false;
    }
    PRINT_DEBUG("Bearbeite Zeile: %s", line);
    std::vector<VEmOString> values = split(line);
    warnOfQuotes(line, values, position);
    warnOfValuesBeyondTheColumns(values, position);
    const std::size_t given = values.size();
    values.resize(columns_.size());
    Row row;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const auto& [name, type] = columns_[i];
        PRINT_DEBUG("Bearbeite Spalte >%s<", name);
        if (const VEmOString value = unquote(vemo::util::trim(values[i])); value.empty()) {
            PRINT_DEBUG("Wert ist leer und wird nicht zugewiesen!");
        } else {
            const cell_t& cell = row[name] = {name, type, value};
            PRINT_DEBUG("Wert zugewiesen: %s", value);
            if (!cell.isNumber()) {
                const std::string readAs =
                    type == BASIC_TYPE_INTEGER ? std::to_string(cell.asInteger()) : std::to_string(cell.asUnsigned());
                PRINT_WARN("Zeile %u von %s: der Wert der Spalte >%s< ist keine %s und wird als eine andere gelesen",
                           position.line, position.path, name,
                           type == BASIC_TYPE_INTEGER ? "ganze Zahl" : "Zahl ohne Vorzeichen");
                PRINT_DEBUG("Zeile %u von %s: der Wert >%s< der Spalte >%s< wird als %s gelesen", position.line,
                            position.path, value, name, readAs);
            }
            if (name == FeldProperties::PROPERTY_FORMATZEICHEN && !SyntheticFormats::getInstance()->has(value)) {
                PRINT_WARN(
                    "Zeile %u von %s: der Wert der Spalte >%s< ist kein Formatzeichen, der Wert des Feldes wird als "
                    "Text gedruckt wie mit >%s<",
                    position.line, position.path, name, SyntheticFormats::DEFAULT_LETTER);
                PRINT_DEBUG("Zeile %u von %s: >%s< ist kein Formatzeichen", position.line, position.path, value);
            }
        }
    }
    if (row.empty()) {
        PRINT_DEBUG("Hinweis: es wurden nur %u von %u Spalten eingelesen! Die Zeile war: %s", row.size(),
                    columns_.size(), line);
    } else {
        warnOfFewerValuesThanColumns(given, position);
        rows_.push_back(std::move(row));
        rowLines_.push_back(position.line);
    }
    return true;
}

void CsvDataSource::warnOfQuotes(std::string_view line, const std::vector<VEmOString>& values,
                                 const Position& position) const {
    if (cutsAQuotedValue(line, separator_)) {
        PRINT_WARN(
            "Zeile %u von %s: ein Wert in Anfuehrungszeichen enthaelt das Trennzeichen >%s< und wird dort "
            "geteilt, die Spalten danach verschieben sich",
            position.line, position.path, separator_);
        return;  // which leaves a mark in each piece
    }
    for (std::size_t i = 0; i < values.size() && i < columns_.size(); ++i) {
        if (keepsItsQuotationMark(vemo::util::trim(values[i]))) {
            PRINT_WARN(
                "Zeile %u von %s: der Wert der Spalte >%s< wird von seinem Anfuehrungszeichen nicht umschlossen und "
                "behaelt es",
                position.line, position.path, columns_[i].name);
        }
    }
}

void CsvDataSource::warnOfValuesBeyondTheColumns(const std::vector<VEmOString>& values,
                                                 const Position& position) const {
    for (std::size_t i = columns_.size(); i < values.size(); ++i) {
        if (!vemo::util::trim(values[i]).empty()) {
            PRINT_WARN("Zeile %u von %s: %u Werte fuer %u Spalten, der %u. Wert und die nach ihm werden nicht gelesen",
                       position.line, position.path, values.size(), columns_.size(), i + 1);
            return;
        }
    }
}

/// A line cut short, or one whose separators were lost: the columns without a value print nothing.
void CsvDataSource::warnOfFewerValuesThanColumns(std::size_t given, const Position& position) const {
    if (given < columns_.size()) {
        PRINT_WARN("Zeile %u von %s: %u Werte fuer %u Spalten, die Spalten ab >%s< bleiben leer", position.line,
                   position.path, given, columns_.size(), columns_[given].name);
    }
}

void CsvDataSource::warnOfControlBytes(std::string_view line, const Position& position) {
    if (vemo::util::holdsControlCharacters(line) && !vemo::util::looksLikeUtf8(line)) {
        PRINT_WARN(
            "Zeile %u von %s enthaelt Bytes von 0x80 bis 0x9F, fuer die Latin-9 kein Zeichen hat (wie die "
            "Anfuehrungszeichen von Windows-1252); sie werden als >?< gedruckt",
            position.line, position.path);
    }
}

/// Once in a file: its every umlaut would print as two letters, "MÃ¼ller".
void CsvDataSource::warnIfUtf8(std::string_view line, const Position& position) {
    if (!utf8Said_ && vemo::util::looksLikeUtf8(line)) {
        PRINT_WARN("Zeile %u von %s sieht nach UTF-8 aus; die Datei wird als Latin-9 gelesen", position.line,
                   position.path);
        utf8Said_ = true;
    }
}

std::vector<VEmOString> CsvDataSource::split(std::string_view line) const {
    std::vector<VEmOString> pieces;
    PrintUtil_splitStringX(line, separator_, pieces);
    return pieces;
}

}  // namespace vemo::print::data::synthetic
