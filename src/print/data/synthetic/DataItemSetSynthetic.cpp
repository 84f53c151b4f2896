#include "print/data/synthetic/DataItemSetSynthetic.h"

#include "host/vemoutil/StringUtil.h"
#include "print/data/FeldProperties.h"
#include "print/data/synthetic/SyntheticFormats.h"
#include "print/util/Log.h"

namespace vemo::print::data::synthetic {
namespace {

using Row = CsvDataSource::Row;
using Cell = CsvDataSource::cell_t;

constexpr std::size_t FELDKENNUNG_LENGTH = 7;

constexpr struct {
    std::string_view name;
    vemo_print_basic_type_id_t type;
    std::string_view value;
} DEFAULT_CELLS[] = {
    {FeldProperties::PROPERTY_LFDNR_VORDRUCK, BASIC_TYPE_UNSIGNED, "1"},
    {FeldProperties::PROPERTY_MZI, FeldProperties::PROPERTY_TYPE_MZI, "1"},
    {FeldProperties::PROPERTY_UNTERSACHBEREICH, BASIC_TYPE_UNSIGNED, "0"},
};

/// Spreadsheets drop the leading zero of a Feldkennung.
void restoreLeadingZero(Row& row) {
    const auto cell = row.find(FeldProperties::PROPERTY_FELDKENNUNG);
    if (cell == row.end()) {
        return;
    }
    VEmOString& kennung = cell->second.value;
    if (kennung.size() == FELDKENNUNG_LENGTH - 1 && vemo::util::isNumeric(kennung)) {
        PRINT_INFO("Fuer die Property >%s< wurde der CSV Wert >%s< auf >%s< korrigiert.", cell->first, kennung,
                   '0' + kennung);
        kennung.insert(0, 1, '0');
    }
}

void turnLetterIntoFeldFormat(Row& row) {
    Cell& cell = row[VEmOString(FeldProperties::PROPERTY_FORMATZEICHEN)];
    cell.name = FeldProperties::PROPERTY_FELDFORMAT;
    cell.type = BASIC_TYPE_FELDFORMAT;
    if (cell.value.empty()) {
        cell.value = SyntheticFormats::DEFAULT_LETTER;
    }
}

void addDefaultCells(Row& row) {
    for (const auto& [name, type, value] : DEFAULT_CELLS) {
        if (!row.contains(name)) {
            row.emplace(name, Cell{VEmOString(name), type, VEmOString(value)});
            PRINT_DEBUG("Setze >%s< auf Defaultwert >%s<", name, value);
        }
    }
}

void putProperty(vemo::common::VemoTypedMap& properties, const Cell& cell) {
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
            return put("FeldFormat", SyntheticFormats::getInstance()->get(cell.value));
        default:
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
    createIdToDataItemCache(source);
}

BaseIntrusivePtr<AbstractDataItemSet::ItemIterator> DataItemSetSynthetic::allDataItems() const {
    PRINT_TRACE("DataItemSetSynthetic::allDataItems");
    return makeIntrusive<StdContainerBasedIteratorImplementation<Item, std::vector<Item>>>(items_);
}

bool DataItemSetSynthetic::getDataItem(const DataItemId& id, Item& item) const {
    PRINT_TRACE("DataItemSetSynthetic::getDataItem");
    const bool found = vemo::common::lookup(itemsById_, id.toString(), item);
    if (!found) {
        PRINT_DEBUG("Konnte Datenelement fuer ID >%s< nicht laden.", id.toString());
    }
    return found;
}

void DataItemSetSynthetic::createIdToDataItemCache(const CsvDataSource& source) {
    PRINT_TRACE("DataItemSetSynthetic::createIdToDataItemCache");
    for (const auto rows = source.getDataRowIterator(); rows->hasNext();) {
        Row row = rows->getNext();
        restoreLeadingZero(row);
        turnLetterIntoFeldFormat(row);
        addDefaultCells(row);
        if (const Item item = createDataItemMapEntry(row)) {
            PRINT_DEBUG("Datenelement mit ID >%s< erfolgreich eingelesen", item->getId()->toString());
            items_.push_back(item);
            itemsById_[item->getId()->toString()] = item;
        } else {
            PRINT_ERROR("Datenelement konnte fuer Zeile >%s< nicht erstellt werden!", toString(row));
        }
    }
}

DataItemSetSynthetic::Item DataItemSetSynthetic::createDataItemMapEntry(const Row& row) const {
    PRINT_TRACE("DataItemSetSynthetic::createDataItemMapEntry");
    auto properties = std::make_shared<vemo::common::VemoTypedMap>();
    properties->reserve(row.size());
    for (const auto& [column, cell] : row) {
        putProperty(*properties, cell);
    }
    return createDataItem(std::move(properties));
}

}  // namespace vemo::print::data::synthetic
