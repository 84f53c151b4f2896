/*
 * Passes the sizes on to the shared grid, which gets three columns for each group.
 */
#include "print/businesslogic/est/haru/VariableAngaben.h"

// breiteSBKz is used twice: with breiteSBKz 10 and breiteWert 30 the columns are 10, 10 and 30
// wide.
VariableAngaben::VariableAngaben(const DruckPosInfo& posInfo, std::int32_t breiteSBKz, std::int32_t breiteWert,
                                 std::int32_t hoehe, std::int32_t zeilen, std::int32_t spalten)
    : AngabenRaster(posInfo, {{"SB", breiteSBKz}, {"Kz", breiteSBKz}, {"WERT", breiteWert}}, hoehe, zeilen, spalten) {}

void XMLHaruDruckVariableAngaben::addKasten(DruckContainer& container, const DruckPosInfo& posInfo) const {
    container.emplace<VariableAngaben>(posInfo, breiteSBKz_.get(), breiteWert_.get(), getHoehe(), zeilen_.get(),
                                       spalten_.get());
}
