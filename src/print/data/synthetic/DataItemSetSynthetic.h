#pragma once

#include <vector>

#include "print/data/AbstractDataItemSet.h"
#include "print/data/synthetic/CsvDataSource.h"
#include "print/data/vemodata/DataItemIdFactorySteuerfall.h"
#include "print/data/vemodata/DataItemSetIdSteuerfall.h"
#include "print/util/VemoHashmap.h"

namespace vemo::print::data::synthetic {

/// One data item for each row of a CSV file; its cells are the item's properties.
///
/// The column "property.feld.formatzeichen" chooses the field format (see SyntheticFormats). Form number, MZI and
/// Untersachbereich are 1, 1 and 0 unless the row has them. A row whose number is none that the library tells apart
/// from another (0, or beyond the range of the number) is left out with a warning, as is a row for the place of an
/// earlier one: each place prints the value of its first row, which the warning names.
class DataItemSetSynthetic final : public AbstractDataItemSet {
public:
    DataItemSetSynthetic(BaseIntrusivePtr<DataItemSetIdSteuerfall> id,
                         BaseIntrusivePtr<DataItemIdFactorySteuerfall> idFactory, const CsvDataSource& source);

    BaseIntrusivePtr<ItemIterator> allDataItems() const override;
    /// False, with an ERROR for each, when the header lacks a column that each row needs, names a column that the
    /// library reads twice, or gives a form, entry or sub-area column no number type. A column that nothing reads gets
    /// a warning.
    static bool hasColumnsToReadBy(const CsvDataSource& source);

    /// Of several items with the same id, the first.
    bool getDataItem(const DataItemId& id, BaseIntrusivePtr<AbstractDataItem>& item) const override;
    BaseIntrusivePtr<DataItemSetId> getId() const override { return id_; }

private:
    using Item = BaseIntrusivePtr<AbstractDataItem>;

    void createIdToDataItemCache(const CsvDataSource& source);
    /// Null when the row lacks an id feature.
    Item createDataItemMapEntry(const CsvDataSource::Row& row) const;

    BaseIntrusivePtr<DataItemSetIdSteuerfall> id_;
    std::vector<Item> items_;
    vemo::common::VemoHashmap<VEmOString, Item> itemsById_;
};

}  // namespace vemo::print::data::synthetic
