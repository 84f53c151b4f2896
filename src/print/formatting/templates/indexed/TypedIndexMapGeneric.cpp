#include "print/formatting/templates/indexed/TypedIndexMapGeneric.h"

#include "print/data/AbstractDataItem.h"
#include "print/formatting/templates/indexed/FormatTemplateInstanceGroupIndexedMap.h"
#include "print/util/Log.h"
#include "print/util/VemoHashmap.h"

template <class T>
bool TypedIndexMapGeneric<T>::computeIndexKey(const AbstractDataItem& item, Key& key) const {
    T value{};
    if (!item.getProperty(getIndexFeature().getName(), value)) {
        warnOfMissingProperty(item);
        return false;
    }
    key = Key(std::move(value));
    return true;
}

template <class T>
void TypedIndexMapGeneric<T>::addInstance(InstancePtr child, const AbstractDataItem& item) {
    Key key;
    if (!computeIndexKey(item, key)) {
        warnOfMissingProperty(item);
        return;
    }
    addMapping(key.*slot_, std::move(child), item);
}

template <class T>
bool TypedIndexMapGeneric<T>::getInstance(const FormatTemplateAbstract* childTemplate, const AbstractDataItem& item,
                                          InstancePtr& child) const {
    Key key;
    return computeIndexKey(item, key) && getMapping(key.*slot_, childTemplate, child);
}

template <class T>
auto TypedIndexMapGeneric<T>::getInstances(const FormatTemplateAbstract* block, const Key& key) -> View {
    PRINT_TRACE(getInstancesTrace_);
    return key.type == getIndexFeature().getType() ? getInstanceMap(block, key.*slot_) : nullptr;
}

template <class T>
auto TypedIndexMapGeneric<T>::getKeys() const -> std::vector<Key> {
    std::vector<Key> keys;
    keys.reserve(buckets_.size());
    for (const auto& [value, bucket] : buckets_) {
        if (!bucket.empty()) {
            keys.emplace_back(value);
        }
    }
    return keys;
}

template <class T>
void TypedIndexMapGeneric<T>::addMapping(const T& value, InstancePtr child, const AbstractDataItem& item) {
    Bucket& bucket = buckets_[value];
    InstancePtr& place = bucket[child->getTemplate()];
    if (place) {
        PRINT_WARN("Ein Element mit ID=\"%s\" existiert bereits im Index - vorhandenes Element wird ueberschrieben!",
                   item.getId()->toString());
    }
    place = std::move(child);
}

template <class T>
bool TypedIndexMapGeneric<T>::getMapping(const T& value, const FormatTemplateAbstract* childTemplate,
                                         InstancePtr& child) const {
    const auto bucket = buckets_.find(value);
    return bucket != buckets_.end() && vemo::common::lookup(bucket->second, childTemplate, child);
}

template <class T>
auto TypedIndexMapGeneric<T>::getInstanceMap(const FormatTemplateAbstract* block, const T& value) -> View {
    return makeIntrusive<FormatTemplateInstanceGroupIndexedMap>(block, buckets_[value], Key(value), this);
}

template <class T>
void TypedIndexMapGeneric<T>::warnOfMissingProperty(const AbstractDataItem& item) const {
    PRINT_WARN("Gegebenes Feld mit id=\"%s\" enthaelt nicht die Eigenschaft \"%s\" - wird ignoriert! ",
               item.getId()->toString(), getIndexFeature().getName());
}

template class TypedIndexMapGeneric<std::int32_t>;
template class TypedIndexMapGeneric<std::uint32_t>;
template class TypedIndexMapGeneric<VEmOString>;
