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
/// quotation marks that holds it is cut there, with a warning that names the line.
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

private:
    /// Where a line stands, for the log.
    struct Position {
        std::string_view path;
        std::size_t line;  ///< counted from 1, empty lines too
    };

    void parseHeader(std::string_view line);
    bool parseData(std::string_view line, const Position& position);
    std::vector<VEmOString> split(std::string_view line) const;

    std::vector<column_t> columns_;
    std::vector<Row> rows_;
    std::string_view separator_;
    bool wasRead_ = false;
};

}  // namespace vemo::print::data::synthetic
