#pragma once

#include "host/vemoutil/VEmOString.h"
#include "print/util/BaseObject.h"

namespace vemo::print::output::assembled {

/// Identifies the fragment that stands for the output nodes of one format template.
class FragmentId : public BaseObject {
public:
    explicit FragmentId(std::string_view formatId) : formatId_(formatId) {}

    const VEmOString& getFormatId() const { return formatId_; }

    /// Unique to the fragment; its key in the cache.
    virtual const VEmOString& toString() const = 0;

private:
    VEmOString formatId_;
};

}  // namespace vemo::print::output::assembled
