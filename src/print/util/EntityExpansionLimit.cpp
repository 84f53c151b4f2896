#include "print/util/EntityExpansionLimit.h"

#include <algorithm>

#include "print/util/PrintException.h"

namespace {

constexpr std::size_t TOO_LONG = EntityExpansionLimit::MAX_ADDED_CHARACTERS + 1;

}  // namespace

void EntityExpansionLimit::declare(std::string_view name, std::string_view replacementText) {
    if (entities_.empty()) {
        countReferences(vemo::util::utf8ToLatin9(document_), documentReferences_);
    }
    // Names that Latin-9 cannot tell apart add up in one entry.
    Entity& entity = entities_[name.starts_with('%') ? VEmOString(name) : '&' + VEmOString(name)];
    entity.length += replacementText.size();
    countReferences(replacementText, entity.references);

    // An earlier entity may refer to this one.
    for (auto& [reference, known] : entities_) {
        known.expandedLength.reset();
    }
    if (entities_.size() > MAX_ENTITIES || addedBy(documentReferences_) > MAX_ADDED_CHARACTERS) {
        PRINT_THROW(IncorrectXMLException, "Entity expansion limit exceeded at entity: %s", name);
    }
}

void EntityExpansionLimit::countAttribute(std::string_view name, std::string_view value) {
    attributeCharacters_ += name.size() + value.size();
    if (attributeCharacters_ > document_.size() + MAX_ADDED_CHARACTERS) {
        PRINT_THROW(IncorrectXMLException, "Entity expansion limit exceeded at attribute: %s", name);
    }
}

void EntityExpansionLimit::countReferences(std::string_view text, References& references) {
    for (std::size_t begin = text.find_first_of("&%"); begin < text.size();) {
        const std::size_t end = text.find_first_of("&%;", begin + 1);
        if (end < text.size() && text[end] == ';') {
            ++references[VEmOString(text.substr(begin, end - begin))];
        }
        begin = text.find_first_of("&%", end);
    }
}

std::size_t EntityExpansionLimit::addedBy(const References& references) {
    std::size_t added = 0;
    for (const auto& [reference, count] : references) {
        if (const auto found = entities_.find(reference); found != entities_.end()) {
            added = std::min(TOO_LONG, added + count * expandedLength(found->second));
        }
    }
    return added;
}

std::size_t EntityExpansionLimit::expandedLength(Entity& entity) {
    if (!entity.expandedLength) {
        entity.expandedLength = TOO_LONG;  // what an entity that contains itself finds
        entity.expandedLength = entity.length + addedBy(entity.references);
    }
    return *entity.expandedLength;
}
