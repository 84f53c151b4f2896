#include "print/util/EntityExpansionLimit.h"

#include <algorithm>

#include "print/util/PrintException.h"

namespace {

constexpr std::size_t TOO_LONG = EntityExpansionLimit::MAX_ADDED_CHARACTERS + 1;

std::uint64_t hashOf(std::string_view reference) {
    std::uint64_t hash = 0xCBF29CE484222325U;  // FNV-1a
    for (const char c : reference) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3U;
    }
    return hash;
}

/// Where the next "&" or "%" stands, or, with `orEnd`, the next ";" too. Faster than `find_first_of`, which asks
/// `memchr` about each character.
std::size_t nextMarker(std::string_view text, std::size_t from, bool orEnd = false) {
    const auto marker =
        std::find_if(text.begin() + static_cast<std::ptrdiff_t>(std::min(from, text.size())), text.end(),
                     [orEnd](char c) { return c == '&' || c == '%' || (orEnd && c == ';'); });
    return static_cast<std::size_t>(marker - text.begin());
}

std::size_t saturatedSum(std::size_t sum, std::size_t count, std::size_t length) {
    return std::min(TOO_LONG, sum + count * length);
}

}  // namespace

/// The markers are ASCII, so that a UTF-8 text has its references where its Latin-9 form would have them.
EntityExpansionLimit::References::References(std::string_view text, Encoding encoding) {
    const auto isAscii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    for (std::size_t begin = nextMarker(text, 0); begin < text.size();) {
        const std::size_t end = nextMarker(text, begin + 1, true);
        if (end < text.size() && text[end] == ';') {
            const std::string_view reference = text.substr(begin, end - begin);
            add(encoding == Encoding::LATIN9 || std::ranges::all_of(reference, isAscii)
                    ? hashOf(reference)
                    : hashOf(vemo::util::utf8ToLatin9(reference)));
        }
        begin = nextMarker(text, end);
    }
    countPending();
    pending_ = {};
}

std::size_t EntityExpansionLimit::References::countOf(std::uint64_t hash) const {
    const auto name = std::ranges::lower_bound(names_, hash, {}, &Name::hash);
    return name != names_.end() && name->hash == hash ? name->count : 0;
}

void EntityExpansionLimit::References::add(std::uint64_t hash) {
    pending_.push_back(hash);
    if (pending_.size() >= std::max(MIN_PENDING, names_.size())) {
        countPending();
    }
}

/// Merges the pending hashes, sorted, into the names.
void EntityExpansionLimit::References::countPending() {
    std::ranges::sort(pending_);
    const auto endOfRun = [this](auto first) {
        return std::find_if(first, pending_.end(), [hash = *first](std::uint64_t other) { return other != hash; });
    };
    std::size_t runs = 0;
    for (auto first = pending_.begin(); first != pending_.end(); first = endOfRun(first)) {
        ++runs;
    }
    std::vector<Name> merged;
    merged.reserve(names_.size() + runs);
    auto name = names_.begin();
    for (auto first = pending_.begin(); first != pending_.end();) {
        const auto last = endOfRun(first);
        for (; name != names_.end() && name->hash < *first; ++name) {
            merged.push_back(*name);
        }
        const std::size_t before = name != names_.end() && name->hash == *first ? (name++)->count : 0;
        merged.push_back({*first, before + static_cast<std::size_t>(last - first)});
        first = last;
    }
    merged.insert(merged.end(), name, names_.end());
    names_ = std::move(merged);
    pending_.clear();
}

void EntityExpansionLimit::declare(std::string_view name, std::string_view replacementText) {
    if (declarations_.empty()) {
        documentReferences_ = References(document_, References::Encoding::UTF8);
    }
    // Names that Latin-9 cannot tell apart add up in one entry; the parser holds each of them, so each counts.
    const std::size_t index = entityFor(name.starts_with('%') ? VEmOString(name) : '&' + VEmOString(name));
    References references(replacementText, References::Encoding::LATIN9);
    for (std::size_t used = 0; used < entities_.size(); ++used) {
        if (const std::size_t count = references.countOf(entities_[used].hash); count > 0) {
            use(index, used, count);
        }
    }
    entities_[index].length += replacementText.size();
    forgetLength(index);
    declarations_.push_back({index, std::move(references)});

    if (declarations_.size() > MAX_ENTITIES || addedToDocument() > MAX_ADDED_CHARACTERS) {
        PRINT_THROW(IncorrectXMLException, "Entity expansion limit exceeded at entity: %s", name);
    }
}

void EntityExpansionLimit::countAttribute(std::string_view name, std::string_view value) {
    attributeCharacters_ += name.size() + value.size();
    if (attributeCharacters_ > document_.size() + MAX_ADDED_CHARACTERS) {
        PRINT_THROW(IncorrectXMLException, "Entity expansion limit exceeded at attribute: %s", name);
    }
}

std::size_t EntityExpansionLimit::entityFor(const VEmOString& reference) {
    const auto [found, added] = entityIndex_.try_emplace(reference, entities_.size());
    if (added) {
        Entity& entity = entities_.emplace_back();
        entity.hash = hashOf(reference);
        entity.inDocument = documentReferences_.countOf(entity.hash);
        // An earlier entity may refer to this one.
        for (const Declaration& earlier : declarations_) {
            if (const std::size_t count = earlier.references.countOf(entity.hash); count > 0) {
                use(earlier.entity, found->second, count);
            }
        }
    }
    return found->second;
}

void EntityExpansionLimit::use(std::size_t user, std::size_t used, std::size_t count) {
    entities_[user].uses.push_back({used, count});
    entities_[used].usedBy.push_back(user);
    forgetLength(user);
}

void EntityExpansionLimit::forgetLength(std::size_t entity) {
    // What is unknown already is unknown for all that uses it.
    if (entities_[entity].expandedLength) {
        entities_[entity].expandedLength.reset();
        for (const std::size_t user : entities_[entity].usedBy) {
            forgetLength(user);
        }
    }
}

std::size_t EntityExpansionLimit::addedToDocument() {
    std::size_t added = 0;
    for (Entity& entity : entities_) {
        if (entity.inDocument > 0) {
            added = saturatedSum(added, entity.inDocument, expandedLength(entity));
        }
    }
    return added;
}

std::size_t EntityExpansionLimit::expandedLength(Entity& entity) {
    if (!entity.expandedLength) {
        entity.expandedLength = TOO_LONG;  // what an entity that contains itself finds
        std::size_t length = std::min(TOO_LONG, entity.length);
        for (const auto& [used, count] : entity.uses) {
            length = saturatedSum(length, count, expandedLength(entities_[used]));
        }
        entity.expandedLength = length;
    }
    return *entity.expandedLength;
}
