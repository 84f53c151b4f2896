#pragma once

#include "print/businesslogic/Vorbereitung.h"

namespace vemo::print::businesslogic::euer::fixations {

/// The preparation of the profit statement by receipts and expenses: that of income tax, and the data supplier as
/// sender 1.
class EUERVorbereitung final : public Vorbereitung {
public:
    static BaseIntrusivePtr<EUERVorbereitung> allocate(ObjectFactory* factory) {
        return factory->create<EUERVorbereitung>("EUERVorbereitung");
    }

    void evaluate(FormatState* state, const ExportNames& exportNames, const SimplyTypedMap* in,
                  SimplyTypedMap* out) override;
    void finalize(FormatState* state) override;
};

using AllocatorEUERVorbereitung = Allocator<EUERVorbereitung>;

}  // namespace vemo::print::businesslogic::euer::fixations
