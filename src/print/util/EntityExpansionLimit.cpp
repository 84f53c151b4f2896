/*
 * Estimates how much a document would grow if its entities were expanded, without expanding any.
 * Each text is reduced to counts of hashed reference names. declare joins these into a graph,
 * where `uses` leads to what an entity refers to and `usedBy` leads back to what must be worked
 * out again. After each declaration the growth is summed up from cached lengths, and the call
 * throws once that sum or the number of declarations passes its limit. Attributes are counted
 * apart from this, by their characters.
 */
#include "print/util/EntityExpansionLimit.h"

#include <algorithm>

#include "print/util/PrintException.h"

namespace {

// Lengths and sums stop here, one above the limit, so that they can still be seen to exceed it.
constexpr std::size_t TOO_LONG = EntityExpansionLimit::MAX_ADDED_CHARACTERS + 1;

std::uint64_t hashOf(std::string_view reference) {
    std::uint64_t hash = 0xCBF29CE484222325U;  // FNV-1a
    for (const char c : reference) {
        // The cast keeps a byte from 0x80 on from being sign-extended into the upper bits of the
        // hash.
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3U;
    }
    return hash;
}

/// Finds the markers "&" and "%" of a text in order, each with `memchr`, which is faster than looking at each
/// character.
class Markers {
public:
    explicit Markers(std::string_view text) : text_(text), ampersand_(find('&', 0)), percent_(find('%', 0)) {}

    /// The first marker at `from` or behind it, or the end of the text.
    std::size_t next(std::size_t from) {
        // A marker that is still ahead is kept, and only one that was passed is searched for
        // again. This needs calls with ascending `from`; each marker's search then crosses the
        // text once.
        if (ampersand_ < from) {
            ampersand_ = find('&', from);
        }
        if (percent_ < from) {
            percent_ = find('%', from);
        }
        return std::min(ampersand_, percent_);
    }

private:
    // A missing marker becomes the end of the text, so that the minimum picks the other one and
    // the reader's loop ends.
    std::size_t find(char marker, std::size_t from) const { return std::min(text_.find(marker, from), text_.size()); }

    std::string_view text_;
    std::size_t ampersand_;
    std::size_t percent_;
};

std::size_t saturatedSum(std::size_t sum, std::size_t count, std::size_t length) {
    // Two references to an entity of capped length 1048577 give 2097154, which is cut back to
    // 1048577.
    return std::min(TOO_LONG, sum + count * length);
}

}  // namespace

/// The markers are ASCII, so that a UTF-8 text has its references where its Latin-9 form would have them.
EntityExpansionLimit::References::References(std::string_view text, Encoding encoding) {
    const auto isAscii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    Markers markers(text);
    for (std::size_t begin = markers.next(0); begin < text.size();) {
        // In "x & y &a;" the marker at 2 has no ";" before the next one at 6 and is passed over;
        // the marker at 6 gives "&a".
        const std::size_t next = markers.next(begin + 1);
        // A reference ends at the first ";" before the next marker.
        if (const std::size_t length = text.substr(begin, next - begin).find(';'); length != std::string_view::npos) {
            const std::string_view reference = text.substr(begin, length);
            // These hashes must match those of declared names, which are read as Latin-9. ASCII
            // bytes are the same in both encodings, so only other names need the conversion.
            add(encoding == Encoding::LATIN9 || std::ranges::all_of(reference, isAscii)
                    ? hashOf(reference)
                    : hashOf(vemo::util::utf8ToLatin9(reference)));
        }
        begin = next;
    }
    countPending();
    // Assigned rather than cleared, because clear would keep the memory for as long as this object
    // lives.
    pending_ = std::vector<std::uint64_t>();
    names_.shrink_to_fit();
    repeated_.shrink_to_fit();
}

std::size_t EntityExpansionLimit::References::countOf(std::uint64_t hash) const {
    if (!std::ranges::binary_search(names_, hash)) {
        return 0;
    }
    const auto repeated = std::ranges::lower_bound(repeated_, hash, {}, &Repeated::hash);
    return repeated != repeated_.end() && repeated->hash == hash ? repeated->count : 1;
}

void EntityExpansionLimit::References::add(std::uint64_t hash) {
    pending_.push_back(hash);
    // A merge copies all names, so a batch grows with them: at 200000 names the next merge waits
    // for 200000 hashes.
    if (pending_.size() >= std::max(MIN_PENDING, names_.size())) {
        countPending();
        pending_.reserve(std::max(MIN_PENDING, names_.size()));
    }
}

/// Merges the pending hashes, sorted, into the names.
void EntityExpansionLimit::References::countPending() {
    std::ranges::sort(pending_);
    std::vector<std::uint64_t> names;
    names.reserve(names_.size() + pending_.size());
    std::vector<Repeated> repeated;
    repeated.reserve(repeated_.size());
    auto name = names_.begin();
    auto earlier = repeated_.begin();
    // With names {5, 7}, nothing repeated and pending {5, 5, 9}, hash 5 gets 2 + 1 = 3, 7 is
    // copied and 9 is new. The result is names {5, 7, 9} and repeated {5: 3}.
    for (auto first = pending_.begin(); first != pending_.end();) {
        const std::uint64_t hash = *first;
        const auto last = std::find_if(first, pending_.end(), [hash](std::uint64_t other) { return other != hash; });
        std::size_t count = static_cast<std::size_t>(last - first);
        for (; name != names_.end() && *name < hash; ++name) {
            names.push_back(*name);
        }
        for (; earlier != repeated_.end() && earlier->hash < hash; ++earlier) {
            repeated.push_back(*earlier);
        }
        if (name != names_.end() && *name == hash) {
            ++name;
            count += earlier != repeated_.end() && earlier->hash == hash ? (earlier++)->count : 1;
        }
        names.push_back(hash);
        if (count > 1) {
            repeated.push_back({hash, count});
        }
        first = last;
    }
    // What lies above the last pending hash was not reached by the loop; it is in order already.
    names.insert(names.end(), name, names_.end());
    repeated.insert(repeated.end(), earlier, repeated_.end());
    names_ = std::move(names);
    repeated_ = std::move(repeated);
    pending_.clear();
}

void EntityExpansionLimit::declare(std::string_view name, std::string_view replacementText) {
    // A document without declarations is never scanned. The counts must be there before entityFor
    // looks a name up in them.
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
    // A name that is declared again adds to its entry as well, and counts once more towards
    // MAX_ENTITIES.
    entities_[index].length += replacementText.size();
    // Needed for a text without references, where no use() has forgotten the old length.
    forgetLength(index);
    // Added only now: had entityFor found this declaration, a reference to itself would have been
    // linked there and again in the loop above.
    declarations_.push_back({index, std::move(references)});

    if (declarations_.size() > MAX_ENTITIES || addedToDocument() > MAX_ADDED_CHARACTERS) {
        PRINT_THROW(IncorrectXMLException, "Entity expansion limit exceeded at entity: %s", name);
    }
}

void EntityExpansionLimit::countAttribute(std::string_view name, std::string_view value) {
    attributeCharacters_ += name.size() + value.size();
    // The document's own size is allowed on top of the limit, as attributes written out there take
    // their characters from it.
    if (attributeCharacters_ > document_.size() + MAX_ADDED_CHARACTERS) {
        PRINT_THROW(IncorrectXMLException, "Entity expansion limit exceeded at attribute: %s", name);
    }
}

std::size_t EntityExpansionLimit::entityFor(const VEmOString& reference) {
    // The map stores the index that emplace_back is about to fill, so both containers must grow
    // together.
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
        // Reset before the recursion, so that a cycle of entities comes back to one without a
        // length and ends there.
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
        // If a has 10 characters and b is "&a;&a;", b comes to 6 + 2 * 10 = 26, as the references
        // themselves stay counted. Three references to b in the document then add 78.
        std::size_t length = std::min(TOO_LONG, entity.length);
        for (const auto& [used, count] : entity.uses) {
            // An entity that refers to itself, directly or through others, finds TOO_LONG here and
            // becomes TOO_LONG too, so it is refused once the document refers to it.
            length = saturatedSum(length, count, expandedLength(entities_[used]));
        }
        entity.expandedLength = length;
    }
    return *entity.expandedLength;
}
