// The records in which index values travel between index maps, the index table, indexed variables and attendants.
#pragma once

#include <iosfwd>
#include <utility>

#include "print/util/PrintUtil.h"

namespace vemo::print::formatting::templates::indexed {

/// One index value. `type` names the slot that holds it; the other slots are 0 or empty.
struct _index_key_value_t {
    _index_key_value_t() = default;
    explicit _index_key_value_t(std::int32_t value) : intValue(value), type(BASIC_TYPE_INTEGER) {}
    explicit _index_key_value_t(std::uint32_t value) : unsignedValue(value), type(BASIC_TYPE_UNSIGNED) {}
    explicit _index_key_value_t(VEmOString value) : stringValue(std::move(value)), type(BASIC_TYPE_STRING) {}

    /// A number is written in decimal.
    VEmOString toString() const;
    std::ostream& dump(std::ostream& os) const;

    std::int32_t intValue = 0;
    std::uint32_t unsignedValue = 0;
    VEmOString stringValue;
    vemo_print_basic_type_id_t type = BASIC_TYPE_NONE;
};

/// An index value with the name of its index feature.
struct _index_key_t {
    VEmOString name;
    _index_key_value_t value;
};

}  // namespace vemo::print::formatting::templates::indexed
