#pragma once

#include <cstdint>

/// The tag ids of the page-description language. Tags that share an id are treated alike. A tag that a description
/// registers itself may have any number.
enum XDTagId : std::uint32_t {
    TAG_NONE = 0,
    TAG_REDAVERAR = 1,
    TAG_FIXIERUNGEN = 2,
    TAG_LAUFDATENBEREICH = 3,
    TAG_LAUFDATEN = 4,
    TAG_BLOCK = 5,  // also "mehrspaltenbereich"
    TAG_FORMATVORLAGEN = 6,
    TAG_VORLAGE = 7,
    TAG_FELD = 9,  // also "angabe"
    TAG_FELDMENGE = 10,
    TAG_ALTERNATIVEN = 13,
    TAG_ALTERNATIVE = 14,
    TAG_BEDINGUNG = 15,
    TAG_BEDINGTEVORLAGE = 17,
    TAG_DATENITERATOR = 18,
    TAG_BEOBACHTER = 19,
    TAG_REGISTRIERKLASSE = 20,
    TAG_STATISCHERINHALT = 21,
    TAG_STATISCHERINHALTMZI = 22,
    TAG_VARIABLE = 23,
    TAG_TEXTVARIABLE = 24,
    TAG_AUSGABE = 25,
    TAG_GLOBALEVARIABLEN = 26,
    TAG_FIXIERUNGSKLASSE = 27,
    TAG_INDEX = 28,
    TAG_VORLAGENTRIGGER = 29,
    TAG_KONFIGURATIONEN = 30,
    TAG_KONFIGURATION = 31,
    TAG_KOMPONENTE = 32,
    TAG_AUFZAEHLUNGSVARIABLE = 33,
    TAG_INDEXIERTERBLOCK = 34,  // also its shorthands
    TAG_STATISCHERBLOCK = 36,   // also "ueberschriftenfolge" and "aufzaehlung"
    TAG_UEBERSCHRIFT = 37,
    TAG_TEXT = 38,
    TAG_MEHRFACHANGABE = 39,

    // The shorthands of "indexierterblock"; only XDIndexierterBlock::getWrappedTagId answers these.
    TAG_VORDRUCK = 8,
    TAG_MZI = 11,
    TAG_MEHRFACHBLOCK = 16,
    TAG_UNTERSACHBEREICH = 35,
};
