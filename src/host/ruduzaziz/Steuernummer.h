// Tax numbers. A case holds the 13 digits that are uniform across Germany; each state prints them in a form of its own.
#pragma once

#include <cstddef>
#include <string_view>

inline constexpr std::size_t STNR_LENGTH = 13;
inline constexpr std::size_t STNR_BUFFER_SIZE = 16;

/// Writes the printed form of the first 13 characters, zero-terminated: "9143011310010" gives "143/113/10010".
/// What is not a tax number of a known state is written as it is.
void Format_StNr(std::string_view stnr, char (&printed)[STNR_BUFFER_SIZE]);
