// Splitting of texts, and typed names such as "mzi{U}", by which page descriptions and CSV headers give a data item
// property its type.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "host/vemoutil/VEmOString.h"

/// The value type of a data item property or an index feature.
enum vemo_print_basic_type_id_t : std::int32_t {
    BASIC_TYPE_NONE = 0,
    BASIC_TYPE_STRING = 1,      // "S"
    BASIC_TYPE_INTEGER = 2,     // "I"
    BASIC_TYPE_UNSIGNED = 3,    // "U"
    BASIC_TYPE_FELDFORMAT = 4,  // has no letter
};

/// Splits at every character of `separators` and adds the pieces that are not empty. Nothing is trimmed.
void PrintUtil_splitString(std::string_view text, std::string_view separators, std::vector<VEmOString>& pieces);
void PrintUtil_splitString(std::string_view text, std::string_view separators, std::set<VEmOString>& pieces);

/// Splits at the whole `separator` and adds all pieces, empty ones too. A separator of one character is special: what
/// `pieces` held is replaced, and an empty text gives no piece.
void PrintUtil_splitStringX(std::string_view text, std::string_view separator, std::vector<VEmOString>& pieces);

/// The letter of the type; "?" and an ERROR line for a type that has none.
VEmOString PrintUtil_basicTypeId2String(vemo_print_basic_type_id_t type);

/// Only the first character counts; BASIC_TYPE_NONE and an ERROR line for one that is no type letter.
vemo_print_basic_type_id_t PrintUtil_string2BasicTypeId(std::string_view text);

VEmOString PrintUtil_buildTypedName(std::string_view name, vemo_print_basic_type_id_t type,
                                    std::string_view opening = "{", std::string_view closing = "}");

/// Takes a typed name apart; a name without a type is a string. Always true: an unknown letter shows in `type`.
bool PrintUtil_extractRedaVerarType(std::string_view text, VEmOString& name, vemo_print_basic_type_id_t& type,
                                    std::string_view opening = "{", std::string_view closing = "}");
