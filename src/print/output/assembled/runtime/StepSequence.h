#pragma once

#include "print/output/assembled/runtime/FragmentSnippetRuntimeStep.h"

namespace vemo::print::output::assembled::runtime {

/// The steps of a document in output order, and the commands among them in the order in which they are to run.
///
/// Every step knows its place in both lists, so placing and removing need no search, and both may happen while the
/// commands are being walked. Placing throws IllegalStateException for an anchor that is not in the sequence and for a
/// step that is, or has been.
class StepSequence {
public:
    StepSequence() = default;
    StepSequence(const StepSequence&) = delete;
    StepSequence& operator=(const StepSequence&) = delete;
    ~StepSequence() { clear(); }

    void append(const Step& step);

    /// A command is queued beside the anchor or, if that is text, beside the nearest command before it. If there is
    /// none, it never runs.
    void insertAfter(const Step& anchor, const Step& step);
    void insertBefore(const Step& anchor, const Step& step);

    /// Detaches the step, whether it was placed or not.
    void remove(Step step);
    void clear();

    /// Null when there is none.
    Step first() const { return sequence_.empty() ? nullptr : sequence_.front(); }
    Step successor(const Step& step) const;

    /// The command to run now; null when none is left. The commands are walked in passes: one that is placed after the
    /// running command runs in the same pass, one that is placed before it in the next.
    Step nextCommand();

private:
    using List = FragmentSnippetRuntimeStep::List;

    void link(const Step& step, List::iterator before);
    void queue(const Step& step, List::iterator before);
    static void checkInSequence(const Step& anchor);
    const FragmentSnippetRuntimeStep* findRelatedCommand(const Step& anchor, const Step& step) const;

    List sequence_;
    List pending_;
    List::iterator next_ = pending_.end();
    const FragmentSnippetRuntimeStep* running_ = nullptr;
};

}  // namespace vemo::print::output::assembled::runtime
