/*
 * Each lookup passes the name on to the map or the lookups that it holds, and one that holds none
 * knows no name.
 */
#include "print/util/StringFormatMap.h"

#include <algorithm>

#include "host/vemoutil/VemoTypedMap.h"
#include "print/util/Log.h"

bool SimplyTypedMapAsStringFormatMap::getStringEntryFor(std::string_view name, VariableText& value) const {
    return map_ && map_->getStringVariable(name, value);
}

// Fetches the value and drops it, so it answers, and throws, just as getStringEntryFor() does.
bool SimplyTypedMapAsStringFormatMap::hasEntryFor(std::string_view name) const {
    VariableText value;
    return getStringEntryFor(name, value);
}

namespace vemo::print::util {

bool VEmOTypedMapAsStringFormatMap::getStringEntryFor(std::string_view name, VariableText& value) const {
    VEmOString text;
    if (!hasMap() || !map_->get(name, text)) {
        return false;
    }
    // Stored as an ordinary text, not a literal one: a "${name}" in a host value can still be
    // resolved by a later substitution.
    value = std::move(text);
    return true;
}

bool VEmOTypedMapAsStringFormatMap::hasEntryFor(std::string_view name) const {
    return hasMap() && map_->containsKey(name);
}

bool VEmOTypedMapAsStringFormatMap::hasMap() const {
    if (!map_) {
        PRINT_INFO("Map nicht gegeben");
    }
    return map_ != nullptr;
}

// Stops at the first lookup that succeeds; null entries are skipped.
bool ListOfStringFormatMaps::getStringEntryFor(std::string_view name, VariableText& value) const {
    return std::ranges::any_of(maps_, [&](const auto& map) { return map && map->getStringEntryFor(name, value); });
}

bool ListOfStringFormatMaps::hasEntryFor(std::string_view name) const {
    return std::ranges::any_of(maps_, [&](const auto& map) { return map && map->hasEntryFor(name); });
}

}  // namespace vemo::print::util
