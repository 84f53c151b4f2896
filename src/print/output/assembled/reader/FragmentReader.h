#pragma once

#include <utility>

#include "print/output/assembled/Fragment.h"
#include "print/output/assembled/interpreter/FragmentSourceInterpreter.h"

namespace vemo::print::output::assembled::reader {

/// Fetches the source text of a fragment and has it interpreted.
class FragmentReader : public BaseObject {
public:
    using Interpreter = BaseIntrusivePtr<interpreter::FragmentSourceInterpreter>;

    /// False, after an ERROR line and with `fragment` unchanged, when the text cannot be read or has a syntax error.
    virtual bool loadFragment(const BaseIntrusivePtr<const FragmentId>& id,
                              BaseIntrusivePtr<const Fragment>& fragment) = 0;

    void setFragmentSourceInterpreter(Interpreter interpreter) { fragmentSourceInterpreter_ = std::move(interpreter); }
    const Interpreter& getFragmentSourceInterpreter() const { return fragmentSourceInterpreter_; }

private:
    Interpreter fragmentSourceInterpreter_;
};

}  // namespace vemo::print::output::assembled::reader
