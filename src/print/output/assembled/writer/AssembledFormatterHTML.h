#pragma once

#include "print/output/assembled/writer/AssembledFormatter.h"
#include "print/util/ObjectFactory.h"

namespace vemo::print::output::assembled::writer {

/// Passes the text on unchanged: the fragments are HTML already, and "echo" escapes the values that it inserts.
class AssembledFormatterHTML : public AssembledFormatter {
public:
    static BaseIntrusivePtr<AssembledFormatterHTML> allocate(ObjectFactory* factory) {
        return factory->create<AssembledFormatterHTML>("AssembledFormatterHTML");
    }

    void writeText(AssembledOutputWriter& writer, std::string_view text, std::string_view /*encoding*/) override {
        writer.writeText(text);
    }
};

using AllocatorAssembledFormatterHTML = Allocator<AssembledFormatterHTML>;

}  // namespace vemo::print::output::assembled::writer
