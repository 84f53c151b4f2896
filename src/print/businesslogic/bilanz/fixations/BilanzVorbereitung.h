#pragma once

#include "print/businesslogic/Vorbereitung.h"

namespace vemo::print::businesslogic::bilanz::fixations {

/// The preparation of balance sheets: a part of the income-tax variables, the period in words and the data supplier as
/// sender 1. Unlike the other preparations, it throws PrintException when the run has no declaration to read.
class BilanzVorbereitung final : public Vorbereitung {
public:
    static BaseIntrusivePtr<BilanzVorbereitung> allocate(ObjectFactory* factory) {
        return factory->create<BilanzVorbereitung>("BilanzVorbereitung");
    }

    void evaluate(FormatState* state, const ExportNames& exportNames, const SimplyTypedMap* in,
                  SimplyTypedMap* out) override;
    void finalize(FormatState* /*state*/) override {}
};

using AllocatorBilanzVorbereitung = Allocator<BilanzVorbereitung>;

}  // namespace vemo::print::businesslogic::bilanz::fixations
