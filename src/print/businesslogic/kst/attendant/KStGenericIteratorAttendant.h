#pragma once

#include "print/formatting/attendant/IteratorAttendant.h"
#include "print/util/ObjectFactory.h"

namespace vemo::print::businesslogic::kst::attendant {

/// Publishes what corporation-tax returns need in addition. The values of the fields are left to another attendant.
class KStGenericIteratorAttendant final : public IteratorAttendant {
public:
    static constexpr std::string_view ANREICHERUNG_HAT_HILFSSPALTE = "mehrfachangabe.hat.hilfsspalte";
    static constexpr std::string_view ANREICHERUNG_WERT_JA = "ja";
    static constexpr std::string_view ANREICHERUNG_WERT_NEIN = "nein";

    static BaseIntrusivePtr<KStGenericIteratorAttendant> allocate(ObjectFactory* factory) {
        return factory->create<KStGenericIteratorAttendant>("KStGenericIteratorAttendant");
    }

    /// "feld.sb.punkt.kz" is Sachbereich and Kennzahl, such as "12.34", for a field that has both.
    void beginField(FormatState* state, FormatTemplateInstanceField* instance, DataField* field) override;
    /// An entry has an auxiliary column if something other than a check box is at position 1. Without one the variable
    /// is left unset.
    void beginMehrfachangabe(FormatState* state, FormatTemplateInstanceGroupAbstract* instance) override;
};

using AllocatorKStGenericIteratorAttendant = Allocator<KStGenericIteratorAttendant>;

}  // namespace vemo::print::businesslogic::kst::attendant
