#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "host/vemoutil/VemoTypedMap.h"
#include "print/data/DataId.h"
#include "print/util/BasicIterator.h"

/// One field value of a tax case: an id and typed properties (see FeldProperties.h). It never changes.
class AbstractDataItem : public BaseObject {
public:
    using Properties = std::shared_ptr<const vemo::common::VemoTypedMap>;
    /// Name and value both belong to the item's properties, which the iteration keeps alive.
    using PropertyInfo = std::pair<std::string_view, const vemo::common::AbstractMapEntry*>;

    /// Walks properties in ascending order of their names.
    class PropertyInfoIterator final : public BasicIterator<PropertyInfo> {
    public:
        explicit PropertyInfoIterator(Properties properties) : properties_(std::move(properties)) {}

        bool hasNext() override { return position_ < properties_->size(); }
        /// Throws IllegalStateException past the end.
        PropertyInfo getNext() override;

    private:
        Properties properties_;
        std::size_t position_ = 0;
    };

    const BaseIntrusivePtr<DataItemId>& getId() const { return id_; }
    /// Compares the ids.
    bool isEqualTo(const AbstractDataItem* other) const;

    virtual bool hasProperty(std::string_view name) const = 0;
    /// Empty for an item without a property map.
    virtual BaseIntrusivePtr<PropertyInfoIterator> getPropertyInfoIterator() const = 0;

    /// False, with `value` unchanged, when the property is absent or of another type.
    /// The two 32-bit integer types can be read as each other.
    template <class T>
    bool getProperty(std::string_view name, T& value) const {
        return properties_ && properties_->get(name, value);
    }

    /// The property without a copy; null when it is absent or no T.
    template <class T>
    const T* findProperty(std::string_view name) const {
        const auto* entry = findEntry(name);
        return entry ? entry->as<T>() : nullptr;
    }

    /// A number is given in decimal, a value without a text form as the empty text. False only when absent.
    bool getPropertyAsString(std::string_view name, VEmOString& text) const;

    std::ostream& dump(std::ostream& os) const override;

protected:
    AbstractDataItem(BaseIntrusivePtr<DataItemId> id, Properties properties)
        : properties_(std::move(properties)), id_(std::move(id)) {}

    const Properties& getProperties() const { return properties_; }
    const vemo::common::AbstractMapEntry* findEntry(std::string_view name) const {
        return properties_ ? properties_->find(name) : nullptr;
    }

private:
    Properties properties_;
    BaseIntrusivePtr<DataItemId> id_;
};
