/*
 * Builds the data items of a set from the rows of a CSV source, all at once in the constructor. A
 * copy of each row is repaired, given its field format and its defaults, then placed and turned
 * into an item; placing and building come last because they read what the earlier steps put into
 * the row. The place, a text of key and numbers, decides which rows are duplicates, while lookups
 * go by the text of the item's id. The constructor returns no verdict on the header, so
 * hasColumnsToReadBy has to be asked before.
 */
#include "print/data/synthetic/DataItemSetSynthetic.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <optional>

#include "host/vemoutil/StringUtil.h"
#include "print/data/FeldProperties.h"
#include "print/data/synthetic/SyntheticFormats.h"
#include "print/util/Log.h"

namespace vemo::print::data::synthetic {
namespace {

using Row = CsvDataSource::Row;
using Cell = CsvDataSource::cell_t;

constexpr std::size_t FELDKENNUNG_LENGTH = 7;

// Written as text, like cells from the file, so that defaults take the same way through placeOf
// and putProperty as given values. Each value has to lie within its range in PLACE_NUMBERS, or
// every row that relies on it would be left out.
constexpr struct {
    std::string_view name;
    vemo_print_basic_type_id_t type;
    std::string_view value;
} DEFAULT_CELLS[] = {
    {FeldProperties::PROPERTY_LFDNR_VORDRUCK, BASIC_TYPE_UNSIGNED, "1"},
    {FeldProperties::PROPERTY_MZI, FeldProperties::PROPERTY_TYPE_MZI, "1"},
    {FeldProperties::PROPERTY_UNTERSACHBEREICH, BASIC_TYPE_UNSIGNED, "0"},
};

/// The columns without which no field prints as it is given: its key, its value and the letter of its format.
constexpr std::string_view REQUIRED_COLUMNS[] = {
    FeldProperties::PROPERTY_FELDKENNUNG,
    FeldProperties::PROPERTY_WERT,
    FeldProperties::PROPERTY_FORMATZEICHEN,
};

/// Every column that the library reads; any other is read by nobody, which a misspelt name would be.
constexpr std::string_view KNOWN_COLUMNS[] = {
    FeldProperties::PROPERTY_FELDKENNUNG,
    FeldProperties::PROPERTY_WERT,
    FeldProperties::PROPERTY_FORMATZEICHEN,
    FeldProperties::PROPERTY_LFDNR_VORDRUCK,
    FeldProperties::PROPERTY_MZI,
    FeldProperties::PROPERTY_UNTERSACHBEREICH,
    FeldProperties::PROPERTY_SACHBEREICH,
    FeldProperties::PROPERTY_KENNZAHL,
    FeldProperties::PROPERTY_SONDERDRUCK,
    FeldProperties::PROPERTY_KENNZAHL_IGNORIERT,
    "RedaVerarDebugVariable",  // the name of a variable that the income-tax preparation sets in debug mode
};

/// The numbers that say where a field stands, and the range of those that the library can tell apart: 0 for a form
/// or an entry would be read as 1, and a number beyond the range as another.
struct PlaceNumber {
    std::string_view column;
    std::int64_t min;
    std::int64_t max;
};
constexpr PlaceNumber PLACE_NUMBERS[] = {
    {FeldProperties::PROPERTY_LFDNR_VORDRUCK, 1, std::numeric_limits<std::uint32_t>::max()},
    {FeldProperties::PROPERTY_MZI, 1, std::numeric_limits<std::int32_t>::max()},
    {FeldProperties::PROPERTY_UNTERSACHBEREICH, 0, std::numeric_limits<std::int32_t>::max()},
};

/// The number that the whole text is, if it is one within the range.
std::optional<std::int64_t> numberWithin(std::string_view text, std::int64_t min, std::int64_t max) {
    // The views below point into this string, so it has to live as long as they do.
    const VEmOString digits = vemo::util::trim(text);
    std::string_view rest = digits;
    // std::from_chars accepts a minus sign but no plus sign, so a leading plus is taken off here:
    // "+7" gives 7.
    if (rest.starts_with('+')) {
        rest.remove_prefix(1);
    }
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    // The end has to be reached, or "12a" would pass as 12 and "1,5" as 1. Parsing in 64 bits lets
    // a value just above a 32-bit limit, such as 4294967296, arrive intact and fail against max
    // instead of wrapping to 0.
    if (rest.empty() || error != std::errc() || end != rest.data() + rest.size() || number < min || number > max) {
        return std::nullopt;
    }
    return number;
}

/// Where the row places its field: its key and the numbers of its form, entry and sub-area, as text. Nothing, with a
/// warning naming the line, where one of those numbers is none that the library can place.
std::optional<VEmOString> placeOf(const Row& row, std::string_view path, std::size_t line) {
    // A row without a key still gets a place, with empty text in front; whether it can become an
    // item is left to createDataItemMapEntry.
    const auto kennung = row.find(FeldProperties::PROPERTY_FELDKENNUNG);
    VEmOString place = kennung == row.end() ? VEmOString() : kennung->second.value;
    for (const auto& [column, min, max] : PLACE_NUMBERS) {
        const auto cell = row.find(column);
        const auto value = cell == row.end() ? std::nullopt : numberWithin(cell->second.value, min, max);
        // A missing cell and a bad number both leave value empty; only the bad number, where a
        // cell is there, rejects the row.
        if (cell != row.end() && !value) {
            PRINT_WARN(
                "Zeile %u von %s: der Wert der Spalte >%s< ist keine Nummer von %d bis %d - die Zeile wird nicht "
                "gedruckt",
                line, path, column, min, max);
            return std::nullopt;
        }
        // Takes the part of the column name after its last dot. Without a dot rfind returns npos,
        // and npos + 1 is 0, so the whole name is used.
        place.append(", ").append(column.substr(column.rfind('.') + 1)).append(" ");
        // The parsed number goes in, not the text of the cell, so "1", "01" and "+1" name the same
        // place.
        place.append(value ? std::to_string(*value) : "?");
    }
    return place;
}

/// Spreadsheets drop the leading zero of a Feldkennung.
void restoreLeadingZero(Row& row) {
    const auto cell = row.find(FeldProperties::PROPERTY_FELDKENNUNG);
    if (cell == row.end()) {
        return;
    }
    VEmOString& kennung = cell->second.value;
    // Only a key that is exactly one digit short is repaired: "100001" becomes "0100001". Five
    // digits, or six characters that are not all digits, stay as they are.
    if (kennung.size() == FELDKENNUNG_LENGTH - 1 && vemo::util::isNumeric(kennung)) {
        PRINT_INFO("Fuer die Property >%s< wurde der CSV Wert >%s< auf >%s< korrigiert.", cell->first, kennung,
                   '0' + kennung);
        kennung.insert(0, 1, '0');
    }
}

void turnLetterIntoFeldFormat(Row& row) {
    // An empty value has no cell, so operator[] creates one where the row gives no letter. The map
    // key stays the letter's column, but putProperty goes by the cell's name, so the property is
    // stored as the field format.
    Cell& cell = row[VEmOString(FeldProperties::PROPERTY_FORMATZEICHEN)];
    cell.name = FeldProperties::PROPERTY_FELDFORMAT;
    cell.type = BASIC_TYPE_FELDFORMAT;
    if (cell.value.empty()) {
        cell.value = SyntheticFormats::DEFAULT_LETTER;
    }
}

void addDefaultCells(Row& row) {
    for (const auto& [name, type, value] : DEFAULT_CELLS) {
        // A value from the file wins, even one that placeOf then refuses: a given 0 for the form
        // number is not replaced by 1.
        if (!row.contains(name)) {
            row.emplace(name, Cell{VEmOString(name), type, VEmOString(value)});
            PRINT_DEBUG("Setze >%s< auf Defaultwert >%s<", name, value);
        }
    }
}

void putProperty(vemo::common::VemoTypedMap& properties, const Cell& cell) {
    // Generic in the value, so that each case below hands over its own type: text, signed,
    // unsigned or a format pointer.
    const auto put = [&](const char* kind, const auto& value) {
        properties.put(cell.name, value, /*overwrite=*/false);
        PRINT_DEBUG("Setze %s-Variable >%s< auf >%s<", kind, cell.name, cell.value);
    };
    switch (cell.type) {
        case BASIC_TYPE_STRING:
            return put("STRING", cell.value);
        case BASIC_TYPE_INTEGER:
            return put("INTEGER", cell.asInteger());
        case BASIC_TYPE_UNSIGNED:
            return put("UNSIGNED", cell.asUnsigned());
        case BASIC_TYPE_FELDFORMAT:
            // The cell still holds the letter here; a letter that the table does not have gives
            // the format of the default letter.
            return put("FeldFormat", SyntheticFormats::getInstance()->get(cell.value));
        default:
            // Only this property is left out; the row's other cells are still put.
            PRINT_FATAL("Unbekannter Parametertyp >%d< kann nicht verwendet werden", cell.type);
    }
}

VEmOString toString(const Row& row) {
    VEmOString text;
    for (const auto& [column, cell] : row) {
        text.append(text.empty() ? "" : ", ").append(column).append("=").append(cell.value);
    }
    return text;
}

}  // namespace

DataItemSetSynthetic::DataItemSetSynthetic(BaseIntrusivePtr<DataItemSetIdSteuerfall> id,
                                           BaseIntrusivePtr<DataItemIdFactorySteuerfall> idFactory,
                                           const CsvDataSource& source)
    : AbstractDataItemSet(std::move(idFactory)), id_(std::move(id)) {
    // Runs in the body because it fills items_ and itemsById_, which have to be constructed by
    // then.
    createIdToDataItemCache(source);
}

BaseIntrusivePtr<AbstractDataItemSet::ItemIterator> DataItemSetSynthetic::allDataItems() const {
    PRINT_TRACE("DataItemSetSynthetic::allDataItems");
    return makeIntrusive<StdContainerBasedIteratorImplementation<Item, std::vector<Item>>>(items_);
}

bool DataItemSetSynthetic::getDataItem(const DataItemId& id, Item& item) const {
    PRINT_TRACE("DataItemSetSynthetic::getDataItem");
    // Ids are compared by their text, so another id object with the same text finds the item.
    const bool found = vemo::common::lookup(itemsById_, id.toString(), item);
    if (!found) {
        PRINT_DEBUG("Konnte Datenelement fuer ID >%s< nicht laden.", id.toString());
    }
    return found;
}

bool DataItemSetSynthetic::hasColumnsToReadBy(const CsvDataSource& source) {
    const std::vector<CsvDataSource::column_t>& columns = source.getColumns();
    const auto count = [&](std::string_view name) {
        return std::ranges::count(columns, name, &CsvDataSource::column_t::name);
    };
    // Collected instead of returned at the first error, so that one run logs everything that is
    // wrong with the header.
    bool complete = true;
    // A row holds one value of a name: that of a second column takes the place of the first.
    for (const std::string_view name : KNOWN_COLUMNS) {
        const auto given = count(name);
        // A column that is not required may be missing, but none of the known ones may appear
        // twice. Without an MZI column the default steps in; with two of them the file is refused.
        if (given > 1 || (given == 0 && std::ranges::find(REQUIRED_COLUMNS, name) != std::end(REQUIRED_COLUMNS))) {
            PRINT_ERROR("Zeile %u von %s: die Kopfzeile nennt die Spalte >%s< %s - die Datei wird nicht gelesen",
                        source.getHeaderLine(), source.getPath(), name, given == 0 ? "nicht" : "mehrfach");
            complete = false;
        }
    }
    for (const auto& column : columns) {
        // Read as text, the number places no field: every row that gives one is lost.
        const bool isPlaceNumber =
            std::ranges::find(PLACE_NUMBERS, column.name, &PlaceNumber::column) != std::end(PLACE_NUMBERS);
        if (isPlaceNumber && column.type != BASIC_TYPE_INTEGER && column.type != BASIC_TYPE_UNSIGNED) {
            PRINT_ERROR(
                "Zeile %u von %s: die Kopfzeile nennt die Spalte >%s< ohne den Typ {U} oder {I} - die Datei "
                "wird nicht gelesen",
                source.getHeaderLine(), source.getPath(), column.name);
            complete = false;
        }
        // A warning only: complete stays as it is, so additional columns do not keep a file from
        // being printed.
        if (std::ranges::find(KNOWN_COLUMNS, column.name) == std::end(KNOWN_COLUMNS)) {
            PRINT_WARN("Zeile %u von %s: die Spalte >%s< ist unbekannt und wird von nichts gelesen",
                       source.getHeaderLine(), source.getPath(), column.name);
        }
    }
    return complete;
}

void DataItemSetSynthetic::createIdToDataItemCache(const CsvDataSource& source) {
    PRINT_TRACE("DataItemSetSynthetic::createIdToDataItemCache");
    // The line that first filled each place, for the warning about a later row.
    std::map<VEmOString, std::size_t, std::less<>> linesByPlace;
    std::size_t index = 0;
    // The index advances in the loop header so that it also counts rows skipped by continue.
    // Otherwise getLineOfRow would name the wrong line for all rows after a skipped one.
    for (const auto rows = source.getDataRowIterator(); rows->hasNext(); ++index) {
        Row row = rows->getNext();
        const std::size_t line = source.getLineOfRow(index);
        restoreLeadingZero(row);
        turnLetterIntoFeldFormat(row);
        addDefaultCells(row);
        // Needs the restored key and the defaults. A row with key "100001" and no MZI then has the
        // same place as one with "0100001" and MZI 1, if the rest agrees.
        const std::optional<VEmOString> place = placeOf(row, source.getPath(), line);
        if (!place) {
            continue;
        }
        const Item item = createDataItemMapEntry(row);
        if (!item) {
            PRINT_ERROR("Datenelement konnte fuer Zeile %u von %s nicht erstellt werden!", line, source.getPath());
            PRINT_DEBUG("Die Zeile war: %s", toString(row));
            continue;
        }
        const auto [earlier, isNew] = linesByPlace.try_emplace(*place, line);
        if (!isNew) {
            PRINT_WARN("Zeile %u von %s: das Feld %s steht schon in Zeile %u - nur das erste wird gedruckt", line,
                       source.getPath(), earlier->first, earlier->second);
            continue;
        }
        PRINT_DEBUG("Datenelement mit ID >%s< erfolgreich eingelesen", item->getId()->toString());
        items_.push_back(item);
        // Rows with different places can still share an id text. try_emplace then keeps the first
        // for lookups, while items_ holds them all for iteration.
        itemsById_.try_emplace(item->getId()->toString(), item);
    }
}

DataItemSetSynthetic::Item DataItemSetSynthetic::createDataItemMapEntry(const Row& row) const {
    PRINT_TRACE("DataItemSetSynthetic::createDataItemMapEntry");
    auto properties = std::make_shared<vemo::common::VemoTypedMap>();
    properties->reserve(row.size());
    // Goes by cell.name and not by the map's key, since the two differ for the field format.
    for (const auto& [column, cell] : row) {
        putProperty(*properties, cell);
    }
    return createDataItem(std::move(properties));
}

}  // namespace vemo::print::data::synthetic
