#pragma once

#include "print/druck/DruckFile.h"
#include "print/output/OutputWriter.h"

namespace vemo::print::druck {

/// Turns the print model into a finished document.
class DruckEngine {
public:
    virtual ~DruckEngine() = default;

    /// True when the writer has received the complete document.
    virtual bool ausgabe(const DruckFile& datei, output::OutputWriter& writer) = 0;

protected:
    DruckEngine() = default;
};

}  // namespace vemo::print::druck
