#pragma once

#include <cstdint>

namespace vemo::print::output::assembled {

/// The type codes by which the channel tells its configured components apart.
enum ComponentTypeCode : std::int32_t {
    TYPE_CODE_FORMAT_ID_MAPPER = 1,
    TYPE_CODE_WRITER = 2,
    TYPE_CODE_FORMATTER = 3,
};

}  // namespace vemo::print::output::assembled
