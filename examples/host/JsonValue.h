// A value in a JSON file that knows where it stands, so that every complaint can name the place. Whatever is not as
// the reader expects it throws Failure with EX_DATAERR.
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "host/vemoutil/VEmOString.h"

class JsonValue {
public:
    static JsonValue readFile(const std::filesystem::path& path);

    /// A member of this object. One that is null counts as absent.
    std::optional<JsonValue> find(std::string_view key);
    JsonValue at(std::string_view key);

    /// These leave `value` alone when the member is absent.
    void read(std::string_view key, VEmOString& value);
    void read(std::string_view key, bool& value);
    void read(std::string_view key, std::int32_t& value, std::int32_t min = 0);
    void read(std::string_view key, std::uint32_t& value, std::uint32_t min = 0);

    /// Warns of the members that nobody has asked for: a misspelt key must not pass for an absent one.
    void warnOfUnknownKeys() const;

    /// Warns when a character is lost on the way to Latin-9.
    VEmOString text() const;
    std::int32_t number(std::int32_t min, std::int32_t max = std::numeric_limits<std::int32_t>::max()) const;
    bool isText() const;
    std::vector<JsonValue> elements() const;
    std::vector<std::pair<VEmOString, JsonValue>> members() const;

    /// Where it stands, such as "case.json/felder/3".
    const std::string& place() const { return place_; }

    [[noreturn]] void fail(const std::string& complaint) const;
    void warn(const std::string& complaint) const;

private:
    JsonValue(std::shared_ptr<const nlohmann::json> value, std::string place)
        : value_(std::move(value)), place_(std::move(place)) {}

    JsonValue child(const nlohmann::json& value, std::string_view step) const;
    std::int64_t wholeNumber(std::int64_t min, std::int64_t max) const;
    void require(bool condition, const char* expected) const;

    std::shared_ptr<const nlohmann::json> value_;  // shares the whole document
    std::string place_;                            // "case.json/felder/3/wert"
    std::vector<std::string> askedKeys_;
};
