/*
 * Holds what an XML element carries and copies its attributes into typed members. Declarations
 * come first: addAttributeParameter() notes name, type, target and flag, and setParameters() then
 * stores the raw texts and runs parseParameter() over those notes. This reads the value through
 * the getters, lets store() write or spare the target, and ends in warnIfNoNumber(), which judges
 * the raw text. warnOfUndeclaredAttributes() compares the stored texts with the same declarations,
 * so it needs both in place. Children are owned, while references are only observed.
 */
#include "print/util/XMLConfigObject.h"

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <sstream>

#include "host/vemoutil/StringUtil.h"
#include "print/util/PrintException.h"
#include "print/util/XMLConfig.h"

namespace {

/// Like atof, whatever locale the host has set.
double string2Double(const VEmOString& text) {
    // Created once and kept for the life of the program. In the "C" locale the decimal sign is a
    // point, so "1.5" is 1.5 even on a host set to German, while "1,5" stops at the comma and
    // gives 1.
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(text.c_str(), nullptr, classic);
}

// The values that count as not given.
constexpr std::int32_t NO_INT = std::numeric_limits<std::int32_t>::max();
// Passed to the getters as defaults, these come back when the attribute is absent. A document that
// writes 2147483647 itself is therefore treated as if it had given nothing.
constexpr double NO_DOUBLE = std::numeric_limits<double>::max();

// The cast is unchecked: `target` must point at a T, the type that the matching getter returns.
template <class T>
bool storeUnless(const T& notGiven, T value, void* target) {
    if (value == notGiven) {
        return false;
    }
    *static_cast<T*>(target) = std::move(value);
    return true;
}

/// False, with the target unchanged, when the attribute is not given.
bool store(const XMLConfigObject& element, std::string_view name, XMLConfigObject::parameter_type_t type,
           void* target) {
    switch (type) {
        case XMLConfigObject::PARAMETER_STRING:
            // The getter's default is an empty text, so an attribute written as "" cannot be told
            // from an absent one: the member keeps its initial value.
            return storeUnless({}, element.getParameterAsString(name), target);
        case XMLConfigObject::PARAMETER_INT:
            return storeUnless(NO_INT, element.getParameterAsInt(name, NO_INT), target);
        case XMLConfigObject::PARAMETER_DOUBLE:
            return storeUnless(NO_DOUBLE, element.getParameterAsDouble(name, NO_DOUBLE), target);
        case XMLConfigObject::PARAMETER_BOOL: {
            // Both values of a bool are legitimate, so none is left to mark absence and the getter
            // reports it separately.
            bool found = false;
            const bool value = element.getParameterAsBool(name, found);
            if (found) {
                *static_cast<bool*>(target) = value;
            }
            return found;
        }
    }
    // Reached only by a value outside the enumeration's four, for instance one cast from an
    // integer.
    PRINT_THROW(IllegalStateException, "Unsupported parameter type: %d", type);
}

/// Why a number attribute is not read as written; empty when it is. Blanks around it are no part of it.
const char* numberFault(std::string_view text, XMLConfigObject::parameter_type_t type) {
    const VEmOString number = vemo::util::trim(text);
    if (type == XMLConfigObject::PARAMETER_INT) {
        if (vemo::util::isNumeric(number)) {
            const std::int64_t value = vemo::util::string2Long(number);
            // The upper bound is exclusive because the largest int stands for "not given" and
            // never reaches the target.
            const bool inRange = value >= std::numeric_limits<std::int32_t>::min() && value < NO_INT;
            return inRange ? nullptr : "liegt ausserhalb des Zahlenbereichs";
        }
        return vemo::util::isFloat(number) ? "ist keine ganze Zahl" : "ist keine Zahl";
    }
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", nullptr);
    char* end = nullptr;
    const double value = strtod_l(number.c_str(), &end, classic);
    // The whole text must be consumed: "12px" stops at the p and is no number. Empty text needs
    // its own test, since there the end equals the start and would pass.
    if (number.empty() || end != number.c_str() + number.size()) {
        return "ist keine Zahl";
    }
    // "1e999" overflows to infinity and is reported as out of range, as is a written "nan".
    return std::isfinite(value) && value != NO_DOUBLE ? nullptr : "liegt ausserhalb des Zahlenbereichs";
}

/// At most one letter added, dropped, changed or swapped with its neighbour, in any case.
bool isOneEditApart(std::string_view a, std::string_view b) {
    const auto same = [](char x, char y) {
        // std::tolower is undefined for negative values, which a plain char can have for letters
        // outside ASCII, hence the casts.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    };
    // From here `a` is the longer one, so an added and a dropped letter are the same case.
    if (a.size() < b.size()) {
        std::swap(a, b);
    }
    if (a.size() - b.size() > 1) {
        return false;
    }
    std::size_t i = 0;
    while (i < b.size() && same(a[i], b[i])) {
        ++i;
    }
    // No difference within `b`: the names are equal apart from case, or `a` has one more letter at
    // its end.
    if (i == b.size()) {
        return true;
    }
    const auto rest = [&](std::size_t inA, std::size_t inB) {
        return std::ranges::equal(a.substr(inA), b.substr(inB), same);
    };
    // Skips the extra letter of `a`. For "vorlageRef" and "vorlagRef" the first difference is at
    // index 6, and "Ref" is compared with "Ref".
    if (a.size() != b.size()) {
        return rest(i + 1, i);
    }
    // "breite" and "briete" differ first at index 2; the two letters match crosswise and "te"
    // equals "te". The length test comes first, as it keeps the indexes and substr(i + 2) within
    // bounds.
    const bool swapped = i + 1 < a.size() && same(a[i], b[i + 1]) && same(a[i + 1], b[i]) && rest(i + 2, i + 2);
    return swapped || rest(i + 1, i + 1);
}

// `type` must be the one that the target was declared with, as it selects the cast. An unknown
// type is written as a note instead of throwing as store() does, so a dump can go on.
std::ostream& dumpValue(std::ostream& os, XMLConfigObject::parameter_type_t type, const void* target) {
    const auto dump = [&](const auto* value) -> std::ostream& { return os << "\tcurrent value:**" << *value << "**"; };
    switch (type) {
        case XMLConfigObject::PARAMETER_STRING:
            return dump(static_cast<const VEmOString*>(target));
        case XMLConfigObject::PARAMETER_INT:
            return dump(static_cast<const std::int32_t*>(target));
        case XMLConfigObject::PARAMETER_BOOL:
            return dump(static_cast<const bool*>(target));
        case XMLConfigObject::PARAMETER_DOUBLE:
            return dump(static_cast<const double*>(target));
    }
    return os << "\tcurrent value: unknown (--> due to unknown type)";
}

}  // namespace

XMLConfigObject::XMLConfigObject(std::string_view tagName) : tagName_(tagName) {}

XMLConfigObject::~XMLConfigObject() = default;

// Null means absent, which the getters below keep apart from an attribute that is present but
// empty. The pointer must not be kept beyond the next setParameters(), which replaces the map.
const VEmOString* XMLConfigObject::findParameter(std::string_view name) const {
    return vemo::common::findValue(parameters_, name);
}

VEmOString XMLConfigObject::getParameterAsString(std::string_view name, std::string_view defaultValue) const {
    const VEmOString* text = findParameter(name);
    return text ? *text : VEmOString(defaultValue);
}

std::int32_t XMLConfigObject::getParameterAsInt(std::string_view name, std::int32_t defaultValue) const {
    const VEmOString* text = findParameter(name);
    return text ? vemo::util::string2Int(*text) : defaultValue;
}

double XMLConfigObject::getParameterAsDouble(std::string_view name, double defaultValue) const {
    const VEmOString* text = findParameter(name);
    return text ? string2Double(*text) : defaultValue;
}

bool XMLConfigObject::getParameterAsBool(std::string_view name, bool& found) const {
    const VEmOString* text = findParameter(name);
    found = text != nullptr;
    // The test of `found` guards the dereference; an absent attribute yields false.
    return found && vemo::util::string2Bool(*text);
}

bool XMLConfigObject::hasTagnameOf(std::span<const std::string_view> tagNames) const {
    return std::ranges::find(tagNames, tagName_) != tagNames.end();
}

XMLConfigObject::Elements XMLConfigObject::getReferences() const {
    Elements alive;
    for (const auto& reference : references_) {
        // An element that has since been destroyed is skipped. Those returned are kept alive by
        // the caller's list for as long as it exists.
        if (auto element = reference.lock()) {
            alive.push_back(std::move(element));
        }
    }
    return alive;
}

void XMLConfigObject::addAttributeParameter(std::string_view name, parameter_type_t type, void* target, bool* isSet) {
    PRINT_TRACE("XMLConfigObject::addAttributeParameter");
    // Only notes the addresses; nothing is read until setParameters() runs, so an attribute has to
    // be declared before that.
    declarations_.push_back({VEmOString(name), type, target, isSet});
}

void XMLConfigObject::addTextBody(VEmOString* target, bool* isSet) {
    // There is one text target per element, so a second call replaces the first.
    textTarget_ = target;
    textIsSet_ = isSet;
}

void XMLConfigObject::setParameters(Parameters parameters) {
    parameters_ = std::move(parameters);
    // Needs the new map in place, since the getters read from it. On a repeated call a target
    // whose attribute is now absent keeps its former value, and only its flag is cleared.
    parseInternalParameterMap();
}

// Can be const because it writes through the declared pointers, not to the fields of this class.
void XMLConfigObject::parseInternalParameterMap() const {
    PRINT_TRACE("XMLConfigObject::parseInternalParameterMap");
    for (const auto& [name, type, target, isSet] : declarations_) {
        parseParameter(name, type, target, isSet);
    }
}

void XMLConfigObject::parseParameterMap(int count, const VEmOString* names, const parameter_type_t* types,
                                        void* const* targets, bool* const* isSet) const {
    PRINT_TRACE("XMLConfigObject::parseParameterMap");
    for (int i = 0; i < count; ++i) {
        parseParameter(names[i], types[i], targets[i], isSet[i]);
    }
}

void XMLConfigObject::parseParameter(std::string_view name, parameter_type_t type, void* target, bool* isSet) const {
    PRINT_TRACE("XMLConfigObject::parseParameter");
    PRINT_DEBUG("Parsing parameter \"%s\"", name);
    const bool given = store(*this, name, type, target);
    if (isSet) {
        *isSet = given;
    }
    // Comes after the store so that the message can quote what the target really holds.
    warnIfNoNumber(name, type, target);
}

/// A position or a size that reads as 0 puts an element where nobody meant it to stand.
void XMLConfigObject::warnIfNoNumber(std::string_view name, parameter_type_t type, const void* target) const {
    if (type != PARAMETER_INT && type != PARAMETER_DOUBLE) {
        return;
    }
    const VEmOString* text = findParameter(name);
    // An absent attribute has no fault; its default is used without a message.
    const char* fault = text ? numberFault(*text, type) : nullptr;
    if (!fault) {
        return;
    }
    std::ostringstream read;
    // Quotes the target, not the converted text. With a default of 100, "3000000000" saturates to
    // the largest int, counts as not given, and is reported as read as 100.
    type == PARAMETER_INT ? read << *static_cast<const std::int32_t*>(target)
                          : read << *static_cast<const double*>(target);
    PRINT_WARN("%sAttribut %s=\"%s\" %s und wird als %s gelesen", getPlacePrefix(), name, *text, fault, read.str());
}

VEmOString XMLConfigObject::getPlace() const {
    return document_ ? vemo::util::formatString("Zeile %u von %s", line_, *document_) : VEmOString();
}

VEmOString XMLConfigObject::getPlacePrefix() const {
    return document_ ? getPlace() + ": " : VEmOString();
}

void XMLConfigObject::warnOfUndeclaredAttributes() const {
    const other_attributes_t others = otherAttributes();
    if (others == other_attributes_t::FREE) {
        return;
    }
    for (const auto& [name, value] : parameters_) {
        const auto declared = [&](const Declaration& declaration) { return declaration.name == name; };
        if (std::ranges::any_of(declarations_, declared)) {
            continue;
        }
        if (others == other_attributes_t::NONE) {
            PRINT_WARN("%sElement <%s> kennt kein Attribut %s, es wird nicht gelesen", getPlacePrefix(), tagName_,
                       name);
            continue;
        }
        // Takes the first near match in order of declaration. A name that differs only in case
        // counts as near too. Without a near match nothing is logged, as the attribute is then an
        // ordinary variable.
        const auto close = std::ranges::find_if(
            declarations_, [&](const Declaration& declaration) { return isOneEditApart(declaration.name, name); });
        if (close != declarations_.end()) {
            PRINT_WARN("%sElement <%s> kennt kein Attribut %s, es wird als Variable gelesen; gemeint ist wohl %s",
                       getPlacePrefix(), tagName_, name, close->name);
        }
    }
}

void XMLConfigObject::setText(std::string_view text) {
    if (!textTarget_) {
        return;
    }
    *textTarget_ = text;
    // Set for an empty text as well, unlike the flag of a string attribute.
    if (textIsSet_) {
        *textIsSet_ = true;
    }
}

void XMLConfigObject::addChild(std::shared_ptr<const XMLConfigObject> child) {
    children_.push_back(std::move(child));
}

void XMLConfigObject::addReference(const std::shared_ptr<const XMLConfigObject>& element) {
    // Held weakly, so two elements that refer to each other do not keep each other alive.
    references_.push_back(element);
}

void XMLConfigObject::dump(std::ostream& os, const XMLConfigObject* element, int depth) const {
    // A negative depth would become a huge length when converted to size_t, so it is raised to 0.
    const VEmOString tabs(static_cast<std::size_t>(std::max(depth, 0)), '\t');
    os << tabs << "XMLConfigObject::dump\n" << tabs << element->tagName_ << '\n' << tabs << "\tParameters:\n";
    for (const auto& [name, value] : element->parameters_) {
        os << tabs << "\tparam = " << name << ", value=" << value << '\n';
    }
    os << tabs << "\tReferences:\n";
    for (const auto& reference : getReferences()) {
        os << tabs << "\t\t" << reference->getTagname() << '\n';
    }
    for (const auto& child : children_) {
        // Passes the child as both object and `element`, so below the top level the attributes and
        // the subtree belong to the same element.
        child->dump(os, child.get(), depth + 1);
    }
    os.flush();
}

void XMLConfigObject::dumpAttributeMap(std::ostream& os) const {
    PRINT_TRACE("XMLConfigObject::dumpAttributeMap");
    os << "Dump of attribute map for element with tagname: " << tagName_ << "\n\tDump of attribute registry:\n";
    for (const auto& [name, type, target, isSet] : declarations_) {
        // An attribute declared without a flag is listed as not set, and its value is not written.
        const bool given = isSet && *isSet;
        os << "\tname:**" << name << "**\ttype:" << type << "\ttarget value ptr:" << target
           << "\ttarget is set ptr:" << isSet << "\tvalue is set: " << given;
        if (given) {
            dumpValue(os, type, target);
        }
        os << '\n';
    }
    os.flush();
}
