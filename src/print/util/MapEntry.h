// The entries of the variable maps. An entry never changes, so any number of maps can share it.
#pragma once

#include <cstdint>

#include "print/util/BaseObject.h"
#include "print/util/VariableText.h"

/// A named, typed value.
class AbstractMapEntry : public BaseObject {
public:
    enum entryType_t : std::int32_t { INT = 1, UNSIGNED = 2, STRING = 3 };

    AbstractMapEntry(std::string_view name, entryType_t type) : type_(type), name_(name) {}

    const VEmOString& getName() const { return name_; }
    entryType_t getType() const { return type_; }

    std::ostream& dump(std::ostream& os) const override;

private:
    entryType_t type_;
    VEmOString name_;
};

/// An entry that holds an int, an unsigned or a text.
class PrimitiveMapEntry final : public AbstractMapEntry {
public:
    PrimitiveMapEntry(std::string_view name, VariableText value);
    PrimitiveMapEntry(std::string_view name, std::int32_t value);
    PrimitiveMapEntry(std::string_view name, std::uint32_t value);

    /// Null for an entry of another class.
    static const PrimitiveMapEntry* from(const AbstractMapEntry& entry);

    /// Nothing is converted: reading a value as another kind throws IllegalStateException.
    void getValue(std::int32_t& value) const;
    void getValue(std::uint32_t& value) const;
    void getValue(VEmOString& value) const { value = getText().str(); }
    void getValue(VariableText& value) const { value = getText(); }
    const VariableText& getText() const;

    /// False for a number and for a text without "${". Every output node asks this of all the variables it inherits.
    bool mayHoldReference() const { return mayHoldReference_; }

    /// The text, or the number in decimal.
    VEmOString toString() const;

    std::ostream& dump(std::ostream& os) const override;

private:
    void requireType(entryType_t type, const char* typeName) const;

    VariableText text_;
    std::uint32_t number_ = 0;
    bool mayHoldReference_ = false;
};
