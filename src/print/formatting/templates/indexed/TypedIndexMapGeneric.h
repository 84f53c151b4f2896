// The index maps, one for each type of index value.
#pragma once

#include "print/formatting/templates/indexed/TypedIndexMap.h"

template <class T>
class TypedIndexMapGeneric : public vemo::print::formatting::templates::indexed::TypedIndexMap {
public:
    using FormatTemplateAbstract = vemo::print::formatting::templates::indexed::FormatTemplateAbstract;
    using InstancePtr = vemo::print::formatting::templates::indexed::InstancePtr;
    using Key = vemo::print::formatting::templates::indexed::_index_key_value_t;
    using View = BaseIntrusivePtr<vemo::print::formatting::templates::indexed::FormatTemplateInstanceGroupAbstract>;
    using Feature = BaseIntrusivePtr<const FormatTemplateIndexFeature>;

    bool computeIndexKey(const AbstractDataItem& item, Key& key) const override;
    void addInstance(InstancePtr child, const AbstractDataItem& item) override;
    bool getInstance(const FormatTemplateAbstract* childTemplate, const AbstractDataItem& item,
                     InstancePtr& child) const override;
    View getInstances(const FormatTemplateAbstract* block, const Key& key) override;
    std::vector<Key> getKeys() const override;

    /// addInstance, getInstance and getInstances for a value that is known already.
    void addMapping(const T& value, InstancePtr child, const AbstractDataItem& item);
    bool getMapping(const T& value, const FormatTemplateAbstract* childTemplate, InstancePtr& child) const;
    View getInstanceMap(const FormatTemplateAbstract* block, const T& value);

protected:
    /// `slot` is where a key holds a T.
    TypedIndexMapGeneric(Feature feature, T Key::*slot, const char* getInstancesTrace)
        : TypedIndexMap(std::move(feature)), slot_(slot), getInstancesTrace_(getInstancesTrace) {}

private:
    using Bucket = vemo::print::formatting::templates::indexed::InstancesByTemplate;

    void warnOfMissingProperty(const AbstractDataItem& item) const;

    std::map<T, Bucket, std::less<>, vemo::print::util::PoolMapAllocator<T, Bucket>> buckets_;  // views point into it
    T Key::*slot_;
    const char* getInstancesTrace_;
};

class IntIndexMap final : public TypedIndexMapGeneric<std::int32_t> {
public:
    explicit IntIndexMap(Feature feature)
        : TypedIndexMapGeneric(std::move(feature), &Key::intValue, "IntIndexMap::getInstances") {}
};

class UnsignedIndexMap final : public TypedIndexMapGeneric<std::uint32_t> {
public:
    explicit UnsignedIndexMap(Feature feature)
        : TypedIndexMapGeneric(std::move(feature), &Key::unsignedValue, "UnsignedIndexMap::getInstances") {}
};

class StringIndexMap final : public TypedIndexMapGeneric<VEmOString> {
public:
    explicit StringIndexMap(Feature feature)
        : TypedIndexMapGeneric(std::move(feature), &Key::stringValue, "StringIndexMap::getInstances") {}
};
