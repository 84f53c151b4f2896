#pragma once

#include <cstddef>
#include <optional>

#include "print/util/VemoHashmap.h"

/// Refuses an XML document whose entities would blow it up, before the parser has expanded any of them.
///
/// The parser's own limit does not do: it counts references but not their size, and none of those inside the DTD.
/// The estimate here errs on the high side, as it takes whatever looks like a reference for one.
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
    /// How often each reference, as "&name" or "%name", occurs.
    using References = vemo::common::VemoHashmap<VEmOString, std::size_t>;

    struct Entity {
        std::size_t length = 0;
        References references;
        std::optional<std::size_t> expandedLength;
    };

    static void countReferences(std::string_view text, References& references);
    std::size_t addedBy(const References& references);
    std::size_t expandedLength(Entity& entity);

    std::string_view document_;
    std::size_t attributeCharacters_ = 0;
    References documentReferences_;
    vemo::common::VemoHashmap<VEmOString, Entity> entities_;
};
