/*
 * Keeps the steps in output order in sequence_ and queues the commands among them in pending_,
 * where each step stores its own positions and flags. Placing a step goes through link() and, for
 * a command, queue(). nextCommand() walks pending_ with next_, which insertAfter() and remove()
 * adjust so that the walk survives changes made by the running command.
 */
#include "print/output/assembled/runtime/StepSequence.h"

#include "print/util/PrintException.h"

namespace vemo::print::output::assembled::runtime {

void StepSequence::append(const Step& step) {
    link(step, sequence_.end());
    // Asked only after link(), which has by then rejected a removed step, whose info_ is empty.
    if (!step->info_.snippet->isStatic()) {
        queue(step, pending_.end());
    }
}

void StepSequence::insertAfter(const Step& anchor, const Step& step) {
    checkInSequence(anchor);
    link(step, std::next(anchor->sequencePosition_));
    if (const auto* related = findRelatedCommand(anchor, step)) {
        queue(step, std::next(related->pendingPosition_));
        if (related == running_) {
            // Without this the new command would wait for the next pass: with A running and B
            // next, placing X after A gives A, X, B, and next_ moves from B to X.
            next_ = step->pendingPosition_;
        }
    }
}

void StepSequence::insertBefore(const Step& anchor, const Step& step) {
    checkInSequence(anchor);
    link(step, anchor->sequencePosition_);
    if (const auto* related = findRelatedCommand(anchor, step)) {
        queue(step, related->pendingPosition_);
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the argument may be the list entry that is erased
void StepSequence::remove(Step step) {
    if (step.get() == running_) {
        // A pointer left behind could equal the address of a step created later, and insertAfter()
        // would then move next_ wrongly.
        running_ = nullptr;
    }
    if (std::exchange(step->isPending_, false)) {
        if (next_ == step->pendingPosition_) {
            // Has to happen before the erase, which invalidates the iterator.
            ++next_;
        }
        pending_.erase(step->pendingPosition_);
    }
    if (std::exchange(step->inSequence_, false)) {
        sequence_.erase(step->sequencePosition_);
    }
    step->info_ = {};
}

void StepSequence::clear() {
    while (!sequence_.empty()) {
        remove(sequence_.front());
    }
}

Step StepSequence::successor(const Step& step) const {
    if (!step->inSequence_) {
        return nullptr;
    }
    const auto next = std::next(step->sequencePosition_);
    return next == sequence_.end() ? nullptr : *next;
}

// Starts over at the front once the end is reached, so null comes only when pending_ is empty; a
// command that is never removed is returned again in each pass.
Step StepSequence::nextCommand() {
    if (next_ == pending_.end()) {
        next_ = pending_.begin();
    }
    Step command = pending_.empty() ? nullptr : *next_++;
    running_ = command.get();
    return command;
}

void StepSequence::link(const Step& step, List::iterator before) {
    if (step->inSequence_ || step->isDetached()) {
        PRINT_FATAL_THROW(IllegalStateException,
                          "Runtime-Step mit ID=%d wurde bereits eingefuegt oder entfernt - Abbruch",
                          step->getRuntimeStepId());
    }
    step->sequencePosition_ = sequence_.insert(before, step);
    step->inSequence_ = true;
}

void StepSequence::queue(const Step& step, List::iterator before) {
    step->pendingPosition_ = pending_.insert(before, step);
    step->isPending_ = true;
}

void StepSequence::checkInSequence(const Step& anchor) {
    if (!anchor->inSequence_) {
        PRINT_FATAL_THROW(IllegalStateException, "Runtime-Step mit ID=%d ist nicht Teil des Dokuments - Abbruch",
                          anchor->getRuntimeStepId());
    }
}

// Null for text, which is not queued. When steps are inserted one after the other, each search passes only the text
// since the previous command, so all of them together take linear time.
const FragmentSnippetRuntimeStep* StepSequence::findRelatedCommand(const Step& anchor, const Step& step) const {
    if (step->info_.snippet->isStatic()) {
        return nullptr;
    }
    // Starts one past the anchor because the loop steps back before it looks, so the anchor itself
    // is examined first.
    for (auto position = std::next(anchor->sequencePosition_); position != sequence_.begin();) {
        if ((*--position)->isPending_) {
            return position->get();
        }
    }
    return nullptr;
}

}  // namespace vemo::print::output::assembled::runtime
