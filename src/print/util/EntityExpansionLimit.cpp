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

enum class Encoding { LATIN9, UTF8 };

/// The markers are ASCII, so that a UTF-8 text has its references where its Latin-9 form would have them.
std::vector<std::uint64_t> referencesIn(std::string_view text, Encoding encoding) {
    const auto isAscii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    std::vector<std::uint64_t> references;
    for (std::size_t begin = text.find_first_of("&%"); begin < text.size();) {
        const std::size_t end = text.find_first_of("&%;", begin + 1);
        if (end < text.size() && text[end] == ';') {
            const std::string_view reference = text.substr(begin, end - begin);
            references.push_back(encoding == Encoding::LATIN9 || std::ranges::all_of(reference, isAscii)
                                     ? hashOf(reference)
                                     : hashOf(vemo::util::utf8ToLatin9(reference)));
        }
        begin = text.find_first_of("&%", end);
    }
    std::ranges::sort(references);
    return references;
}

std::size_t countOf(std::uint64_t reference, const std::vector<std::uint64_t>& references) {
    const auto [first, last] = std::ranges::equal_range(references, reference);
    return static_cast<std::size_t>(last - first);
}

std::size_t saturatedSum(std::size_t sum, std::size_t count, std::size_t length) {
    return std::min(TOO_LONG, sum + count * length);
}

}  // namespace

void EntityExpansionLimit::declare(std::string_view name, std::string_view replacementText) {
    if (declarations_.empty()) {
        documentReferences_ = referencesIn(document_, Encoding::UTF8);
    }
    // Names that Latin-9 cannot tell apart add up in one entry; the parser holds each of them, so each counts.
    const std::size_t index = entityFor(name.starts_with('%') ? VEmOString(name) : '&' + VEmOString(name));
    References references = referencesIn(replacementText, Encoding::LATIN9);
    for (std::size_t used = 0; used < entities_.size(); ++used) {
        if (const std::size_t count = countOf(entities_[used].hash, references); count > 0) {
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
        entity.inDocument = countOf(entity.hash, documentReferences_);
        // An earlier entity may refer to this one.
        for (const Declaration& earlier : declarations_) {
            if (const std::size_t count = countOf(entity.hash, earlier.references); count > 0) {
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
