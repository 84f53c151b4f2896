// The host's choice of fonts. Both settings are read for each PDF.
#pragma once

/// Load TrueType files from the system's fonts folder in place of the PDF base fonts. Initially false.
extern bool HARU_USE_TRUETYPE_FONTS;

/// Embed the TrueType fonts in the PDF. Initially true.
extern bool HARU_EMBED_TRUETYPE_FONTS;
