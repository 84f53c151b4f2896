#pragma once

#include <utility>

#include "print/formatting/OutputContext.h"
#include "print/util/StringFormatMap.h"

namespace vemo::print::output {

/// Offers all variables of an output node to the substitution of "${name}", numbers as decimal text.
class StringFormatMapForOutputContext : public StringFormatMap {
public:
    /// Without a context no name is known.
    void setOutputContext(BaseIntrusivePtr<OutputContext> context) { context_ = std::move(context); }

    bool getStringEntryFor(std::string_view name, VariableText& value) const override;
    bool hasEntryFor(std::string_view name) const override;

private:
    BaseIntrusivePtr<OutputContext> context_;
};

}  // namespace vemo::print::output
