/*
 * Resolves format ids to templates. init fills the table of evaluations and then reads the
 * appendix parameters; getFormat looks up the id, lets the evaluation choose a template and, if an
 * appendix is set, answers with an extended copy. The copies and the ids already extended are
 * remembered, so repeated requests do not append the same children again.
 */
#include "print/formatting/finder/FormatFinder.h"

#include "host/vemoutil/StringUtil.h"
#include "print/description/xml/XDConfig.h"
#include "print/description/xml/XDFormatable.h"
#include "print/description/xml/XDVorlage.h"

FormatFinder::FormatFinder() = default;
FormatFinder::~FormatFinder() = default;

void FormatFinder::init(const XDConfig* root) {
    PRINT_TRACE("FormatFinder::init");
    const auto* section = root->getFirstChildByTagname<XDFormatVorlagen>("formatvorlagen");
    if (!section) {
        PRINT_ERROR("Konfigurationen der Vorlagen fehlen in der Seitenbeschreibung - werden ignoriert");
        // Leaves the table empty and the parameters unread, so each later lookup logs an error and
        // returns null.
        return;
    }
    prepareInternalStructures(*section);
    evaluateParameters();
}

void FormatFinder::prepareInternalStructures(const XDFormatVorlagen& section) {
    PRINT_TRACE("FormatFinder::prepareInternalStructures");
    const auto elements = section.getChildrenByTagname<XDVorlage>({"vorlage", "bedingtevorlage"});
    if (elements.empty()) {
        PRINT_ERROR("Unable to find any formatting information. Please check section \"<formatvorlagen...>\"");
    }
    for (const XDVorlage* element : elements) {
        // A null evaluation is stored as well, so an unusable element hides an earlier usable one
        // with the same id.
        formats_[element->getId()] = createFormatAssignmentEvalFor(*element);
    }
}

void FormatFinder::evaluateParameters() {
    PRINT_TRACE("FormatFinder::configure");
    getParameters()->getStringVariable(XML_ATTRIBUTE_APPEND_FORMAT, appendixId_);
    // Without this parameter the flag stays false and templates without children are handed out
    // unchanged.
    if (VEmOString flag; getParameters()->getStringVariable(XML_ATTRIBUTE_APPEND_EMPTY_FORMATS, flag)) {
        appendToEmptyFormats_ = vemo::util::string2Bool(flag);
    }
}

const XDVorlage* FormatFinder::getFormat(FormatEngineState* state, const XDFormatable* element) {
    PRINT_TRACE("FormatFinder::getFormat");
    return getFormat(state, element->getVorlageRef());
}

const XDVorlage* FormatFinder::getFormat(FormatEngineState* state, std::string_view id) {
    PRINT_TRACE("FormatFinder::getFormat");
    const XDVorlage* format = findFormat(state, id);
    // The original is enough when nothing is to be appended. With an appendix set, a template
    // without children is copied and extended only if the flag is true.
    if (!format || appendixId_.empty() || (format->getChildren().empty() && !appendToEmptyFormats_)) {
        return format;
    }
    XDVorlage& copy = ownCopyOf(*format);
    // The id is recorded only after success, so a missing appendix is looked for again at the next
    // request; until then the copy goes out without it.
    if (!appendedIds_.contains(id) && appendFormat(state, copy)) {
        appendedIds_.emplace(id);
    }
    return &copy;
}

const XDVorlage* FormatFinder::findFormat(FormatEngineState* state, std::string_view id) const {
    PRINT_TRACE("FormatFinder::findFormat");
    PRINT_DEBUG("Ermittlung des Formats mit id=%s", id);
    const auto entry = formats_.find(id);
    // An unknown id and an id with an unusable element are treated alike.
    if (entry == formats_.end() || !entry->second) {
        PRINT_ERROR("Kein Format fuer id=%s gefunden", id);
        return nullptr;
    }
    PRINT_DEBUG("Passende Vorlageevaluierungsklasse gefunden. Evaluiere...");
    return entry->second->getFormat(state);
}

XDVorlage& FormatFinder::ownCopyOf(const XDVorlage& format) {
    // The first access creates an empty entry, which the test below fills. The copy lives on the
    // heap, so the reference stays valid when the map grows.
    std::unique_ptr<XDVorlage>& copy = copies_[&format];
    if (!copy) {
        copy = XDVorlage::copyAs(format, format.getId());
    }
    return *copy;
}

bool FormatFinder::appendFormat(FormatEngineState* state, XDVorlage& target) {
    PRINT_TRACE("FormatFinder::appendFormat");
    const XDVorlage* appendix = findFormat(state, appendixId_);
    if (!appendix) {
        return false;
    }
    // The source comes from the table and the target from copies_, so the loop never extends the
    // list it walks, even when the appendix itself was requested.
    for (const auto& child : appendix->getChildren()) {
        target.addChild(child);
    }
    return true;
}
