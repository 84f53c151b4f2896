#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "print/util/AbstractService.h"
#include "print/util/ObjectFactory.h"
#include "print/util/Regex.h"

namespace vemo::print::util {

/// Replaces words and phrases of a text by their abbreviations.
///
/// The mapping file has one "phrase|abbreviation" to a line; "#" starts a comment line, and the first mapping of a
/// phrase wins. In the text, exactly one blank has to stand between the words of a phrase. A phrase that is written
/// with a final period takes a period after it in the text along, so that "Str." does not end a sentence as "Str..".
class AbbreviationService : public AbstractService {
public:
    static constexpr std::int32_t TYPE_CODE = 1000;
    static constexpr std::string_view SERVICE_NAME = "abbreviationService";

    static constexpr std::string_view XML_PARAM_MAP_FILE = "abbrev.file.path";
    /// Abbreviate a phrase only the first time that its last word is met after setParameters.
    static constexpr std::string_view XML_PARAM_FIRST_ONLY = "abbrev.first.only";
    /// What a word is.
    static constexpr std::string_view XML_PARAM_REGEX = "abbrev.regex";

    // The phrase tree. The kinds of node, and the walk through them, are in AbbreviationActions.h.
    class DefaultAction;
    class Env;
    class Lookahead;
    class Replace;
    class ReplaceWithPunkt;

    /// What a word means at its place in a phrase.
    class Action : public BaseObject {
    public:
        enum Kind { ANY = 0, LOOKAHEAD = 1, REPLACE = 2, REPLACE_WITH_PUNKT = 3, DEFAULT = 4 };

        const VEmOString& getWord() const { return word_; }
        Kind getKind() const { return kind_; }

        /// Deals with the current word and the text before it.
        virtual void apply(Env& env) const = 0;
        /// Called on the action of the previous word, once that of the current word has been looked up.
        virtual void leave(Env& /*env*/) const {}

    protected:
        Action(std::string_view word, Kind kind) : word_(word), kind_(kind) {}

    private:
        VEmOString word_;
        Kind kind_;
    };

    class ActionList {
    public:
        /// The first action for the word that is of that kind; null when there is none.
        Action* find(std::string_view word, Action::Kind kind) const;

        /// A word has at most one lookahead and one replacement; the first of each stays. Where it has both, the
        /// replacement is the lookahead's fallback.
        void add(BaseIntrusivePtr<Action> action);

    private:
        std::vector<BaseIntrusivePtr<Action>> actions_;
    };

    static const DefaultAction DEFAULT_ACTION;

    AbbreviationService() { setTypeCode(TYPE_CODE); }

    static BaseIntrusivePtr<AbbreviationService> allocate(ObjectFactory* factory) {
        return factory->create<AbbreviationService>("AbbreviationService");
    }

    std::int32_t getTypeCode() const override { return TYPE_CODE; }
    const VEmOString& getServiceName() const override;

    /// Throws what Regex throws for a malformed expression.
    void setParameters(const BaseIntrusivePtr<SimplyTypedMap>& parameters) override;

    /// A service that has not been configured gives the text back unchanged.
    VEmOString replace(std::string_view text);

private:
    static constexpr std::string_view WORD_SEPARATOR = " ";

    void loadMappings(std::string_view path);
    void buildMap(std::string_view phrase, std::string_view abbreviation);

    common::VemoHashmap<VEmOString, ActionList> mappings_;  // by the first word of the phrase
    std::set<VEmOString> replaced_;
    bool firstOnly_ = false;
    std::optional<Regex> words_;
};

using AllocatorAbbreviationService = Allocator<AbbreviationService>;

}  // namespace vemo::print::util
