// What the host's libraries throw.
#pragma once

#include <cstdint>
#include <exception>

#include "host/vemoutil/VEmOString.h"

namespace vemo::exception {

class VemoException : public std::exception {
public:
    explicit VemoException(std::string_view text, std::int16_t fehlercode = 0, std::int32_t subsystem = 0)
        : text_(text), fehlercode_(fehlercode), subsystem_(subsystem) {}

    const char* what() const noexcept override { return text_.c_str(); }

    const VEmOString& getText() const { return text_; }
    std::int16_t getFehlercode() const { return fehlercode_; }
    std::int32_t getSubsystem() const { return subsystem_; }

private:
    VEmOString text_;
    std::int16_t fehlercode_;
    std::int32_t subsystem_;
};

}  // namespace vemo::exception
