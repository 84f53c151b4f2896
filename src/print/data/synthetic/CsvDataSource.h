#pragma once

#include <map>
#include <vector>

#include "print/util/BasicIterator.h"
#include "print/util/PrintUtil.h"

namespace vemo::print::data::synthetic {

/// The rows of a CSV file of test data, read once when the source is made.
///
/// The first line that is not empty names the columns with typed names ("mzi{I}") and decides the separator: ";" if it
/// has one, otherwise ",". Values are trimmed and then unquoted, so a value cannot hold the separator: one between
/// quotation marks that holds it is cut there. The file is Latin-9 and is read as it stands. Whatever is not read as
/// written gets a warning that names the line: a separator of ",", which cuts every amount with a decimal comma, a
/// quotation mark that stays, a value beyond the last column, a row with fewer values than columns, a last line
/// without its line end (a file cut short), a number column that holds no number, a line that looks like UTF-8, once
/// in a file, and bytes 0x80 to 0x9F, which Latin-9 has no character for. A warning names a value by its line and
/// column, never by what it holds: the values are a taxpayer's data.
class CsvDataSource : public BaseObject {
public:
    struct column_t {
        VEmOString name;
        vemo_print_basic_type_id_t type = BASIC_TYPE_NONE;
    };

    struct cell_t {
        VEmOString name;
        vemo_print_basic_type_id_t type = BASIC_TYPE_NONE;
        VEmOString value;

        /// The value as a number of an integer or unsigned column; whether it is one says `isNumber`.
        std::int32_t asInteger() const;
        std::uint32_t asUnsigned() const;
        /// True for the columns that are no number columns.
        bool isNumber() const;
    };

    /// By column name. An empty value has no cell, and a line without cells is no row.
    using Row = std::map<VEmOString, cell_t, std::less<>>;

    explicit CsvDataSource(std::string_view path);

    /// The constructor calls this; columns and rows that were read before stay. True when the file has a data line and
    /// columns to read it by.
    bool parseFile(std::string_view path);

    /// False when the file could not be read, which is not the same as a file without rows.
    bool wasRead() const { return wasRead_; }

    /// Over a copy of the rows, in file order.
    BaseIntrusivePtr<BasicIterator<Row>> getDataRowIterator() const;

    const VEmOString& getPath() const { return path_; }
    const std::vector<column_t>& getColumns() const { return columns_; }
    /// The line of the header, counted from 1; 0 without one.
    std::size_t getHeaderLine() const { return headerLine_; }
    /// The line of the row of that index, in the order of `getDataRowIterator`.
    std::size_t getLineOfRow(std::size_t row) const { return rowLines_.at(row); }

private:
    /// Where a line stands, for the log.
    struct Position {
        std::string_view path;
        std::size_t line;  ///< counted from 1, empty lines too
    };

    void parseHeader(std::string_view line, const Position& position);
    bool parseData(std::string_view line, const Position& position);
    void warnOfQuotes(std::string_view line, const std::vector<VEmOString>& values, const Position& position) const;
    void warnOfValuesBeyondTheColumns(const std::vector<VEmOString>& values, const Position& position) const;
    void warnOfFewerValuesThanColumns(std::size_t given, const Position& position) const;
    void warnIfUtf8(std::string_view line, const Position& position);
    static void warnOfControlBytes(std::string_view line, const Position& position);
    std::vector<VEmOString> split(std::string_view line) const;

    std::vector<column_t> columns_;
    std::vector<Row> rows_;
    std::vector<std::size_t> rowLines_;
    VEmOString path_;
    std::size_t headerLine_ = 0;
    std::string_view separator_;
    bool wasRead_ = false;
    bool utf8Said_ = false;
};

}  // namespace vemo::print::data::synthetic
