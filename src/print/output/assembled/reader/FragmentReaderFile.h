#pragma once

#include "print/output/assembled/reader/FragmentReader.h"

namespace vemo::print::output::assembled::reader {

/// Reads the file that a FragmentIdFile names, byte for byte.
class FragmentReaderFile : public FragmentReader {
public:
    bool loadFragment(const BaseIntrusivePtr<const FragmentId>& id,
                      BaseIntrusivePtr<const Fragment>& fragment) override;

private:
    bool readSnippets(std::string_view filename, snippet::SnippetList& snippets) const;
};

}  // namespace vemo::print::output::assembled::reader
