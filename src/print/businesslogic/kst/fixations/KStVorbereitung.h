#pragma once

#include "print/businesslogic/Vorbereitung.h"

/// The preparation of corporation-tax returns: that of income tax, with the adviser from the corporation-tax fields.
class KStVorbereitung final : public vemo::print::businesslogic::Vorbereitung {
public:
    static BaseIntrusivePtr<KStVorbereitung> allocate(ObjectFactory* factory) {
        return factory->create<KStVorbereitung>("KStVorbereitung");
    }

    void evaluate(FormatState* state, const ExportNames& exportNames, const SimplyTypedMap* in,
                  SimplyTypedMap* out) override;
    void finalize(FormatState* state) override;
};

using AllocatorKStVorbereitung = Allocator<KStVorbereitung>;
