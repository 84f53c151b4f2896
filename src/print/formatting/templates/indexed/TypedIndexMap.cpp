#include "print/formatting/templates/indexed/TypedIndexMap.h"

#include "print/data/AbstractDataItem.h"
#include "print/util/PrintException.h"
#include "print/util/VemoHashmap.h"

namespace vemo::print::formatting::templates::indexed {
namespace {

/// The view of one index value. It bears the id and the template of the block.
class FormatTemplateInstanceGroupIndexedMap final : public FormatTemplateInstanceIndexMapAbstract {
public:
    FormatTemplateInstanceGroupIndexedMap(const FormatTemplateAbstract* block, const InstancesByTemplate& bucket,
                                          _index_key_value_t key, TypedIndexMap* owner)
        : FormatTemplateInstanceIndexMapAbstract(block->getId(), block),
          owner_(owner),
          bucket_(bucket),
          key_(std::move(key)) {}

    /// The item's index value decides where the child goes, not that of the view.
    void addInstance(InstancePtr child, const AbstractDataItem& item) override {
        PRINT_TRACE("FormatTemplateInstanceGroupIndexedMap::addInstance");
        owner_->addInstance(std::move(child), item);
    }

    bool getInstance(const FormatTemplateAbstract* childTemplate, InstancePtr& child) const override {
        return common::lookup(bucket_, childTemplate, child);
    }

    const FormatTemplateIndexFeature& getIndexFeature() const override {
        PRINT_TRACE("FormatTemplateInstanceGroupIndexedMap::getIndexFeature");
        return owner_->getIndexFeature();
    }

    const _index_key_value_t& getIndexKey() const override { return key_; }

private:
    BaseIntrusivePtr<TypedIndexMap> owner_;
    const InstancesByTemplate& bucket_;
    _index_key_value_t key_;
};

/// `slot` is where a key holds a T.
template <class T, T _index_key_value_t::*slot>
class TypedIndexMapGeneric final : public TypedIndexMap {
public:
    TypedIndexMapGeneric(BaseIntrusivePtr<const FormatTemplateIndexFeature> feature, const char* getInstancesTrace)
        : TypedIndexMap(std::move(feature)), getInstancesTrace_(getInstancesTrace) {}

    bool computeIndexKey(const AbstractDataItem& item, _index_key_value_t& key) const override {
        T value{};
        if (!item.getProperty(getIndexFeature().getName(), value)) {
            PRINT_WARN("Gegebenes Feld mit id=\"%s\" enthaelt nicht die Eigenschaft \"%s\" - wird ignoriert! ",
                       item.getId()->toString(), getIndexFeature().getName());
            return false;
        }
        key = _index_key_value_t(std::move(value));
        return true;
    }

    void addInstance(InstancePtr child, const AbstractDataItem& item) override {
        _index_key_value_t key;
        if (!computeIndexKey(item, key)) {
            return;
        }
        InstancePtr& place = buckets_[key.*slot][child->getTemplate()];
        if (place) {
            PRINT_WARN(
                "Ein Element mit ID=\"%s\" existiert bereits im Index - vorhandenes Element wird ueberschrieben!",
                item.getId()->toString());
        }
        place = std::move(child);
    }

    BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> getInstances(const FormatTemplateAbstract* block,
                                                                       const _index_key_value_t& key) override {
        PRINT_TRACE(getInstancesTrace_);
        if (key.type != getIndexFeature().getType()) {
            return nullptr;
        }
        return makeIntrusive<FormatTemplateInstanceGroupIndexedMap>(block, buckets_[key.*slot], key, this);
    }

    std::vector<_index_key_value_t> getKeys() const override {
        std::vector<_index_key_value_t> keys;
        keys.reserve(buckets_.size());
        for (const auto& [value, bucket] : buckets_) {
            if (!bucket.empty()) {
                keys.emplace_back(value);
            }
        }
        return keys;
    }

private:
    std::map<T, InstancesByTemplate> buckets_;  // views point into it
    const char* getInstancesTrace_;
};

using IntIndexMap = TypedIndexMapGeneric<std::int32_t, &_index_key_value_t::intValue>;
using UnsignedIndexMap = TypedIndexMapGeneric<std::uint32_t, &_index_key_value_t::unsignedValue>;
using StringIndexMap = TypedIndexMapGeneric<VEmOString, &_index_key_value_t::stringValue>;

}  // namespace

BaseIntrusivePtr<TypedIndexMap> TypedIndexMap::create(BaseIntrusivePtr<const FormatTemplateIndexFeature> feature) {
    switch (feature->getType()) {
        case BASIC_TYPE_STRING:
            return makeIntrusive<StringIndexMap>(std::move(feature), "StringIndexMap::getInstances");
        case BASIC_TYPE_INTEGER:
            return makeIntrusive<IntIndexMap>(std::move(feature), "IntIndexMap::getInstances");
        case BASIC_TYPE_UNSIGNED:
            return makeIntrusive<UnsignedIndexMap>(std::move(feature), "UnsignedIndexMap::getInstances");
        default:
            PRINT_THROW(IllegalArgumentException, "Der Property-Typ %d wird nicht unterstuetzt", feature->getType());
    }
}

}  // namespace vemo::print::formatting::templates::indexed
