#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "host/vemoutil/VEmOString.h"

namespace vemo::common {

template <class Key>
struct hash : std::hash<Key> {};

/// Boost's classic hash_range in 32 bits, over signed characters.
template <>
struct hash<VEmOString> {
    using is_transparent = void;

    std::size_t operator()(std::string_view key) const {
        std::uint32_t seed = 0;
        for (const char c : key) {
            seed ^= static_cast<std::uint32_t>(static_cast<signed char>(c)) + 0x9E3779B9U + (seed << 6) + (seed >> 2);
        }
        return seed;
    }
};

/// The hash map of all registries and caches. Text keys can be looked up by std::string_view.
template <class Key, class Value>
using VemoHashmap = std::unordered_map<Key, Value, hash<Key>, std::equal_to<>>;

/// Null when the map lacks the key.
template <class Map, class Key>
const typename Map::mapped_type* findValue(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found != map.end() ? &found->second : nullptr;
}

/// Copies the value of `key` into `out`. False, with `out` unchanged, when the map lacks the key.
template <class Map, class Key, class Value>
bool lookup(const Map& map, const Key& key, Value& out) {
    const auto found = map.find(key);
    if (found == map.end()) {
        return false;
    }
    out = found->second;
    return true;
}

}  // namespace vemo::common
