#pragma once

#include <gmock/gmock.h>

#include "host/ruduzaziz/VEmOSteuerFall.h"
#include "print/data/AbstractDataItemSet.h"
#include "print/data/vemodata/DataItemSetIdSteuerfall.h"

inline SteuerFallId einkommensteuer2010(std::string_view sid1 = {}) {
    return {"9143011310010", Unterfallart(10), Veranlagungszeitraum::ofJahr(2010), sid1};
}

/// The ids of a whole walk; "null" for a value that gave no item.
inline std::vector<std::string> idsOf(const AbstractDataItemSet& set) {
    std::vector<std::string> ids;
    for (const auto items = set.allDataItems(); items->hasNext();) {
        const auto item = items->getNext();
        ids.push_back(item ? item->getId()->toString() : "null");
    }
    return ids;
}

/// "kennung=1 mzi=1 ...": all properties of an item, without their "property.feld.".
inline std::string propertiesOf(const AbstractDataItem& item) {
    std::string text;
    for (const auto properties = item.getPropertyInfoIterator(); properties->hasNext();) {
        const std::string_view name = properties->getNext().first;
        VEmOString value;
        item.getPropertyAsString(name, value);
        text.append(text.empty() ? "" : " ").append(name.substr(name.rfind('.') + 1)).append("=" + value);
    }
    return text;
}

/// Null when the set has no such item.
inline BaseIntrusivePtr<AbstractDataItem> itemOf(const AbstractDataItemSet& set, const char* id) {
    BaseIntrusivePtr<AbstractDataItem> item;
    const bool found = set.getDataItem(DataItemIdGeneric<VEmOString>(id), item);
    EXPECT_EQ(found, !item.isNull());
    return item;
}
