/*
 * Reads a JSON file into a tree and hands it out as values that know their place in it, so that a
 * complaint can name the member it is about. `readFile` checks the raw text, has the parser feed a
 * builder that refuses double keys, then checks what follows the value. The getters go down from
 * the root through `find`, `elements` and `members`; a wrong type or range ends in a Failure with
 * EX_DATAERR. `find` also notes each key asked for, so `warnOfUnknownKeys` belongs after the last
 * read of an object.
 */
#include "JsonValue.h"

#include <algorithm>
#include <iostream>
#include <streambuf>

#include <nlohmann/json.hpp>
#include <sysexits.h>

#include "Failure.h"
#include "host/vemoutil/FileUtil.h"
#include "host/vemoutil/Latin9.h"

using nlohmann::json;

namespace {

/// Builds the document as the parser reads it, in one pass, and throws at a key that an object holds twice, of which
/// the parser would keep the last without a word.
class DocumentBuilder {
public:
    explicit DocumentBuilder(std::string rootPlace) : rootPlace_(std::move(rootPlace)) {}

    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(json::number_integer_t value) { return add(value); }
    bool number_unsigned(json::number_unsigned_t value) { return add(value); }
    bool number_float(json::number_float_t value, const json::string_t& /*text*/) { return add(value); }
    bool string(json::string_t& value) { return add(std::move(value)); }
    bool binary(json::binary_t& value) { return add(std::move(value)); }

    bool start_object(std::size_t /*size*/) { return open(json::value_t::object); }
    bool start_array(std::size_t /*size*/) { return open(json::value_t::array); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    // The member is made here, as null, and `place` fills it when its value arrives. Both pointers
    // stay valid while further keys come, since a std::map does not move its nodes. When the key
    // is there already, `try_emplace` leaves the earlier member as it is.
    bool key(json::string_t& key) {
        json::object_t& object = open_.back().value->get_ref<json::object_t&>();
        const auto [member, isNew] = object.try_emplace(std::move(key));
        if (!isNew) {
            throw Failure(EX_DATAERR, placeOf(open_.size()) + " has the key \"" + member->first + "\" twice");
        }
        nextKey_ = &member->first;
        nextMember_ = &member->second;
        return true;
    }

    // Throwing ends the parse at once; `readFile` catches the exception and turns it into a
    // Failure. The return type is only there because the parser's interface asks for a bool.
    template <class Exception>
    [[noreturn]] bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Exception& e) {
        throw e;
    }

    json& document() { return document_; }

private:
    // An object or list that has begun but not ended. The pointer into a parent list holds because
    // that list grows only through `place`, which appends to the innermost open level, so not
    // while a child is open.
    struct Level {
        json* value;
        const std::string* key;  // by which its object holds it; none in a list
    };

    template <class Value>
    bool add(Value&& value) {
        place(std::forward<Value>(value));
        return true;
    }

    // Puts a value where the parser stands: as the document itself, at the end of the innermost
    // list, or in the member that `key` has just made. Returns its address in the tree, which
    // `open` keeps.
    template <class Value>
    json* place(Value&& value) {
        if (open_.empty()) {
            document_ = json(std::forward<Value>(value));
            return &document_;
        }
        json& parent = *open_.back().value;
        if (parent.is_array()) {
            return &parent.emplace_back(std::forward<Value>(value));
        }
        *nextMember_ = json(std::forward<Value>(value));
        return nextMember_;
    }

    bool open(json::value_t kind) {
        // Kept per level, because the keys inside the new object will overwrite `nextKey_`.
        const std::string* key = !open_.empty() && open_.back().value->is_object() ? nextKey_ : nullptr;
        open_.push_back({place(kind), key});
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    /// "case.json/felder/3" for the value open at that depth: 1 is the document.
    std::string placeOf(std::size_t depth) const {
        std::string place = rootPlace_;
        for (std::size_t level = 1; level < depth; ++level) {
            const json& parent = *open_[level - 1].value;
            // The element of a list that is open is its last one, so its index is the size less
            // one: with four elements in "felder" so far, the step is "3".
            place += "/" + (open_[level].key ? *open_[level].key : std::to_string(parent.size() - 1));
        }
        return place;
    }

    std::string rootPlace_;
    json document_;
    std::vector<Level> open_;
    const std::string* nextKey_ = nullptr;
    json* nextMember_ = nullptr;
};

/// The text as a stream that says how much of it the parser has taken: without strict parsing it stops right after
/// the value, and what follows can be told by its offset.
class TextBuffer : public std::streambuf {
public:
    // The whole text is the read area. Nothing refills it, so the stream ends where the text does.
    // The text must outlive the buffer and stay unchanged.
    explicit TextBuffer(std::string& text) { setg(text.data(), text.data(), text.data() + text.size()); }

    std::size_t consumed() const { return static_cast<std::size_t>(gptr() - eback()); }
};

}  // namespace

JsonValue JsonValue::readFile(const std::filesystem::path& path) {
    // Made before there is a value, because `fail` needs only the place. Messages thus begin with
    // the file name, without its folder.
    JsonValue root(nullptr, path.filename());
    std::string text;
    if (!vemo::util::readStringFromFile(path.string(), text)) {
        throw Failure(EX_DATAERR, "cannot read " + path.string());
    }
    // The parser takes a NUL byte for the end of the text, and would drop what follows without a word.
    if (const auto nul = text.find('\0'); nul != std::string::npos) {
        root.fail("holds a NUL byte at offset " + std::to_string(nul) + ", which JSON does not allow");
    }
    TextBuffer buffer(text);
    // Only the parser's exceptions are caught below: the Failure for a double key is no
    // json::exception and passes through with its own message.
    try {
        DocumentBuilder builder(root.place_);
        std::istream stream(&buffer);
        json::sax_parse(stream, &builder, json::input_format_t::json, /*strict=*/false);
        root.value_ = std::make_shared<json>(std::move(builder.document()));
    } catch (const json::exception& e) {
        // Without what the parser quotes of the text last read: a taxpayer's data, which has no place in the log.
        std::string reason = e.what();
        reason = reason.substr(0, reason.find("; last read"));
        // A Failure's message is UTF-8, but the parser's reason may repeat bytes of a file that is
        // not; those are then read as Latin-9.
        root.fail("is no valid JSON: " + (vemo::util::isUtf8(reason) ? reason : vemo::util::latin9ToUtf8(reason)));
    }
    // These four characters are all that JSON counts as white space. For "{} x" the parser has
    // taken 2 bytes and the offset reported is 3.
    if (const auto rest = text.find_first_not_of(" \t\n\r", buffer.consumed()); rest != std::string::npos) {
        root.fail("has something other than white space after its value, at offset " + std::to_string(rest));
    }
    return root;
}

// A member that is null counts as absent. The key is noted in either case, so a null member brings
// no warning of an unknown key.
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

// Like the other overloads, leaves `value` as it was when the member is absent or null, so the
// caller's default stands.
void JsonValue::read(std::string_view key, VEmOString& value) {
    if (const auto member = find(key)) {
        value = member->text();
    }
}

void JsonValue::read(std::string_view key, bool& value) {
    if (const auto member = find(key)) {
        // Asked of the member, not of this object, so that the message names the member's place.
        member->require(member->value_->is_boolean(), "true or false");
        value = member->value_->get<bool>();
    }
}

void JsonValue::read(std::string_view key, std::int32_t& value, std::int32_t min) {
    if (const auto member = find(key)) {
        value = member->number(min);
    }
}

void JsonValue::read(std::string_view key, std::uint32_t& value, std::uint32_t min) {
    if (const auto member = find(key)) {
        // The cast loses nothing, as the range is checked first: 4294967295 passes, 4294967296
        // fails.
        value = static_cast<std::uint32_t>(member->wholeNumber(min, std::numeric_limits<std::uint32_t>::max()));
    }
}

// For objects only, as the iterator has no key elsewhere. Knows just the keys asked through this
// JsonValue: finding the same member twice gives two values, each with its own list.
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
    if (utf8.find('\0') != std::string::npos) {
        fail(R"(holds the character \u0000, at which the library would end the text: what follows would be lost)");
    }
    VEmOString latin9 = vemo::util::utf8ToLatin9(utf8);
    // The conversion puts "?" for what Latin-9 lacks, so more of them than before means a loss. "a
    // → b?" has one before and two after; a question mark of the text itself raises no warning.
    if (std::ranges::count(latin9, '?') != std::ranges::count(utf8, '?')) {
        warn("has characters that Latin-9 lacks; they are printed as \"?\"");
    }
    return latin9;
}

std::int32_t JsonValue::number(std::int32_t min, std::int32_t max) const {
    return static_cast<std::int32_t>(wholeNumber(min, max));
}

// A number written with a fraction or exponent, such as 1.0, is refused too. The test uses a
// double because a huge unsigned value would turn negative as an int64: 18446744073709551615 would
// become -1 and could pass.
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
        // The size before the append is the element's index, so places count from 0.
        elements.push_back(child(element, std::to_string(elements.size())));
    }
    return elements;
}

// Comes in the order of the sorted keys, not that of the file. The keys are not noted as asked
// for. The names are Latin-9 for the library, while the places keep the UTF-8 key.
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

// The pointer aims at the part but shares ownership of the whole document, so a child remains
// valid after the root is gone, and nothing is copied.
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
