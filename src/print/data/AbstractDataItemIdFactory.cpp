#include "print/data/AbstractDataItemIdFactory.h"

#include <algorithm>
#include <optional>

#include "host/vemoutil/StringUtil.h"
#include "host/vemoutil/VemoTypedMap.h"
#include "print/util/Log.h"

namespace {

using vemo::common::VemoTypedMap;

template <class Number>
bool readNumber(const VemoTypedMap& properties, std::string_view name, VEmOString& text) {
    Number number = 0;
    const bool found = properties.get(name, number);
    text = vemo::util::long2String(number);
    return found;
}

bool readAsText(const VemoTypedMap& properties, std::string_view name, vemo_print_basic_type_id_t type,
                VEmOString& text) {
    switch (type) {
        case BASIC_TYPE_INTEGER:
            return readNumber<std::int32_t>(properties, name, text);
        case BASIC_TYPE_UNSIGNED:
            return readNumber<std::uint32_t>(properties, name, text);
        default:
            return properties.get(name, text);
    }
}

std::optional<VEmOString> getNumericFeature(const AbstractDataItemIdFactory& factory, const DataItemId& id,
                                            std::string_view name) {
    PRINT_TRACE("AbstractDataItemIdFactory::getIdFeature");
    VEmOString text;
    if (factory.getIdFeature(id, name, text) && vemo::util::isNumeric(text)) {
        return text;
    }
    return std::nullopt;
}

}  // namespace

void AbstractDataItemIdFactory::addDataItemIdFeature(std::string_view name, vemo_print_basic_type_id_t type) {
    features_.push_back({VEmOString(name), type});
}

bool AbstractDataItemIdFactory::createDataItemId(const VemoTypedMap& properties,
                                                 BaseIntrusivePtr<DataItemId>& id) const {
    PRINT_TRACE("AbstractDataItemIdFactory::createDataItemId");
    VEmOString text;
    std::string_view separator;
    bool complete = true;
    for (const auto& [name, type] : features_) {
        if (!isFeatureType(type)) {
            PRINT_FATAL("Properties vom Typ %d koennen nicht als ID-Bestandteil verwendet werden. werden ignoriert",
                        type);
        } else if (VEmOString value; readAsText(properties, name, type, value)) {
            text.append(separator).append(value);
            separator = separator_;
        } else {
            PRINT_FATAL("Feature >%s< nicht gefunden. ID-Erstellung fehlgeschlagen.", name);
            complete = false;
        }
    }
    id = makeIntrusive<DataItemIdGeneric<VEmOString>>(std::move(text));
    return complete;
}

bool AbstractDataItemIdFactory::getIdFeature(const DataItemId& id, std::string_view name, VEmOString& value) const {
    PRINT_TRACE("AbstractDataItemIdFactory::getIdFeature");
    const auto feature = std::ranges::find(features_, name, &Feature::name);
    if (feature == features_.end()) {
        return false;
    }
    std::vector<VEmOString> values;
    PrintUtil_splitStringX(id.toString(), separator_, values);
    const auto position = static_cast<std::size_t>(feature - features_.begin());
    if (position >= values.size()) {
        return false;
    }
    value = std::move(values[position]);
    return true;
}

bool AbstractDataItemIdFactory::getIdFeature(const DataItemId& id, std::string_view name, std::int32_t& value) const {
    const auto text = getNumericFeature(*this, id, name);
    if (text) {
        value = vemo::util::string2Int(*text);
    }
    return text.has_value();
}

bool AbstractDataItemIdFactory::getIdFeature(const DataItemId& id, std::string_view name, std::uint32_t& value) const {
    const auto text = getNumericFeature(*this, id, name);
    if (text) {
        value = static_cast<std::uint32_t>(vemo::util::string2Long(*text));
    }
    return text.has_value();
}
