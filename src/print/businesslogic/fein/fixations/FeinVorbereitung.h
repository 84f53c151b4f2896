#pragma once

#include "print/businesslogic/Vorbereitung.h"

/// The preparation of Fein returns: that of income tax, with the adviser from the Fein fields and a second line under
/// the signature.
class FeinVorbereitung final : public vemo::print::businesslogic::Vorbereitung {
public:
    static BaseIntrusivePtr<FeinVorbereitung> allocate(ObjectFactory* factory) {
        return factory->create<FeinVorbereitung>("FeinVorbereitung");
    }

    void evaluate(FormatState* state, const ExportNames& exportNames, const SimplyTypedMap* in,
                  SimplyTypedMap* out) override;
    void finalize(FormatState* state) override;
};

using AllocatorFeinVorbereitung = Allocator<FeinVorbereitung>;
