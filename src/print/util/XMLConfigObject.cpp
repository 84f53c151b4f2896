#include "print/util/XMLConfigObject.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <limits>
#include <ostream>

#include "host/vemoutil/StringUtil.h"

namespace {

/// Like atof, whatever locale the host has set.
double string2Double(const VEmOString& text) {
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(text.c_str(), nullptr, classic);
}

template <class T>
bool storeUnless(T notGiven, T value, T& target) {
    if (value == notGiven) {
        return false;
    }
    target = std::move(value);
    return true;
}

// Each converts an attribute's text into the target; false when the text counts as not given.
bool convert(const VEmOString& text, VEmOString& target) {
    return storeUnless({}, text, target);
}

bool convert(const VEmOString& text, std::int32_t& target) {
    return storeUnless(std::numeric_limits<std::int32_t>::max(), vemo::util::string2Int(text), target);
}

bool convert(const VEmOString& text, double& target) {
    return storeUnless(std::numeric_limits<double>::max(), string2Double(text), target);
}

bool convert(const VEmOString& text, bool& target) {
    target = vemo::util::string2Bool(text);
    return true;
}

}  // namespace

XMLConfigObject::XMLConfigObject(std::string_view tagName) : tagName_(tagName) {}

XMLConfigObject::~XMLConfigObject() = default;

const VEmOString* XMLConfigObject::findParameter(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found != parameters_.end() ? &found->second : nullptr;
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
    return found && vemo::util::string2Bool(*text);
}

bool XMLConfigObject::hasTagnameOf(std::span<const std::string_view> tagNames) const {
    return std::ranges::find(tagNames, tagName_) != tagNames.end();
}

XMLConfigObject::Elements XMLConfigObject::getReferences() const {
    Elements alive;
    for (const auto& reference : references_) {
        if (auto element = reference.lock()) {
            alive.push_back(std::move(element));
        }
    }
    return alive;
}

void XMLConfigObject::addAttributeParameter(std::string_view name, Target target, bool* isSet) {
    PRINT_TRACE("XMLConfigObject::addAttributeParameter");
    declarations_.push_back({VEmOString(name), target, isSet});
}

void XMLConfigObject::addTextBody(VEmOString* target, bool* isSet) {
    textTarget_ = target;
    textIsSet_ = isSet;
}

void XMLConfigObject::setParameters(Parameters parameters) {
    parameters_ = std::move(parameters);
    PRINT_TRACE("XMLConfigObject::parseInternalParameterMap");
    for (const auto& [name, target, isSet] : declarations_) {
        parseParameter(name, target, isSet);
    }
}

void XMLConfigObject::parseParameter(std::string_view name, Target target, bool* isSet) const {
    PRINT_TRACE("XMLConfigObject::parseParameter");
    PRINT_DEBUG("Parsing parameter \"%s\"", name);
    const VEmOString* text = findParameter(name);
    const bool given = text && std::visit([&](auto* member) { return convert(*text, *member); }, target);
    if (isSet) {
        *isSet = given;
    }
}

void XMLConfigObject::setText(std::string_view text) {
    if (!textTarget_) {
        return;
    }
    *textTarget_ = text;
    if (textIsSet_) {
        *textIsSet_ = true;
    }
}

void XMLConfigObject::addChild(std::shared_ptr<const XMLConfigObject> child) {
    children_.push_back(std::move(child));
}

void XMLConfigObject::addReference(const std::shared_ptr<const XMLConfigObject>& element) {
    references_.push_back(element);
}

void XMLConfigObject::dump(std::ostream& os, int depth) const {
    const VEmOString tabs(static_cast<std::size_t>(std::max(depth, 0)), '\t');
    os << tabs << "XMLConfigObject::dump\n" << tabs << tagName_ << '\n' << tabs << "\tParameters:\n";
    for (const auto& [name, value] : parameters_) {
        os << tabs << "\tparam = " << name << ", value=" << value << '\n';
    }
    os << tabs << "\tReferences:\n";
    for (const auto& reference : getReferences()) {
        os << tabs << "\t\t" << reference->getTagname() << '\n';
    }
    for (const auto& child : children_) {
        child->dump(os, depth + 1);
    }
    os.flush();
}

void XMLConfigObject::dumpAttributeMap(std::ostream& os) const {
    PRINT_TRACE("XMLConfigObject::dumpAttributeMap");
    os << "Dump of attribute map for element with tagname: " << tagName_ << "\n\tDump of attribute registry:\n";
    for (const auto& [name, target, isSet] : declarations_) {
        const bool given = isSet && *isSet;
        os << "\tname:**" << name << "**\ttype:" << target.index() + 1
           << "\ttarget value ptr:" << std::visit([](const void* member) { return member; }, target)
           << "\ttarget is set ptr:" << isSet << "\tvalue is set: " << given;
        if (given) {
            std::visit([&](const auto* member) { os << "\tcurrent value:**" << *member << "**"; }, target);
        }
        os << '\n';
    }
    os.flush();
}
