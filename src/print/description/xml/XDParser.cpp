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
    XMLConfigObject::AllocateFunction allocate;
};

/// The page-description language.
constexpr Tag TAGS[] = {
    {"redaverar", TAG_REDAVERAR, XDConfig::allocate},
    {"fixierungen", TAG_FIXIERUNGEN, XDFixierung::allocate},
    {"laufdatenbereich", TAG_LAUFDATENBEREICH, XDLaufdatenBereich::allocate},
    {"laufdaten", TAG_LAUFDATEN, XDLaufdaten::allocate},
    {"block", TAG_BLOCK, XDBlock::allocate},
    {"formatvorlagen", TAG_FORMATVORLAGEN, XDFormatVorlagen::allocate},
    {"vorlage", TAG_VORLAGE, XDVorlage::allocate},
    {"feld", TAG_FELD, XDFeld::allocate},
    {"feldmenge", TAG_FELDMENGE, XDFeldmenge::allocate},
    {"alternativen", TAG_ALTERNATIVEN, XDAlternativen::allocate},
    {"alternative", TAG_ALTERNATIVE, XDAlternative::allocate},
    {"bedingung", TAG_BEDINGUNG, XDBedingung::allocate},
    {"bedingtevorlage", TAG_BEDINGTEVORLAGE, XDBedingteVorlage::allocate},
    {"dateniterator", TAG_DATENITERATOR, XDDatenIterator::allocate},
    {"beobachter", TAG_BEOBACHTER, XDBeobachter::allocate},
    {"registrierklasse", TAG_REGISTRIERKLASSE, XDRegisterTagClass::allocate},
    {"statischerinhalt", TAG_STATISCHERINHALT, XDStatischerInhalt::allocate},
    {"variable", TAG_VARIABLE, XDVariable::allocate},
    {"textvariable", TAG_TEXTVARIABLE, XDTextvariable::allocate},
    {"ausgabe", TAG_AUSGABE, FormatGenericFixation::allocate},
    {"globalevariablen", TAG_GLOBALEVARIABLEN, FormatFixationVariableDeclarations::allocate},
    {"fixierungsklasse", TAG_FIXIERUNGSKLASSE, FormatFixationExternalCall::allocate},
    {"index", TAG_INDEX, XDIndex::allocate},
    {"vorlagentrigger", TAG_VORLAGENTRIGGER, XDVorlagenTrigger::allocate},
    {"konfigurationen", TAG_KONFIGURATIONEN, XDKonfigurationen::allocate},
    {"konfiguration", TAG_KONFIGURATION, XDKonfiguration::allocate},
    {"komponente", TAG_KOMPONENTE, XDKomponente::allocate},
    {"aufzaehlungsvariable", TAG_AUFZAEHLUNGSVARIABLE, XDAufzaehlungsvariable::allocate},
    {"indexierterblock", TAG_INDEXIERTERBLOCK, XDIndexierterBlock::allocate},
    {"statischerinhaltmzi", TAG_STATISCHERINHALTMZI, XDStatischerInhalt::allocate},
    {"mehrspaltenbereich", TAG_BLOCK, XDMehrspaltenbereich::allocate},
    {"mehrfachangabe", TAG_MEHRFACHANGABE, XDMehrfachangabe::allocate},
    {"ueberschriftenfolge", TAG_STATISCHERBLOCK, XDStatischerBlock::allocate},
    {"statischerblock", TAG_STATISCHERBLOCK, XDStatischerBlock::allocate},
    {"aufzaehlung", TAG_STATISCHERBLOCK, XDAufzaehlung::allocate},
    {"ueberschrift", TAG_UEBERSCHRIFT, XDUeberschrift::allocate},
    {"text", TAG_TEXT, XDUeberschrift::allocate},
    {"angabe", TAG_FELD, XDAngabe::allocate},
    {"vordruck", TAG_INDEXIERTERBLOCK, XDIndexierterBlock::allocate},
    {"mzi", TAG_INDEXIERTERBLOCK, XDIndexierterBlock::allocate},
    {"mehrfachblock", TAG_INDEXIERTERBLOCK, XDIndexierterBlock::allocate},
    {"untersachbereich", TAG_INDEXIERTERBLOCK, XDIndexierterBlock::allocate},
};

}  // namespace

void XDParser::parseString(std::string_view text, std::string_view encoding, std::string_view documentName) {
    PRINT_TRACE("XDParser::parseString");
    XMLConfig binder;  // a new one, so that no document sees the tags that another has registered
    preParseInit(binder);
    root_ = binder.parseString(text, encoding, documentName);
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
