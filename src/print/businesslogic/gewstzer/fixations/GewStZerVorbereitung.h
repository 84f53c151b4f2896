#pragma once

#include "print/businesslogic/Vorbereitung.h"

/// The preparation of trade-tax apportionments: that of trade tax, with the place and date of the signature and the
/// adviser from the apportionment's fields.
class GewStZerVorbereitung final : public vemo::print::businesslogic::Vorbereitung {
public:
    static BaseIntrusivePtr<GewStZerVorbereitung> allocate(ObjectFactory* factory) {
        return factory->create<GewStZerVorbereitung>("GewStZerVorbereitung");
    }

    void evaluate(FormatState* state, const ExportNames& exportNames, const SimplyTypedMap* in,
                  SimplyTypedMap* out) override;
    void finalize(FormatState* state) override;
};

using AllocatorGewStZerVorbereitung = Allocator<GewStZerVorbereitung>;
