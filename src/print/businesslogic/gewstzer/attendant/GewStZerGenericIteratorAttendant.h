#pragma once

#include "print/businesslogic/est/attendant/EStGenericIteratorAttendant.h"

/// The attendant of trade-tax apportionments: that of income tax, except that no key is printed as a text.
class GewStZerGenericIteratorAttendant final : public EStGenericIteratorAttendant {
public:
    static BaseIntrusivePtr<GewStZerGenericIteratorAttendant> allocate(ObjectFactory* factory) {
        return factory->create<GewStZerGenericIteratorAttendant>("GewStZerGenericIteratorAttendant");
    }

protected:
    void formatiereWerte(FormatState* state, const DataField& field, VEmOString& wert, VEmOString& kzWert) override {
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): passes over the religion keys of income tax
        BasicIteratorAttendant::formatiereWerte(state, field, wert, kzWert);
    }
};

using AllocatorGewStZerGenericIteratorAttendant = Allocator<GewStZerGenericIteratorAttendant>;
