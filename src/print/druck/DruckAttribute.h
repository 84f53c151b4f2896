// Alignments, frames and colours. Page descriptions name them by the words of the PDF keyword table.
#pragma once

#include <cstdint>

struct DruckAttribute {
    /// One horizontal and one vertical bit. The vertical one says where the element lies relative to its y: below it
    /// (neither bit), centred on it or above it.
    enum Ausrichtung : std::int32_t {
        LINKS = 0,
        ZENTRIERT = 1,
        RECHTS = 2,
        MITTE = 4,
        UNTEN = 8,

        LINKSMITTE = LINKS | MITTE,
        ZENTRIERTMITTE = ZENTRIERT | MITTE,
        RECHTSMITTE = RECHTS | MITTE,
        LINKSUNTEN = LINKS | UNTEN,
        ZENTRIERTUNTEN = ZENTRIERT | UNTEN,
        RECHTSUNTEN = RECHTS | UNTEN,
    };

    /// A set of bits.
    enum RahmenArt : std::int32_t {
        KEIN_RAHMEN = 0,
        RAHMEN_UNTEN = 0x01,
        RAHMEN_OBEN = 0x02,
        RAHMEN_LINKS = 0x04,
        RAHMEN_RECHTS = 0x08,
        GERAHMT = 0x20,  ///< the sides lie around the element itself, not around the space that it is given
        RAHMEN_GESCHLOSSEN = 0x2F,
    };
};

struct DruckFarbe {
    enum Farbe : std::int32_t { SCHWARZ = 0, ROT = 1, GRUEN = 2 };
};
