#pragma once

#include "print/businesslogic/BasicIteratorAttendant.h"

/// The attendant of income-tax returns, and the base of those of trade tax.
class EStGenericIteratorAttendant : public BasicIteratorAttendant {
public:
    static BaseIntrusivePtr<EStGenericIteratorAttendant> allocate(ObjectFactory* factory) {
        return factory->create<EStGenericIteratorAttendant>("EStGenericIteratorAttendant");
    }

    /// The field of a travel-expense case also gets a text with the number of that case.
    void beginField(FormatState* state, FormatTemplateInstanceField* instance, DataField* field) override;
    /// Remembers the field's Sachbereich for the conditions that ask whether it has changed.
    void endField(FormatState* state, FormatTemplateInstanceField* instance, DataField* field) override;
    /// A form that a return can hold several times gets its "mehrfachvordruck." text, which tells the copies apart.
    void beginPrintout(FormatState* state, FormatTemplateInstanceGroupAbstract* group, std::uint32_t number) override;

protected:
    /// A religion key prints as its denomination.
    void formatiereWerte(FormatState* state, const DataField& field, VEmOString& wert, VEmOString& kzWert) override;

private:
    static void reisekostenSubstitution(const FormatState* state);
};

using AllocatorEStGenericIteratorAttendant = Allocator<EStGenericIteratorAttendant>;
