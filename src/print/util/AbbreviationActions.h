// The nodes of the phrase tree of the AbbreviationService, and the walk of a text through it. Every word of a phrase
// but the last is a Lookahead, which holds the word back; the last is a Replace.
#pragma once

#include "print/util/AbbreviationService.h"

namespace vemo::print::util {

/// The last word of a phrase.
class AbbreviationService::Replace : public Action {
public:
    Replace(std::string_view word, std::string_view replacement) : Replace(word, replacement, REPLACE) {}

    void apply(Env& env) const override;
    /// Writes the abbreviation for the words held back, or those words if first-only mode has abbreviated them before.
    void replacePending(Env& env) const;

protected:
    Replace(std::string_view word, std::string_view replacement, Kind kind)
        : Action(word, kind), replacement_(replacement) {}

private:
    VEmOString replacement_;
};

/// The last word of a phrase whose abbreviation takes a following period along.
class AbbreviationService::ReplaceWithPunkt : public Replace {
public:
    ReplaceWithPunkt(std::string_view word, std::string_view replacement)
        : Replace(word, replacement, REPLACE_WITH_PUNKT) {}

    void leave(Env& env) const override;
};

/// A word after which a phrase may go on.
class AbbreviationService::Lookahead : public Action {
public:
    /// `separator` has to stand between the previous word of the phrase and this one.
    Lookahead(std::string_view separator, std::string_view word) : Action(word, LOOKAHEAD), separator_(separator) {}

    void apply(Env& env) const override;
    void leave(Env& env) const override;

    ActionList children;
    /// The shorter phrase that ends with this word, if there is one.
    BaseIntrusivePtr<const Replace> fallback;

private:
    VEmOString separator_;
};

/// A word that belongs to no phrase.
class AbbreviationService::DefaultAction : public Action {
public:
    DefaultAction() noexcept : Action({}, DEFAULT) {}

    void apply(Env& env) const override;
};

/// One walk through a text.
class AbbreviationService::Env : public BaseObject {
public:
    explicit Env(AbbreviationService& service) : service_(service) {}

    /// `before` is the text between the previous word and `next`. An empty word ends every phrase.
    void step(std::string_view before, std::string_view next);

    /// Holds the current word back if it opens a phrase or follows the phrase so far after `separator`. Otherwise
    /// the phrase is abandoned, the word is dealt with on its own, and the result is false.
    bool holdBack(std::string_view separator);
    /// Writes what was held back and looks the current word up as the first of a phrase.
    void abandonPhrase();
    /// Records the last word of a phrase. False when the phrase has to stay as written.
    bool mayReplace(const VEmOString& lastWord);
    void writePending();

    std::string_view prefix;  // the text before the current word, as far as it has not been written
    std::string_view word;
    const Action* current = nullptr;
    VEmOString pending;
    bool wasReplaced = false;  // whether the phrase that ended last has been abbreviated
    VEmOString out;

private:
    bool isInPhrase() const { return previous_ && previous_->getKind() == Action::LOOKAHEAD; }
    const Action* findAction() const;

    AbbreviationService& service_;
    const Action* previous_ = nullptr;
};

}  // namespace vemo::print::util
