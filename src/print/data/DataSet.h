#pragma once

#include <utility>

#include "host/ruduzaziz/SteuerFallId.h"
#include "print/util/BaseObject.h"

/// The handle of a tax case that preceded AbstractDataItemSet. It remains in the interface of the input iterators.
class DataSet : public BaseObject {
public:
    explicit DataSet(SteuerFallId id) : id_(std::move(id)) {}
    ~DataSet() override = 0;

    const SteuerFallId& getId() const { return id_; }

private:
    SteuerFallId id_;
};

inline DataSet::~DataSet() = default;
