#include "print/description/xml/XDParser.h"

#include "print/description/xml/XDIndexierterBlock.h"
#include "print/description/xml/XDKonfigurationen.h"
#include "print/description/xml/XDLaufdaten.h"
#include "print/description/xml/XDRegisterTagClass.h"
#include "print/description/xml/XDTagId.h"
#include "print/description/xml/XDVariable.h"
#include "print/description/xml/XDVorlage.h"
#include "print/formatting/fixations/FormatFixationExternalCall.h"
#include "print/formatting/fixations/FormatFixationVariableDeclarations.h"
#include "print/util/XMLConfig.h"

namespace {

using vemo::print::description::xml::XDIndexierterBlock;

struct Tag {
    std::string_view name;
    XDTagId id;
    XMLConfig::AllocateFunction allocate;
};

/// The page-description language.
constexpr Tag TAGS[] = {
    {"redaverar", TAG_REDAVERAR, XMLConfig::allocate<XDConfig>},
    {"fixierungen", TAG_FIXIERUNGEN, XMLConfig::allocate<XDFixierung>},
    {"laufdatenbereich", TAG_LAUFDATENBEREICH, XMLConfig::allocate<XDLaufdatenBereich>},
    {"laufdaten", TAG_LAUFDATEN, XMLConfig::allocate<XDLaufdaten>},
    {"block", TAG_BLOCK, XMLConfig::allocate<XDBlock>},
    {"formatvorlagen", TAG_FORMATVORLAGEN, XMLConfig::allocate<XDFormatVorlagen>},
    {"vorlage", TAG_VORLAGE, XMLConfig::allocate<XDVorlage>},
    {"feld", TAG_FELD, XMLConfig::allocate<XDFeld>},
    {"feldmenge", TAG_FELDMENGE, XMLConfig::allocate<XDFeldmenge>},
    {"alternativen", TAG_ALTERNATIVEN, XMLConfig::allocate<XDAlternativen>},
    {"alternative", TAG_ALTERNATIVE, XMLConfig::allocate<XDAlternative>},
    {"bedingung", TAG_BEDINGUNG, XMLConfig::allocate<XDBedingung>},
    {"bedingtevorlage", TAG_BEDINGTEVORLAGE, XMLConfig::allocate<XDBedingteVorlage>},
    {"dateniterator", TAG_DATENITERATOR, XMLConfig::allocate<XDDatenIterator>},
    {"beobachter", TAG_BEOBACHTER, XMLConfig::allocate<XDBeobachter>},
    {"registrierklasse", TAG_REGISTRIERKLASSE, XMLConfig::allocate<XDRegisterTagClass>},
    {"statischerinhalt", TAG_STATISCHERINHALT, XMLConfig::allocate<XDStatischerInhalt>},
    {"variable", TAG_VARIABLE, XMLConfig::allocate<XDVariable>},
    {"textvariable", TAG_TEXTVARIABLE, XMLConfig::allocate<XDTextvariable>},
    {"ausgabe", TAG_AUSGABE, XMLConfig::allocate<FormatGenericFixation>},
    {"globalevariablen", TAG_GLOBALEVARIABLEN, XMLConfig::allocate<FormatFixationVariableDeclarations>},
    {"fixierungsklasse", TAG_FIXIERUNGSKLASSE, XMLConfig::allocate<FormatFixationExternalCall>},
    {"index", TAG_INDEX, XMLConfig::allocate<XDIndex>},
    {"vorlagentrigger", TAG_VORLAGENTRIGGER, XMLConfig::allocate<XDVorlagenTrigger>},
    {"konfigurationen", TAG_KONFIGURATIONEN, XMLConfig::allocate<XDKonfigurationen>},
    {"konfiguration", TAG_KONFIGURATION, XMLConfig::allocate<XDKonfiguration>},
    {"komponente", TAG_KOMPONENTE, XMLConfig::allocate<XDKomponente>},
    {"aufzaehlungsvariable", TAG_AUFZAEHLUNGSVARIABLE, XMLConfig::allocate<XDAufzaehlungsvariable>},
    {"indexierterblock", TAG_INDEXIERTERBLOCK, XMLConfig::allocate<XDIndexierterBlock>},
    {"statischerinhaltmzi", TAG_STATISCHERINHALTMZI, XMLConfig::allocate<XDStatischerInhalt>},
    {"mehrspaltenbereich", TAG_BLOCK, XMLConfig::allocate<XDMehrspaltenbereich>},
    {"mehrfachangabe", TAG_MEHRFACHANGABE, XMLConfig::allocate<XDMehrfachangabe>},
    {"ueberschriftenfolge", TAG_STATISCHERBLOCK, XMLConfig::allocate<XDStatischerBlock>},
    {"statischerblock", TAG_STATISCHERBLOCK, XMLConfig::allocate<XDStatischerBlock>},
    {"aufzaehlung", TAG_STATISCHERBLOCK, XMLConfig::allocate<XDAufzaehlung>},
    {"ueberschrift", TAG_UEBERSCHRIFT, XMLConfig::allocate<XDUeberschrift>},
    {"text", TAG_TEXT, XMLConfig::allocate<XDUeberschrift>},
    {"angabe", TAG_FELD, XMLConfig::allocate<XDAngabe>},
    {"vordruck", TAG_INDEXIERTERBLOCK, XMLConfig::allocate<XDIndexierterBlock>},
    {"mzi", TAG_INDEXIERTERBLOCK, XMLConfig::allocate<XDIndexierterBlock>},
    {"mehrfachblock", TAG_INDEXIERTERBLOCK, XMLConfig::allocate<XDIndexierterBlock>},
    {"untersachbereich", TAG_INDEXIERTERBLOCK, XMLConfig::allocate<XDIndexierterBlock>},
};

}  // namespace

void XDParser::parseString(std::string_view text, std::string_view encoding) {
    PRINT_TRACE("XDParser::parseString");
    XMLConfig binder;  // a new one, so that no document sees the tags that another has registered
    preParseInit(binder);
    root_ = binder.parseString(text, encoding);
}

void XDParser::preParseInit(XMLConfig& binder) const {
    PRINT_TRACE("XDParser::preParseInit");
    PRINT_DEBUG("Registrierung der XML Objekte");
    registerDefaultClasses(binder);
}

void XDParser::registerDefaultClasses(XMLConfig& binder) const {
    PRINT_TRACE("XDParser::registerDefaultClasses");
    for (const Tag& tag : TAGS) {
        binder.registerClass(tag.name, tag.allocate, tag.id);
    }
}
