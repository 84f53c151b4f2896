#pragma once

#include <utility>

#include "print/output/assembled/snippet/FragmentSnippet.h"
#include "print/output/assembled/writer/AssembledFormatter.h"
#include "print/util/Log.h"
#include "print/util/ObjectFactory.h"

namespace vemo::print::output::assembled::snippet {

/// Text that goes into the document as it is: nothing in it is substituted or escaped.
class FragmentSnippetStatic : public FragmentSnippet {
public:
    static BaseIntrusivePtr<FragmentSnippetStatic> allocate(ObjectFactory* factory) {
        return factory->create<FragmentSnippetStatic>("FragmentSnippetStatic");
    }

    bool isStatic() const final { return true; }

    const VEmOString& getContent() const { return content_; }
    void setContent(VEmOString text) { content_ = std::move(text); }

    void writeTo(writer::AssembledOutputWriter& writer, writer::AssembledFormatter& formatter) const {
        PRINT_TRACE("FragmentSnippetStatic::writeTo");
        formatter.writeText(writer, content_, "ISO8859-15");
    }

private:
    VEmOString content_;
};

using AllocatorFragmentSnippetStatic = Allocator<FragmentSnippetStatic>;

}  // namespace vemo::print::output::assembled::snippet
