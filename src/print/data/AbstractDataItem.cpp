/*
 * Gives data items their comparison, the conversion of properties to text and a readable dump.
 * dump walks the properties with the iterator and fetches each text by name through
 * getPropertyAsString.
 */
#include "print/data/AbstractDataItem.h"

#include <ostream>

#include "host/vemoutil/StringUtil.h"
#include "print/data/FeldProperties.h"
#include "print/util/Log.h"

// Call only while hasNext is true. The result holds a bare pointer to the entry, valid no longer
// than the entry itself.
AbstractDataItem::PropertyInfo AbstractDataItem::PropertyInfoIterator::getNext() {
    BasicIterator_requireNext(hasNext());
    const auto& [name, entry] = *(properties_->begin() + static_cast<std::ptrdiff_t>(position_++));
    return {name, entry.get()};
}

// Two distinct items are equal only by their ids; an item without an id equals just itself, and
// null equals none.
bool AbstractDataItem::isEqualTo(const AbstractDataItem* other) const {
    return other == this || (other && id_ && id_->isEqual(other->id_.get()));
}

// The result tells whether the property exists, not whether it could be converted. If it is
// absent, `text` keeps its old content; if it has no text form, `text` is emptied and the result
// is still true.
bool AbstractDataItem::getPropertyAsString(std::string_view name, VEmOString& text) const {
    const auto* entry = findEntry(name);
    if (!entry) {
        return false;
    }
    if (const auto* value = entry->as<VEmOString>()) {
        text = *value;
    } else if (const auto* number = entry->as<std::int32_t>()) {
        text = vemo::util::int2String(*number);
    } else if (const auto* unsignedNumber = entry->as<std::uint32_t>()) {
        text = vemo::util::long2String(*unsignedNumber);
    } else {
        // A field format is expected to have no text form, so it gives an empty text without a
        // warning.
        if (!entry->as<FeldProperties::FeldFormatPtr>()) {
            PRINT_WARN("Property kann nicht in String umgewandelt werden: %s", name);
        }
        text.clear();
    }
    return true;
}

std::ostream& AbstractDataItem::dump(std::ostream& os) const {
    dumpHeader(os, "AbstractDataItem");
    const auto properties = getPropertyInfoIterator();
    if (!properties) {
        return os << "Fehler: auf die Properties kann nicht zugegriffen werden\n";
    }
    while (properties->hasNext()) {
        const auto [name, entry] = properties->getNext();
        VEmOString text;
        getPropertyAsString(name, text);
        os << '\t' << name << '{' << entry->typeInfo().name() << "}:\t" << text << '\n';
    }
    return os;
}
