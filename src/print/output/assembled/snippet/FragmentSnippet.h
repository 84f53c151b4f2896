#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "print/util/BaseIntrusivePtr.h"
#include "print/util/VemoHashmap.h"

namespace vemo::print::output::assembled::snippet {

class FragmentSnippet;

using SnippetList = std::vector<BaseIntrusivePtr<const FragmentSnippet>>;

/// Where the snippets of one fragment leave notes for each other while it is parsed, each kind under a key of its own.
using InterpreterMap = common::VemoHashmap<VEmOString, std::list<BaseIntrusivePtr<FragmentSnippet>>>;

/// One piece of a fragment: a FragmentSnippetStatic, which is text, or a FragmentSnippetDynamic, which is a command.
/// It does not change once its fragment has been parsed.
class FragmentSnippet : public BaseObject {
public:
    virtual bool isStatic() const = 0;

    /// Unique within the fragment. Fragments that were parsed for different requests may use the same ids.
    std::uint32_t getSnippetId() const { return snippetId_; }
    void setSnippetId(std::uint32_t id) { snippetId_ = id; }

    /// Where it stands, for the log: "Zeile 3 von fragments/zeile.html"; empty for one that no fragment's text gave.
    const VEmOString& getPlace() const { return place_; }
    /// getPlace() and ": ", to begin a line of the log with; empty when there is no place.
    VEmOString getPlacePrefix() const { return place_.empty() ? place_ : place_ + ": "; }
    void setPlace(VEmOString place) { place_ = std::move(place); }

    /// Called for each snippet of a fragment in text order, once it has its id, place and parameters.
    virtual void postProcessInterpretation(InterpreterMap& /*interpreterMap*/) {}

private:
    std::uint32_t snippetId_ = 0;
    VEmOString place_;
};

}  // namespace vemo::print::output::assembled::snippet
