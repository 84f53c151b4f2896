#pragma once

#include <string>
#include <string_view>

/// Every text, key and message of the system: ISO-8859-15 (Latin-9), one byte for each character.
/// Latin9.h has the literal for texts with umlauts and the conversions from and to UTF-8.
using VEmOString = std::string;
