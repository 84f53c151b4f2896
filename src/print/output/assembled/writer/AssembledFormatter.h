#pragma once

#include "print/output/assembled/writer/AssembledOutputWriter.h"

namespace vemo::print::output::assembled::writer {

/// The configured component through which all text passes on its way to the writer.
class AssembledFormatter : public XMLConfigComponent {
public:
    AssembledFormatter() { setTypeCode(TYPE_CODE_FORMATTER); }

    /// `encoding` names the character set that the text is in.
    virtual void writeText(AssembledOutputWriter& writer, std::string_view text, std::string_view encoding) = 0;
};

}  // namespace vemo::print::output::assembled::writer
