#pragma once

#include "print/businesslogic/Vorbereitung.h"

/// The preparation of VAT returns: that of income tax, with the signature date and the adviser from the VAT fields.
class UStVorbereitung final : public vemo::print::businesslogic::Vorbereitung {
public:
    static BaseIntrusivePtr<UStVorbereitung> allocate(ObjectFactory* factory) {
        return factory->create<UStVorbereitung>("UStVorbereitung");
    }

    void evaluate(FormatState* state, const ExportNames& exportNames, const SimplyTypedMap* in,
                  SimplyTypedMap* out) override;
    void finalize(FormatState* state) override;
};

using AllocatorUStVorbereitung = Allocator<UStVorbereitung>;
