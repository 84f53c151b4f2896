#pragma once

#include "print/businesslogic/Vorbereitung.h"

/// The preparation of trade-tax returns: that of income tax, with the adviser and the place and date of the signature
/// from the trade-tax fields, and a second line under the signature.
class GewStVorbereitung final : public vemo::print::businesslogic::Vorbereitung {
public:
    static BaseIntrusivePtr<GewStVorbereitung> allocate(ObjectFactory* factory) {
        return factory->create<GewStVorbereitung>("GewStVorbereitung");
    }

    void evaluate(FormatState* state, const ExportNames& exportNames, const SimplyTypedMap* in,
                  SimplyTypedMap* out) override;
    void finalize(FormatState* state) override;
};

using AllocatorGewStVorbereitung = Allocator<GewStVorbereitung>;
