// The identities of data items and of sets of them. An id never changes.
#pragma once

#include <cstdint>
#include <utility>

#include "host/vemoutil/VEmOString.h"
#include "print/util/BaseObject.h"

class AbstractDataId : public BaseObject {
public:
    /// False for null and for an id of another class.
    virtual bool isEqual(const AbstractDataId* other) const = 0;
    virtual VEmOString toString() const = 0;

    /// The hash of toString().
    std::uint32_t hashCode() const;

    /// The text of an id for a message; it may be null.
    static VEmOString describe(const AbstractDataId* id) { return id ? id->toString() : "(null)"; }
};

class DataItemId : public AbstractDataId {};

class DataItemSetId : public AbstractDataId {};

template <class T>
class DataItemIdGeneric final : public DataItemId {
public:
    explicit DataItemIdGeneric(T value) : value_(std::move(value)) {}

    bool isEqual(const AbstractDataId* other) const override {
        const auto* generic = dynamic_cast<const DataItemIdGeneric*>(other);
        return generic && generic->value_ == value_;
    }

    VEmOString toString() const override { return value_; }

private:
    T value_;
};
