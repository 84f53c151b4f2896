#pragma once

#include "print/util/BaseObject.h"

namespace vemo::print::output::assembled {

/// A part of the channel without operations: the assembling itself is done by FragmentSnippetRuntime.
class FragmentAssembler : public BaseObject {};

}  // namespace vemo::print::output::assembled
