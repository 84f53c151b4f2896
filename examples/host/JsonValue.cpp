#include "JsonValue.h"

#include <algorithm>
#include <iostream>
#include <set>

#include <nlohmann/json.hpp>
#include <sysexits.h>

#include "Failure.h"
#include "host/vemoutil/FileUtil.h"
#include "host/vemoutil/Latin9.h"

using nlohmann::json;

namespace {

/// Follows the parser through a document and throws at a key that an object holds twice, of which the parser would
/// keep the last without a word.
class DuplicateKeyCheck {
public:
    explicit DuplicateKeyCheck(std::string root) : root_(std::move(root)) {}

    bool operator()(int /*depth*/, json::parse_event_t event, const json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
            case json::parse_event_t::array_start:
                levels_.push_back({levels_.empty() ? root_ : placeOfNext(), event == json::parse_event_t::array_start});
                break;
            case json::parse_event_t::key:
                addKey(parsed.get<std::string>());
                break;
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end:
                levels_.pop_back();
                [[fallthrough]];
            case json::parse_event_t::value:
                if (!levels_.empty()) {
                    ++levels_.back().elements;
                }
                break;
        }
        return true;
    }

private:
    struct Level {
        std::string place;
        bool isList;
        std::set<std::string> keys{};
        std::string key{};         // the last, in an object
        std::size_t elements = 0;  // those passed, in a list
    };

    std::string placeOfNext() const {
        const Level& parent = levels_.back();
        return parent.place + "/" + (parent.isList ? std::to_string(parent.elements) : parent.key);
    }

    void addKey(const std::string& key) {
        Level& object = levels_.back();
        if (!object.keys.insert(key).second) {
            throw Failure(EX_DATAERR, object.place + " has the key \"" + key + "\" twice");
        }
        object.key = key;
    }

    std::string root_;
    std::vector<Level> levels_;
};

}  // namespace

JsonValue JsonValue::readFile(const std::filesystem::path& path) {
    JsonValue root(nullptr, path.filename());
    std::string text;
    if (!vemo::util::readStringFromFile(path.string(), text)) {
        throw Failure(EX_DATAERR, "cannot read " + path.string());
    }
    try {
        root.value_ = std::make_shared<json>(json::parse(text, DuplicateKeyCheck(root.place_)));
    } catch (const json::exception& e) {
        // The reason quotes the offending bytes, which may be the very ones that are no UTF-8.
        const std::string reason = e.what();
        root.fail("is no valid JSON: " + (vemo::util::isUtf8(reason) ? reason : vemo::util::latin9ToUtf8(reason)));
    }
    return root;
}

std::optional<JsonValue> JsonValue::find(std::string_view key) {
    require(value_->is_object(), "an object");
    askedKeys_.emplace_back(key);
    const auto member = value_->find(key);
    if (member == value_->end() || member->is_null()) {
        return std::nullopt;
    }
    return child(*member, key);
}

JsonValue JsonValue::at(std::string_view key) {
    std::optional<JsonValue> member = find(key);
    if (!member) {
        fail("lacks \"" + std::string(key) + "\"");
    }
    return std::move(*member);
}

void JsonValue::read(std::string_view key, VEmOString& value) {
    if (const auto member = find(key)) {
        value = member->text();
    }
}

void JsonValue::read(std::string_view key, bool& value) {
    if (const auto member = find(key)) {
        member->require(member->value_->is_boolean(), "true or false");
        value = member->value_->get<bool>();
    }
}

void JsonValue::read(std::string_view key, std::int32_t& value, std::int32_t min) {
    if (const auto member = find(key)) {
        value = member->number(min);
    }
}

void JsonValue::read(std::string_view key, std::uint32_t& value) {
    if (const auto member = find(key)) {
        value = static_cast<std::uint32_t>(member->wholeNumber(0, std::numeric_limits<std::uint32_t>::max()));
    }
}

void JsonValue::warnOfUnknownKeys() const {
    for (auto member = value_->begin(); member != value_->end(); ++member) {
        if (std::ranges::find(askedKeys_, member.key()) == askedKeys_.end()) {
            warn("has the unknown key \"" + member.key() + "\", which is ignored");
        }
    }
}

VEmOString JsonValue::text() const {
    require(isText(), "a text in quotation marks");
    const auto& utf8 = value_->get_ref<const std::string&>();
    VEmOString latin9 = vemo::util::utf8ToLatin9(utf8);
    if (std::ranges::count(latin9, '?') != std::ranges::count(utf8, '?')) {
        warn("has characters that Latin-9 lacks; they are printed as \"?\"");
    }
    return latin9;
}

std::int32_t JsonValue::number(std::int32_t min, std::int32_t max) const {
    return static_cast<std::int32_t>(wholeNumber(min, max));
}

std::int64_t JsonValue::wholeNumber(std::int64_t min, std::int64_t max) const {
    require(value_->is_number_integer(), "a whole number");
    const auto number = value_->get<double>();  // holds every signed and unsigned value well enough for the test
    if (number < static_cast<double>(min) || number > static_cast<double>(max)) {
        fail("must be from " + std::to_string(min) + " to " + std::to_string(max));
    }
    return static_cast<std::int64_t>(number);
}

bool JsonValue::isText() const {
    return value_->is_string();
}

std::vector<JsonValue> JsonValue::elements() const {
    require(value_->is_array(), "a list");
    std::vector<JsonValue> elements;
    elements.reserve(value_->size());
    for (const json& element : *value_) {
        elements.push_back(child(element, std::to_string(elements.size())));
    }
    return elements;
}

std::vector<std::pair<VEmOString, JsonValue>> JsonValue::members() const {
    require(value_->is_object(), "an object");
    std::vector<std::pair<VEmOString, JsonValue>> members;
    for (auto member = value_->begin(); member != value_->end(); ++member) {
        members.emplace_back(vemo::util::utf8ToLatin9(member.key()), child(*member, member.key()));
    }
    return members;
}

void JsonValue::fail(const std::string& complaint) const {
    throw Failure(EX_DATAERR, place_ + " " + complaint);
}

JsonValue JsonValue::child(const json& value, std::string_view step) const {
    return {std::shared_ptr<const json>(value_, &value), (place_ + "/").append(step)};
}

void JsonValue::require(bool condition, const char* expected) const {
    if (!condition) {
        fail(std::string("must be ") + expected);
    }
}

void JsonValue::warn(const std::string& complaint) const {
    std::cerr << "redaverar-print: warning: " << place_ << ' ' << complaint << '\n';
}
