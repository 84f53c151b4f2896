// The variables that the attendants publish for templates, conditions and output channels.
#pragma once

#include <string_view>

// In the scope of a field.
inline constexpr std::string_view PRINT_OUTPUT_VAR_FIELD_SBKEY = "feld.sbkey";
inline constexpr std::string_view PRINT_OUTPUT_VAR_FIELD_SB = "feld.sb";
inline constexpr std::string_view PRINT_OUTPUT_VAR_FIELD_VALUE = "feld.wert";
inline constexpr std::string_view PRINT_OUTPUT_VAR_FIELD_KZ = "feld.kz";
inline constexpr std::string_view PRINT_OUTPUT_VAR_FIELD_KZVALUE = "feld.kzwert";
inline constexpr std::string_view PRINT_OUTPUT_VAR_FIELD_ZNR = "feld.znr";  // no attendant sets it
inline constexpr std::string_view PRINT_OUTPUT_FIELD_TEXT = "feldtext";

/// In the root scope: the Sachbereich of the last finished field that had one.
inline constexpr std::string_view CONTEXT_KEY_LETZTER_SB = "letzter sachbereich";

/// In the root scope, an int: how many fields with a Kennzahl have begun.
inline constexpr std::string_view CONTEXT_KEY_FELDMITKZ_NUMMER = "context.feldmitkz.nummer";
