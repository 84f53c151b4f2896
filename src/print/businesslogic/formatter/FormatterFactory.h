#pragma once

#include "host/ruduzaziz/FeldFormat.h"
#include "print/businesslogic/formatter/Formatter.h"

namespace vemo::print::businesslogic::formatter {

/// Knows the formatter for each kind of field format.
class FormatterFactory {
public:
    FormatterFactory() = delete;

    /// Never null, and alive as long as the process. An unknown kind is logged and gets the formatter for texts.
    static const Formatter* getInstance(FeldFormat::FeldFormatID_t id);
};

}  // namespace vemo::print::businesslogic::formatter
