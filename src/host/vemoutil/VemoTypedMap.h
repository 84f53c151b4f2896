// The host's property bag: values of any copyable type under text keys, in ascending byte order of the keys.
#pragma once

#include <cstdint>
#include <forward_list>
#include <iosfwd>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "host/vemoutil/VEmOString.h"

namespace vemo::common {

class AbstractMapEntry {
public:
    virtual ~AbstractMapEntry() = default;

    virtual const std::type_info& typeInfo() const = 0;
    virtual void dump(std::ostream& os) const;
    virtual std::unique_ptr<AbstractMapEntry> clone() const = 0;

    /// The value if it is a T, else null.
    template <class T>
    const T* as() const;
};

template <class T>
class TypedMapEntry final : public AbstractMapEntry {
public:
    explicit TypedMapEntry(T value) : value_(std::move(value)) {}

    const std::type_info& typeInfo() const override { return typeid(T); }
    void dump(std::ostream& /*os*/) const override {}
    std::unique_ptr<AbstractMapEntry> clone() const override { return std::make_unique<TypedMapEntry>(value_); }

    const T& getValue() const { return value_; }

private:
    T value_;
};

template <class T>
const T* AbstractMapEntry::as() const {
    return typeInfo() == typeid(T) ? &static_cast<const TypedMapEntry<T>*>(this)->getValue() : nullptr;
}

/// Owns one entry. Texts and 32-bit integers, of which a tax case has a great many, need no allocation of their own.
class MapEntryHolder {
public:
    /// Any kind of text is stored as a VEmOString.
    template <class T>
    static MapEntryHolder of(const T& value) {
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            return MapEntryHolder(TypedMapEntry<VEmOString>(VEmOString(value)));
        } else if constexpr (std::is_constructible_v<Storage, TypedMapEntry<T>>) {
            return MapEntryHolder(TypedMapEntry<T>(value));
        } else {
            return MapEntryHolder(std::make_shared<const TypedMapEntry<T>>(value));
        }
    }

    const AbstractMapEntry* get() const;
    const AbstractMapEntry* operator->() const { return get(); }

private:
    using Shared = std::shared_ptr<const AbstractMapEntry>;  // an entry never changes, so copies can share it
    using Storage =
        std::variant<TypedMapEntry<VEmOString>, TypedMapEntry<std::int32_t>, TypedMapEntry<std::uint32_t>, Shared>;

    explicit MapEntryHolder(Storage storage) : storage_(std::move(storage)) {}

    Storage storage_;
};

class VemoTypedMap {
public:
    using Entry = std::pair<std::string_view, MapEntryHolder>;

    /// A key that is a constant of the program, so that the thousands of maps that use it need no copy of it.
    struct StaticKey {
        consteval explicit StaticKey(std::string_view key) : text(key) {}
        std::string_view text;
    };

    VemoTypedMap() = default;
    VemoTypedMap(const VemoTypedMap& other);
    VemoTypedMap(VemoTypedMap&&) = default;
    VemoTypedMap& operator=(const VemoTypedMap& other) { return *this = VemoTypedMap(other); }
    VemoTypedMap& operator=(VemoTypedMap&&) = default;
    virtual ~VemoTypedMap() = default;

    bool containsKey(std::string_view key) const { return find(key) != nullptr; }
    void remove(std::string_view key);

    /// Null when the key is absent; valid until the map changes.
    const AbstractMapEntry* find(std::string_view key) const;

    /// False, with `out` unchanged, when the key is absent or holds another type. Only the two 32-bit integer types
    /// can be read as each other.
    template <class T>
    bool get(std::string_view key, T& out) const {
        const AbstractMapEntry* entry = find(key);
        if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t>) {
            return read<std::int32_t>(entry, out) || read<std::uint32_t>(entry, out);
        } else {
            return read<T>(entry, out);
        }
    }

    /// False when the key is present and stays as it is.
    template <class T>
    bool put(std::string_view key, const T& value, bool overwrite) {
        return insert(key, KeyStorage::COPY, MapEntryHolder::of(value), overwrite);
    }
    template <class T>
    bool put(StaticKey key, const T& value, bool overwrite) {
        return insert(key.text, KeyStorage::STATIC, MapEntryHolder::of(value), overwrite);
    }

    void reserve(std::size_t count) { entries_.reserve(count); }
    std::size_t size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    enum class KeyStorage { COPY, STATIC };

    template <class Stored, class T>
    static bool read(const AbstractMapEntry* entry, T& out) {
        const Stored* value = entry ? entry->as<Stored>() : nullptr;
        if (value) {
            out = static_cast<T>(*value);
        }
        return value != nullptr;
    }

    bool insert(std::string_view key, KeyStorage storage, MapEntryHolder entry, bool overwrite);

    std::vector<Entry> entries_;  // sorted by key; a map holds a dozen entries as a rule
    std::forward_list<VEmOString> copiedKeys_;
};

}  // namespace vemo::common
