#pragma once

#include "print/output/assembled/FragmentId.h"

namespace vemo::print::output::assembled::reader {

/// The id of a fragment that is read from a file.
class FragmentIdFile : public FragmentId {
public:
    FragmentIdFile(std::string_view formatId, std::string_view filename) : FragmentId(formatId) {
        compositeId_.reserve(formatId.size() + 1 + filename.size());
        compositeId_.append(formatId).append("/").append(filename);
    }

    /// "<format id>/<file name>"
    const VEmOString& getCompositeId() const { return compositeId_; }
    std::string_view getFilename() const { return std::string_view(compositeId_).substr(getFormatId().size() + 1); }

    const VEmOString& toString() const override { return compositeId_; }
    bool operator==(const FragmentIdFile& other) const { return compositeId_ == other.compositeId_; }

private:
    VEmOString compositeId_;
};

}  // namespace vemo::print::output::assembled::reader
