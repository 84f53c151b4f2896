#include "host/vemoxml/XmlUtils.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include <iconv.h>

#include "host/vemoutil/FormattedString.h"
#include "host/vemoutil/StringUtil.h"
#include "host/vemoutil/VemoException.h"

using namespace vemo::util;

namespace {

constexpr std::string_view UTF8 = "UTF-8";
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr auto NPOS = std::string_view::npos;

/// The "<?xml ... ?>" at the start of the text; empty if there is none.
std::string_view declarationOf(std::string_view text) {
    constexpr std::string_view opening = "<?xml";
    constexpr std::string_view closing = "?>";
    if (!text.starts_with(opening) || text.find_first_of(WHITESPACE) != opening.size()) {
        return {};
    }
    const auto end = text.find(closing);
    return end == NPOS ? std::string_view() : text.substr(0, end + closing.size());
}

std::string_view valueIn(std::string_view declaration, std::string_view name, std::string_view otherwise) {
    const auto quote = declaration.find_first_of("\"'", declaration.find(name));
    if (quote == NPOS) {
        return otherwise;
    }
    const std::string_view rest = declaration.substr(quote + 1);
    return rest.substr(0, rest.find(declaration[quote]));
}

using Converter = std::unique_ptr<void, int (*)(iconv_t)>;

Converter openConverter(std::string_view source, std::string_view target) {
    const iconv_t handle = iconv_open(VEmOString(target).c_str(), VEmOString(source).c_str());
    if (reinterpret_cast<std::intptr_t>(handle) == -1) {
        throw vemo::exception::VemoException(formatString("Keine Umwandlung von %s nach %s bekannt", source, target));
    }
    return {handle, iconv_close};
}

/// The length of the character at the front of `text` in the source encoding of `toUtf8`; nothing when the bytes there
/// are none of it. Every character has a place in UTF-8, so only bytes that are no character fail here.
std::optional<std::size_t> characterLength(const Converter& toUtf8, std::string_view text) {
    iconv(toUtf8.get(), nullptr, nullptr, nullptr, nullptr);
    for (std::size_t length = 1; length <= std::min<std::size_t>(text.size(), 4); ++length) {
        char block[16];
        char* in = const_cast<char*>(text.data());
        char* out = block;
        std::size_t inLeft = length;
        std::size_t outLeft = sizeof block;
        if (iconv(toUtf8.get(), &in, &inLeft, &out, &outLeft) != NPOS && inLeft == 0) {
            return length;
        }
        if (errno != EINVAL) {
            return std::nullopt;  // not the start of a longer character either
        }
        iconv(toUtf8.get(), nullptr, nullptr, nullptr, nullptr);
    }
    return std::nullopt;
}

/// A character that the target lacks becomes "?". Bytes that are no character of the source make the document
/// unreadable: read as another encoding, they would print as something that nobody wrote.
VEmOString transcode(std::string_view text, std::string_view source, std::string_view target, std::size_t linesBefore,
                     std::vector<std::size_t>* lossyLines) {
    const Converter converter = openConverter(source, target);
    std::optional<Converter> toUtf8;
    const std::string_view whole = text;

    VEmOString converted;
    while (!text.empty()) {
        char block[4096];
        char* in = const_cast<char*>(text.data());
        char* out = block;
        std::size_t inLeft = text.size();
        std::size_t outLeft = sizeof block;
        const bool stuck = iconv(converter.get(), &in, &inLeft, &out, &outLeft) == NPOS && errno != E2BIG;
        converted.append(block, out);
        text.remove_prefix(text.size() - inLeft);
        if (!stuck) {
            continue;
        }
        if (!toUtf8) {
            toUtf8.emplace(openConverter(source, UTF8));
        }
        const std::optional<std::size_t> length = characterLength(*toUtf8, text);
        const std::string_view read = whole.substr(0, whole.size() - text.size());
        const std::size_t line = linesBefore + 1 + static_cast<std::size_t>(std::ranges::count(read, '\n'));
        if (!length) {
            throw vemo::exception::VemoException(
                formatString("Zeile %u passt nicht zur Kodierung %s, das Dokument ist unlesbar", line, source));
        }
        if (lossyLines && (lossyLines->empty() || lossyLines->back() != line)) {
            lossyLines->push_back(line);
        }
        converted += '?';
        text.remove_prefix(*length);
    }
    return converted;
}

/// The encoding of a document in UTF-16 or UTF-32 by its first bytes, as XML tells it, with the length of its byte
/// order mark; nothing for any other.
std::optional<std::pair<std::string_view, std::size_t>> wideEncodingOf(std::string_view text) {
    using namespace std::string_view_literals;
    constexpr std::tuple<std::string_view, std::string_view, std::size_t> starts[] = {
        {"\x00\x00\xFE\xFF"sv, "UTF-32BE", 4}, {"\xFF\xFE\x00\x00"sv, "UTF-32LE", 4},
        {"\x00\x00\x00<"sv, "UTF-32BE", 0},    {"<\x00\x00\x00"sv, "UTF-32LE", 0},
        {"\xFE\xFF"sv, "UTF-16BE", 2},         {"\xFF\xFE"sv, "UTF-16LE", 2},
        {"\x00<\x00?"sv, "UTF-16BE", 0},       {"<\x00?\x00"sv, "UTF-16LE", 0},
    };
    for (const auto& [start, encoding, mark] : starts) {
        if (text.starts_with(start)) {
            return std::pair(encoding, mark);
        }
    }
    return std::nullopt;
}

}  // namespace

bool XmlUtils::isSingleByteEncoding(std::string_view encoding) {
    const VEmOString name = vemo::util::toupper(encoding);
    return name.starts_with("ISO-8859") || name.starts_with("ISO8859") || name.starts_with("LATIN") ||
           name.starts_with("WINDOWS-125") || name.starts_with("CP125") || name == "US-ASCII" || name == "ASCII";
}

VEmOString XmlUtils::getDeclaredEncoding(std::string_view text, std::string_view otherwise) {
    return VEmOString(valueIn(declarationOf(text), "encoding", otherwise));
}

VEmOString XmlUtils::convertXmlEncoding(std::string_view targetEncoding, std::string_view text,
                                        std::string_view sourceEncoding, std::vector<std::size_t>* lossyLines) {
    if (const auto wide = wideEncodingOf(text)) {
        // Its declaration can be read only once it is in UTF-8, which every character has a place in.
        const auto& [encoding, mark] = *wide;
        return convertXmlEncoding(targetEncoding, transcode(text.substr(mark), encoding, UTF8, 0, nullptr), UTF8,
                                  lossyLines);
    }
    if (text.starts_with(BYTE_ORDER_MARK)) {
        text.remove_prefix(BYTE_ORDER_MARK.size());
        sourceEncoding = UTF8;
    }
    const std::string_view declaration = declarationOf(text);
    return formatString(R"(<?xml version="%s" encoding="%s"?>)", valueIn(declaration, "version", "1.0"),
                        targetEncoding) +
           transcode(text.substr(declaration.size()), sourceEncoding, targetEncoding,
                     static_cast<std::size_t>(std::ranges::count(declaration, '\n')), lossyLines);
}
