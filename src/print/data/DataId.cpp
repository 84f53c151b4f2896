#include "print/data/DataId.h"

#include "print/util/VemoHashmap.h"

std::uint32_t AbstractDataId::hashCode() const {
    return static_cast<std::uint32_t>(vemo::common::hash<VEmOString>()(toString()));
}
