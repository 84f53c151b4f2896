/*
 * Derives the kind of a date or number format from the constructor's arguments, since the base
 * takes it only at construction.
 */
#include "host/ruduzaziz/FeldFormat.h"

namespace {

// keinGeld outweighs the decimals: (true, 2) is ZAHL and (false, 2) GELD_MIT_CENT, while 0 and -1
// both give GELD_OHNE_CENT.
FeldFormat::FeldFormatID_t kindOfNumber(bool keinGeld, long nachkommastellen) {
    if (keinGeld) {
        return FeldFormat::ZAHL;
    }
    return nachkommastellen > 0 ? FeldFormat::GELD_MIT_CENT : FeldFormat::GELD_OHNE_CENT;
}

}  // namespace

// A "-" anywhere makes a range, so "JJJJ-MM-TT" would count as one too.
FeldFormatDatum::FeldFormatDatum(std::string_view format, char formatZeichen)
    : CopyableFeldFormat(format.find('-') == std::string_view::npos ? DATUM : DATUM_BEREICH, formatZeichen),
      format_(format) {}

FeldFormatZahl::FeldFormatZahl(long maxLaenge, std::string_view vorzeichen, long nachkommastellen, long minLaenge,
                               long maxVorkommastellen, bool keinGeld, bool nullVerboten, char formatZeichen)
    : CopyableFeldFormat(kindOfNumber(keinGeld, nachkommastellen), formatZeichen),
      maxLaenge_(maxLaenge),
      vorzeichen_(vorzeichen),
      nachkommastellen_(nachkommastellen),
      minLaenge_(minLaenge),
      maxVorkommastellen_(maxVorkommastellen),
      nullVerboten_(nullVerboten) {}
