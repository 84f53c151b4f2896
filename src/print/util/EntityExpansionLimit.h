#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "print/util/VemoHashmap.h"

/// Refuses an XML document whose entities would blow it up, before the parser has expanded any of them.
///
/// The parser's own limit does not do: it counts references but not their size, and none of those inside the DTD.
/// The estimate here errs on the high side, as it takes whatever looks like a reference for one.
///
/// A declaration costs time in proportion to its own text and to the entities declared before it, not to the
/// document: the document's references are counted once, and only the declared names are looked up among them.
class EntityExpansionLimit {
public:
    static constexpr std::size_t MAX_ENTITIES = 1000;
    static constexpr std::size_t MAX_ADDED_CHARACTERS = 1 << 20;

    /// The document is UTF-8 and outlives this object.
    explicit EntityExpansionLimit(std::string_view document) : document_(document) {}

    /// The name of a parameter entity starts with "%". Throws IncorrectXMLException when a limit is passed.
    void declare(std::string_view name, std::string_view replacementText);

    /// Counts an attribute that the parser delivers, because a default from the DTD repeats on every element of its
    /// tag. Throws IncorrectXMLException when the attributes have outgrown the document by more than the limit.
    void countAttribute(std::string_view name, std::string_view value);

private:
    /// Every reference of a text, as "&name" or "%name", by its hash, in ascending order. Two names of one hash would
    /// count as one, which errs on the high side too.
    using References = std::vector<std::uint64_t>;

    struct Entity {
        std::uint64_t hash = 0;
        std::size_t length = 0;
        std::size_t inDocument = 0;
        References references;  ///< all that its text refers to
        std::vector<std::pair<std::size_t, std::size_t>>
            uses;  ///< declared entities that the text refers to: index, count
        std::optional<std::size_t> expandedLength;
    };

    std::size_t entityFor(const VEmOString& reference);
    std::size_t addedToDocument();
    std::size_t expandedLength(Entity& entity);

    std::string_view document_;
    std::size_t attributeCharacters_ = 0;
    std::size_t declarations_ = 0;
    References documentReferences_;
    std::vector<Entity> entities_;
    vemo::common::VemoHashmap<VEmOString, std::size_t> entityIndex_;
};
