/*
 * Maps each kind of field format to one shared formatter object, which callers only borrow.
 */
#include "print/businesslogic/formatter/FormatterFactory.h"

#include "print/businesslogic/formatter/DefaultFormatter.h"
#include "print/businesslogic/formatter/ZahlFormatter.h"
#include "print/util/Log.h"

namespace vemo::print::businesslogic::formatter {
namespace {

// Each T has its own static object, built on the first call. Sharing it works because format is
// const and formatters keep no state.
template <class T>
const Formatter* instance() {
    static const T formatter;
    return &formatter;
}

}  // namespace

const Formatter* FormatterFactory::getInstance(FeldFormat::FeldFormatID_t id) {
    // Every case returns, so an id that isn't listed falls through to the error below and prints
    // its value unchanged.
    switch (id) {
        case FeldFormat::DATUM:
            return instance<DatumFormatter>();
        case FeldFormat::DATUM_BEREICH:
            return instance<DatumBereichFormatter>();
        case FeldFormat::ZAHL:
            return instance<ZahlFormatter>();
        // Both money formatters inherit format from ZahlFormatter as it is; whether a value is
        // padded to cents depends on the field's own format, not on the class chosen here.
        case FeldFormat::GELD_MIT_CENT:
            return instance<GeldMitCentFormatter>();
        case FeldFormat::GELD_OHNE_CENT:
            return instance<GeldOhneCentFormatter>();
        case FeldFormat::JA:
            return instance<JaFormatter>();
        case FeldFormat::JA_NEIN:
            return instance<JaNeinFormatter>();
        case FeldFormat::STRING:
            return instance<StringFormatter>();
        case FeldFormat::VORDEFINIERT:
            return instance<VordefiniertFormatter>();
        case FeldFormat::ENUMERATION:
            return instance<EnumerationFormatter>();
    }
    PRINT_ERROR("Unbekanntes Feldformat: %d. Es wird das Feldformat 'String' verwendet.", id);
    return instance<StringFormatter>();
}

}  // namespace vemo::print::businesslogic::formatter
