// Data items and fields made by hand:
//
//     auto field = makeField({{"property.feld.wert", "12"}, {"property.feld.mzi", 1}});
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>

#include "print/data/DataItemDataField.h"
#include "print/data/DataItemMapEntryBased.h"

/// A name with a value of any type.
struct TestProperty {
    // Not explicit, so a braced pair converts to it; T is deduced by value, so "12" is put as a
    // const char* and 1 as an int. The closure copies the view but not the characters of the name,
    // which must live until putInto has run.
    template <class T>
    TestProperty(std::string_view name, T value)
        : putInto([name, value](vemo::common::VemoTypedMap& map) { map.put(name, value, true); }) {}

    // Hides T, so that values of different types fit into one initializer_list.
    std::function<void(vemo::common::VemoTypedMap&)> putInto;
};

// An empty list gives an empty map, not a null pointer.
inline AbstractDataItem::Properties makeProperties(std::initializer_list<TestProperty> properties) {
    auto map = std::make_shared<vemo::common::VemoTypedMap>();
    for (const TestProperty& property : properties) {
        property.putInto(*map);
    }
    return map;
}

inline BaseIntrusivePtr<AbstractDataItem> makeItem(std::initializer_list<TestProperty> properties,
                                                   const char* id = "id") {
    return makeIntrusive<DataItemMapEntryBased>(makeIntrusive<DataItemIdGeneric<VEmOString>>(id),
                                                makeProperties(properties));
}

// The item keeps the default id, so all fields made here share "id".
inline BaseIntrusivePtr<DataItemDataField> makeField(std::initializer_list<TestProperty> properties) {
    return makeIntrusive<DataItemDataField>(makeItem(properties));
}
