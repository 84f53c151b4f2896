#include "print/businesslogic/gewst/attendant/GewStGenericIteratorAttendant.h"

namespace {

constexpr std::string_view FELD_RECHTSFORM = "4000501";

}  // namespace

void GewStGenericIteratorAttendant::formatiereWerte(FormatState* state, const DataField& field, VEmOString& wert,
                                                    VEmOString& kzWert) {
    if (field.getId() == FELD_RECHTSFORM) {
        kzWert = wert = mapRechtsform(field);
    } else {
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): passes over the religion keys of income tax
        BasicIteratorAttendant::formatiereWerte(state, field, wert, kzWert);
    }
}
