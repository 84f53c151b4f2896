#pragma once

#include <utility>

#include "host/ruduzaziz/SteuerFallId.h"
#include "print/util/BaseObject.h"

/// A handle that names a tax case but holds no items. The default input iterator takes an AbstractDataItemSet only.
class DataSet : public BaseObject {
public:
    explicit DataSet(SteuerFallId id) : id_(std::move(id)) {}
    ~DataSet() override = 0;

    const SteuerFallId& getId() const { return id_; }

private:
    SteuerFallId id_;
};

inline DataSet::~DataSet() = default;
