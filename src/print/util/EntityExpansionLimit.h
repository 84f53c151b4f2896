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
/// A declaration costs time by its own text and by the entities declared before it, not by the size of the document:
/// the document's references are counted once, only declared names are looked up among them, and a length is worked
/// out again only for the entities that refer to what a declaration has changed.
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
    /// How often a text refers to each name, as "&name" or "%name", by the name's hash: as large as the names are many,
    /// whatever the number of references. Two names of one hash would count as one, which errs on the high side too.
    class References {
    public:
        enum class Encoding { LATIN9, UTF8 };

        References() = default;
        References(std::string_view text, Encoding encoding);

        std::size_t countOf(std::uint64_t hash) const;

    private:
        struct Repeated {
            std::uint64_t hash;
            std::size_t count;
        };

        void add(std::uint64_t hash);
        void countPending();

        /// Up to as many hashes as there are names, and at least this many, wait to be counted together: that costs
        /// about as much as sorting every reference would, in a small part of its memory.
        static constexpr std::size_t MIN_PENDING = std::size_t{1} << 16;

        /// Each in ascending order of the hashes. Most names of a long text stand in it once, and cost a hash alone.
        std::vector<std::uint64_t> names_;
        std::vector<Repeated> repeated_;      // the names that stand in the text more than once
        std::vector<std::uint64_t> pending_;  // only while the text is read
    };

    /// An entity's text refers `count` times to the entity at `entity` in `entities_`.
    struct Use {
        std::size_t entity;
        std::size_t count;
    };

    struct Entity {
        std::uint64_t hash = 0;
        std::size_t length = 0;
        std::size_t inDocument = 0;
        std::vector<Use> uses;
        std::vector<std::size_t> usedBy;
        /// Unknown, or known together with the lengths of all that it uses.
        std::optional<std::size_t> expandedLength;
    };

    struct Declaration {
        std::size_t entity;
        References references;
    };

    std::size_t entityFor(const VEmOString& reference);
    void use(std::size_t user, std::size_t used, std::size_t count);
    void forgetLength(std::size_t entity);
    std::size_t addedToDocument();
    std::size_t expandedLength(Entity& entity);

    std::string_view document_;
    std::size_t attributeCharacters_ = 0;
    References documentReferences_;
    std::vector<Declaration> declarations_;
    std::vector<Entity> entities_;
    vemo::common::VemoHashmap<VEmOString, std::size_t> entityIndex_;
};
