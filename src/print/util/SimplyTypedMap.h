#pragma once

#include <cstdint>
#include <utility>

#include "print/util/BasicIterator.h"
#include "print/util/EntryMap.h"
#include "print/util/PrintUtil.h"

/// The variable map of the whole system: component parameters, the variables of contexts and templates, the input and
/// output of the preparations. A name holds one int, one unsigned or one text.
class SimplyTypedMap : public EntryMap {
public:
    enum entry_type_t : std::int32_t { UNKNOWN = 0, INT = 1, UNSIGNED = 2, STRING = 3 };

    using EntryInfo = std::pair<VEmOString, entry_type_t>;
    using EntryInfoIterator = BasicIterator<EntryInfo>;

    /// A setter replaces whatever the name held. Text from the tax case is passed as literalText(...).
    void setStringVariable(std::string_view name, VariableText value);
    void setIntVariable(std::string_view name, std::int32_t value);
    void setUnsignedVariable(std::string_view name, std::uint32_t value);

    /// A getter answers false, with `value` unchanged, when the name is absent.
    /// It throws IllegalArgumentException when the name holds another kind.
    bool getStringVariable(std::string_view name, VEmOString& value) const;
    bool getStringVariable(std::string_view name, VariableText& value) const;
    bool getIntVariable(std::string_view name, std::int32_t& value) const;
    bool getUnsignedVariable(std::string_view name, std::uint32_t& value) const;

    /// Like getStringVariable, but a name that holds a number counts as absent.
    template <class Text>
    bool findStringVariable(std::string_view name, Text& value) const {
        return getEntryType(name) == STRING && getStringVariable(name, value);
    }

    /// UNKNOWN when the name is absent.
    entry_type_t getEntryType(std::string_view name) const;
    bool getEntryInfo(std::string_view name, EntryInfo& info) const;

    /// In name order. The iteration holds this map, which therefore must not be a local or a member.
    BaseIntrusivePtr<EntryInfoIterator> getEntryInfoIterator() const;

    static vemo_print_basic_type_id_t entryType2BasicTypeId(entry_type_t type);

    std::ostream& dump(std::ostream& os) const override;

private:
    using Iteration = BasicIteratorImplementation<EntryInfo, std::size_t, const SimplyTypedMap>;
    friend Iteration;

    bool hasNextInIteration(std::size_t position) const { return position < getSize(); }
    EntryInfo getNextOfIteration(std::size_t& position) const;

    template <class Value>
    bool getVariable(std::string_view name, AbstractMapEntry::entryType_t type, Value& value) const;
};
