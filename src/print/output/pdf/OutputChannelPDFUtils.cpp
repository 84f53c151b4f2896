/*
 * Translates attribute texts and variables into values of the print model: keywords into enum
 * numbers, a frame description into sides and width, and a variable into drawable text. The
 * functions share no changeable state, only a constant keyword table.
 * OutputChannelPDFUtils_parseRahmen splits its text and hands it to one of two local parsers,
 * which fill the same small structure. Unusable input is answered with false, and reporting it is
 * mostly left to the caller.
 */
#include "print/output/pdf/OutputChannelPDFUtils.h"

#include <algorithm>
#include <utility>

#include "host/vemoutil/StringUtil.h"
#include "print/druck/DruckLinie.h"
#include "print/formatting/OutputContext.h"
#include "print/util/DrawnText.h"
#include "print/util/Log.h"

namespace {

// The same number occurs in several groups and has a meaning only within its own enum, so the
// caller must ask with the type that belongs to the attribute.
constexpr std::pair<std::string_view, std::int32_t> KEYWORDS[] = {
    {"DURCHGEZOGEN", DruckLinie::DURCHGEZOGEN},
    {"GESTRICHELT", DruckLinie::GESTRICHELT},
    {"GEPUNKTET", DruckLinie::GEPUNKTET},
    {"SCHWARZ", DruckFarbe::SCHWARZ},
    {"ROT", DruckFarbe::ROT},
    {"GRUEN", DruckFarbe::GRUEN},
    {"LINKS", DruckAttribute::LINKS},
    {"ZENTRIERT", DruckAttribute::ZENTRIERT},
    {"RECHTS", DruckAttribute::RECHTS},
    {"LINKSOBEN", DruckAttribute::LINKS},
    {"ZENTRIERTOBEN", DruckAttribute::ZENTRIERT},
    {"RECHTSOBEN", DruckAttribute::RECHTS},
    {"LINKSMITTE", DruckAttribute::LINKSMITTE},
    {"ZENTRIERTMITTE", DruckAttribute::ZENTRIERTMITTE},
    {"RECHTSMITTE", DruckAttribute::RECHTSMITTE},
    {"LINKSUNTEN", DruckAttribute::LINKSUNTEN},
    {"ZENTRIERTUNTEN", DruckAttribute::ZENTRIERTUNTEN},
    {"RECHTSUNTEN", DruckAttribute::RECHTSUNTEN},
    // The operations of Bedingung_arithmetisch
    {"GROESSER", 0},
    {"KLEINER", 1},
    {"GLEICH", 2},
    {"UNGLEICH", 3},
};

// The defaults mean "no frame". The kind is a plain integer so that the flags of single sides can
// be combined before the cast back to the enum.
struct Rahmen {
    std::int32_t art = DruckAttribute::KEIN_RAHMEN;
    float dicke = 0;
};

// Needs exactly four parts, because the index also selects the side. "0.5;0;0.5;0" gives top and
// bottom with a width of 0.5.
bool parseSides(std::string_view angabe, const std::vector<VEmOString>& parts, Rahmen& rahmen) {
    constexpr DruckAttribute::RahmenArt sides[] = {DruckAttribute::RAHMEN_OBEN, DruckAttribute::RAHMEN_RECHTS,
                                                   DruckAttribute::RAHMEN_UNTEN, DruckAttribute::RAHMEN_LINKS};
    std::size_t zeros = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!vemo::util::isFloat(parts[i])) {
            continue;
        }
        const float dicke = vemo::util::string2Float(parts[i]);
        if (dicke > 0) {
            // Differing widths are only logged. "1;2;0;0" is still accepted and draws top and
            // right, both with width 2.
            if (rahmen.dicke > 0 && rahmen.dicke != dicke) {
                PRINT_WARN("Verschiedene Strichdicken (außer '0') im Rahmen nicht erlaubt! [%s]", angabe);
            }
            rahmen = {rahmen.art | sides[i] | DruckAttribute::GERAHMT, std::max(rahmen.dicke, dicke)};
        } else if (dicke == 0) {
            ++zeros;
        }
    }
    // Four zeros are a valid way to ask for no frame, hence the count of them.
    return rahmen.dicke > 0 || zeros == parts.size();
}

bool parseClosedFrame(std::string_view angabe, Rahmen& rahmen) {
    if (!vemo::util::isFloat(angabe)) {
        return false;
    }
    // "0.3" yields a closed frame of that width. "0" is valid but leaves the structure at "no
    // frame", and "-1" is refused.
    if (const float dicke = vemo::util::string2Float(angabe); dicke > 0) {
        rahmen = {DruckAttribute::RAHMEN_GESCHLOSSEN, dicke};
        return true;
    }
    return vemo::util::string2Int(angabe) == 0;
}

}  // namespace

void redaverar_init_output_channel_pdf_utils() {
    PRINT_TRACE("redaverar_init_output_channel_pdf_utils");
}

void redaverar_finalize_output_channel_pdf_utils() {
    PRINT_TRACE("redaverar_finalize_output_channel_pdf_utils");
}

bool OutputChannelPDFUtils_getKeywordValue(std::string_view keyword, std::int32_t& value) {
    for (const auto& [word, number] : KEYWORDS) {
        // The comparison is case-sensitive and the table is in capitals, so callers convert user
        // input first, as RahmenAttribute does.
        if (word == keyword) {
            value = number;
            return true;
        }
    }
    return false;
}

bool OutputChannelPDFUtils_parseRahmen(std::string_view angabe, DruckAttribute::RahmenArt& art, DruckPosition& dicke) {
    std::vector<VEmOString> parts;
    PrintUtil_splitString(angabe, ";", parts);
    Rahmen rahmen;
    // Any other number of parts goes to the parser for a single width; "1;2" is refused there
    // because it is not a number.
    const bool valid = parts.size() == 4 ? parseSides(angabe, parts, rahmen) : parseClosedFrame(angabe, rahmen);
    // Written even when the text was refused. The parsers change the structure only for a positive
    // width, and then they succeed, so a refusal always delivers "no frame" and 0.
    art = static_cast<DruckAttribute::RahmenArt>(rahmen.art);
    dicke = DruckPosition(rahmen.dicke);

    PRINT_DEBUG("Rahmen erhalten: %s", angabe);
    PRINT_DEBUG("Berechnete Rahmenart: %d", art);
    PRINT_DEBUG("Berechnete Rahmendicke: %f", dicke.get(0, DruckPosition::PUNKT));
    return valid;
}

bool OutputChannelPDFUtils_getDrawnText(const OutputContext& context, std::string_view name, VariableText& text,
                                        std::span<const std::string_view> kept) {
    const AbstractMapEntry* entry = context.getVariableMap()->findEntry(name);
    // An entry that exists but holds no primitive value is treated like a missing variable.
    const PrimitiveMapEntry* value = entry ? PrimitiveMapEntry::from(*entry) : nullptr;
    if (value) {
        // Only strings can contain references to replace or keep; other values are printed as
        // their plain text form.
        text = value->getType() == AbstractMapEntry::STRING
                   ? vemo::print::util::drawnValue(value->getText(), name, kept)
                   : VariableText(value->toString());
    }
    return value != nullptr;
}
