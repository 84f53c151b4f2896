#pragma once

#include "print/businesslogic/BasicIteratorAttendant.h"

/// The attendant of VAT returns. It counts the fields with a Kennzahl, so that a condition can tell the first one.
class UStGenericIteratorAttendant final : public BasicIteratorAttendant {
public:
    static BaseIntrusivePtr<UStGenericIteratorAttendant> allocate(ObjectFactory* factory) {
        return factory->create<UStGenericIteratorAttendant>("UStGenericIteratorAttendant");
    }

    void beginField(FormatState* state, FormatTemplateInstanceField* instance, DataField* field) override;
};

using AllocatorUStGenericIteratorAttendant = Allocator<UStGenericIteratorAttendant>;
