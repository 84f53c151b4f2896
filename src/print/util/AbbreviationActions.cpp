/*
 * Walks a text word by word through the phrase tree and gathers the result in Env::out. Env::step
 * looks up the action of the new word, lets the previous action finish, then applies the new one.
 * Words that may belong to a phrase wait in pending until it is completed or abandoned. With "zum
 * Beispiel|z. B.", "zum" is held back, and "Beispiel" turns the pending "zum Beispiel" into "z.
 * B.".
 */
#include "print/util/AbbreviationActions.h"

#include <algorithm>
#include <utility>

namespace vemo::print::util {

const AbbreviationService::DefaultAction AbbreviationService::DEFAULT_ACTION;

AbbreviationService::Action* AbbreviationService::ActionList::find(std::string_view word, Action::Kind kind) const {
    const auto found = std::ranges::find_if(actions_, [&](const auto& action) {
        return action->getWord() == word && (kind == Action::ANY || action->getKind() == kind);
    });
    return found != actions_.end() ? found->get() : nullptr;
}

void AbbreviationService::ActionList::add(BaseIntrusivePtr<Action> action) {
    const VEmOString& word = action->getWord();
    auto* lookahead = static_cast<Lookahead*>(find(word, Action::LOOKAHEAD));
    if (action->getKind() == Action::LOOKAHEAD) {
        if (lookahead) {
            return;
        }
        // Picks up a replacement added earlier; one added later is linked below. So either order
        // of the two mappings gives the same fallback.
        static_cast<Lookahead&>(*action).fallback = dynamic_cast<const Replace*>(find(word, Action::ANY));
    } else if (find(word, Action::REPLACE) || find(word, Action::REPLACE_WITH_PUNKT)) {
        return;
    } else if (lookahead) {
        lookahead->fallback = dynamicPointerCast<const Replace>(action);
    }
    actions_.push_back(std::move(action));
}

void AbbreviationService::Replace::apply(Env& env) const {
    if (env.holdBack(WORD_SEPARATOR)) {
        replacePending(env);
    }
}

void AbbreviationService::Replace::replacePending(Env& env) const {
    env.wasReplaced = env.mayReplace(getWord());
    if (env.wasReplaced) {
        env.pending = replacement_;
    }
    env.writePending();
}

void AbbreviationService::ReplaceWithPunkt::leave(Env& env) const {
    if (env.wasReplaced && env.prefix.starts_with('.')) {
        env.prefix.remove_prefix(1);
    }
}

void AbbreviationService::Lookahead::apply(Env& env) const {
    env.holdBack(separator_);
}

void AbbreviationService::Lookahead::leave(Env& env) const {
    if (env.current != &DEFAULT_ACTION) {
        return;
    }
    if (fallback) {
        fallback->replacePending(env);
        fallback->leave(env);
    }
    env.abandonPhrase();
}

void AbbreviationService::DefaultAction::apply(Env& env) const {
    env.out.append(env.prefix).append(env.word);
}

void AbbreviationService::Env::step(std::string_view before, std::string_view next) {
    prefix = before;
    word = next;
    current = findAction();
    // Has to follow the lookup and precede apply: Lookahead::leave tests the action found and may
    // exchange it, and ReplaceWithPunkt::leave cuts a period off the prefix that apply writes.
    if (previous_) {
        previous_->leave(*this);
    }
    current->apply(*this);
    previous_ = current;
}

bool AbbreviationService::Env::holdBack(std::string_view separator) {
    if (!isInPhrase()) {
        out += std::exchange(prefix, {});
    } else if (prefix != separator) {
        abandonPhrase();
        // Nests only once, because abandonPhrase has cleared previous_ and a second holdBack takes
        // the first branch.
        current->apply(*this);
        return false;
    }
    pending.append(prefix).append(word);
    return true;
}

void AbbreviationService::Env::abandonPhrase() {
    writePending();
    previous_ = nullptr;
    current = findAction();
}

bool AbbreviationService::Env::mayReplace(const VEmOString& lastWord) {
    // The set belongs to the service, not to this walk, so in first-only mode a word abbreviated
    // in one text stays as written in the next.
    return service_.replaced_.insert(lastWord).second || !service_.firstOnly_;
}

void AbbreviationService::Env::writePending() {
    out += pending;
    pending.clear();
}

const AbbreviationService::Action* AbbreviationService::Env::findAction() const {
    const ActionList* list = nullptr;
    if (isInPhrase()) {
        list = &static_cast<const Lookahead*>(previous_)->children;
    } else if (const auto found = service_.mappings_.find(word); found != service_.mappings_.end()) {
        list = &found->second;
    } else {
        return &DEFAULT_ACTION;
    }
    // Lookaheads go first, so a word that ends one phrase and continues a longer one is held back.
    // Its fallback still abbreviates the shorter phrase if the next word has no action among the
    // children.
    for (const Action::Kind kind : {Action::LOOKAHEAD, Action::ANY}) {
        if (const Action* action = list->find(word, kind)) {
            return action;
        }
    }
    return &DEFAULT_ACTION;
}

}  // namespace vemo::print::util
