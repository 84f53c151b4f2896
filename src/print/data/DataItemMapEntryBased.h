#pragma once

#include "print/data/AbstractDataItem.h"

/// The data item over a finished property map.
class DataItemMapEntryBased final : public AbstractDataItem {
public:
    DataItemMapEntryBased(BaseIntrusivePtr<DataItemId> id, Properties properties)
        : AbstractDataItem(std::move(id), std::move(properties)) {}

    bool hasProperty(std::string_view name) const override { return findEntry(name) != nullptr; }
    BaseIntrusivePtr<PropertyInfoIterator> getPropertyInfoIterator() const override;
};
