#pragma once

#include "print/businesslogic/Vorbereitung.h"

namespace vemo::print::businesslogic::anlage34a::fixations {

/// The preparation of Anlage 34a: the income-tax variables without names, adviser and signature block.
class Anlage34aVorbereitung final : public Vorbereitung {
public:
    static BaseIntrusivePtr<Anlage34aVorbereitung> allocate(ObjectFactory* factory) {
        return factory->create<Anlage34aVorbereitung>("Anlage34aVorbereitung");
    }

    void evaluate(FormatState* state, const ExportNames& exportNames, const SimplyTypedMap* in,
                  SimplyTypedMap* out) override;
    void finalize(FormatState* /*state*/) override {}
};

using AllocatorAnlage34aVorbereitung = Allocator<Anlage34aVorbereitung>;

}  // namespace vemo::print::businesslogic::anlage34a::fixations
