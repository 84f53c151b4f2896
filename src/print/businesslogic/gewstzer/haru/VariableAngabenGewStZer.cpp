#include "print/businesslogic/gewstzer/haru/VariableAngabenGewStZer.h"

VariableAngabenGewStZer::VariableAngabenGewStZer(const DruckPosInfo& posInfo, std::int32_t breiteSBKz,
                                                 std::int32_t breiteWert1, std::int32_t breiteWert2,
                                                 std::int32_t breiteUSB, std::int32_t hoehe, std::int32_t zeilen,
                                                 std::int32_t spalten)
    : AngabenRaster(posInfo,
                    {
                        {.kopf = "SB", .breite = breiteSBKz, .vorgabe = "26"},
                        {.kopf = "Kz", .breite = breiteSBKz},
                        {.kopf = "WERT", .breite = breiteWert1},
                        {.kopf = "SB", .breite = breiteSBKz, .vorgabe = "27", .freieZeilen = 2},
                        {.kopf = "USB", .breite = breiteUSB},
                        {.kopf = "Kz", .breite = breiteSBKz},
                        {.kopf = "Wert", .breite = breiteWert2},
                    },
                    hoehe, zeilen, spalten) {}

void XMLHaruDruckVariableAngabenGewStZer::addKasten(DruckContainer& container, const DruckPosInfo& posInfo) const {
    container.emplace<VariableAngabenGewStZer>(posInfo, breiteSBKz_.get(), breiteWert1_.get(), breiteWert2_.get(),
                                               breiteUSB_.get(), getHoehe(), zeilen_.get(), spalten_.get());
}
