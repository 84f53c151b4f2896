#pragma once

#include "print/businesslogic/est/attendant/EStGenericIteratorAttendant.h"

/// The attendant of trade-tax returns: that of income tax, except that the key printed as a text is the legal form.
class GewStGenericIteratorAttendant final : public EStGenericIteratorAttendant {
public:
    static BaseIntrusivePtr<GewStGenericIteratorAttendant> allocate(ObjectFactory* factory) {
        return factory->create<GewStGenericIteratorAttendant>("GewStGenericIteratorAttendant");
    }

protected:
    void formatiereWerte(FormatState* state, const DataField& field, VEmOString& wert, VEmOString& kzWert) override;
};

using AllocatorGewStGenericIteratorAttendant = Allocator<GewStGenericIteratorAttendant>;
