// The lookups in which StringFormat finds the value of a "${name}".
#pragma once

#include <utility>
#include <vector>

#include "print/util/BaseIntrusivePtr.h"
#include "print/util/SimplyTypedMap.h"
#include "print/util/VariableText.h"

namespace vemo::common {
class VemoTypedMap;
}

class StringFormatMap : public BaseObject {
public:
    /// False, with `value` unchanged, when the name is not known.
    virtual bool getStringEntryFor(std::string_view name, VariableText& value) const = 0;
    virtual bool hasEntryFor(std::string_view name) const = 0;
};

/// Offers the text variables of a map. Asking for a name that holds a number throws IllegalArgumentException.
class SimplyTypedMapAsStringFormatMap : public StringFormatMap {
public:
    explicit SimplyTypedMapAsStringFormatMap(BaseIntrusivePtr<const SimplyTypedMap> map) : map_(std::move(map)) {}

    bool getStringEntryFor(std::string_view name, VariableText& value) const override;
    bool hasEntryFor(std::string_view name) const override;

private:
    BaseIntrusivePtr<const SimplyTypedMap> map_;
};

namespace vemo::print::util {

/// Offers the texts of a host map.
class VEmOTypedMapAsStringFormatMap : public StringFormatMap {
public:
    /// The caller keeps the map alive for as long as it is set.
    void setMap(const vemo::common::VemoTypedMap* map) { map_ = map; }

    bool getStringEntryFor(std::string_view name, VariableText& value) const override;
    bool hasEntryFor(std::string_view name) const override;

private:
    bool hasMap() const;

    const vemo::common::VemoTypedMap* map_ = nullptr;
};

/// Asks several lookups in turn; the first that knows the name answers.
class ListOfStringFormatMaps : public StringFormatMap {
public:
    void setListOfStringFormatMaps(std::vector<BaseIntrusivePtr<StringFormatMap>> maps) { maps_ = std::move(maps); }

    bool getStringEntryFor(std::string_view name, VariableText& value) const override;
    bool hasEntryFor(std::string_view name) const override;

private:
    std::vector<BaseIntrusivePtr<StringFormatMap>> maps_;
};

}  // namespace vemo::print::util
