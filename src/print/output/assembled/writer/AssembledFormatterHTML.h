#pragma once

#include "print/output/assembled/writer/AssembledFormatter.h"
#include "print/util/ObjectFactory.h"
#include "print/util/PrintableText.h"

namespace vemo::print::output::assembled::writer {

/// Passes the text on as it is, the fragments being HTML already and "echo" escaping the values that it inserts, but
/// for the characters that HTML cannot hold, which stand as in the XML dump.
class AssembledFormatterHTML : public AssembledFormatter {
public:
    static BaseIntrusivePtr<AssembledFormatterHTML> allocate(ObjectFactory* factory) {
        return factory->create<AssembledFormatterHTML>("AssembledFormatterHTML");
    }

    void writeText(AssembledOutputWriter& writer, std::string_view text, std::string_view /*encoding*/) override {
        writer.writeText(util::printableText(text, util::TabsAndBreaks::KEEP));
    }
};

using AllocatorAssembledFormatterHTML = Allocator<AssembledFormatterHTML>;

}  // namespace vemo::print::output::assembled::writer
