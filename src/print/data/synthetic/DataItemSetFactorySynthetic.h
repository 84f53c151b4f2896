#pragma once

#include "print/data/vemodata/DataItemSetFactorySteuerfall.h"
#include "print/util/ObjectFactory.h"

namespace vemo::print::data::synthetic {

/// A data source for trying out page descriptions: it prints the rows of a CSV file in place of the tax case's values.
class DataItemSetFactorySynthetic : public DataItemSetFactorySteuerfall {
public:
    /// The parameter with the path of the file, which is read anew for every set.
    static constexpr std::string_view XML_ATTRIBUTE_CSV_FILE = "csvDatei";

    bool getDataItemSet(const BaseIntrusivePtr<DataItemSetId>& id, BaseIntrusivePtr<AbstractDataItemSet>& set) override;

private:
    /// False, with the reason logged, unless the parameter names an existing file.
    bool getCsvPath(VEmOString& path) const;
};

using AllocatorDataItemSetFactorySynthetic = Allocator<DataItemSetFactorySynthetic>;

}  // namespace vemo::print::data::synthetic

/// Start-up does not register this source. A host that wants it calls this after init_redaverar.
void redaverar_syntheticdata_init(ObjectFactory* factory);
