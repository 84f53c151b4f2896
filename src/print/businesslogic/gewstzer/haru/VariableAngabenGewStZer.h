// The grid for variable entries of the trade-tax apportionment, and the element that prints it.
#pragma once

#include "print/businesslogic/shared/haru/AngabenRaster.h"
#include "print/businesslogic/shared/haru/XMLHaruDruckKasten.h"

/// `spalten` groups of two entries: one of the subject area 26, and one of the subject area 27 with its sub-area.
class VariableAngabenGewStZer final : public vemo::print::businesslogic::AngabenRaster {
public:
    VariableAngabenGewStZer(const DruckPosInfo& posInfo, std::int32_t breiteSBKz, std::int32_t breiteWert1,
                            std::int32_t breiteWert2, std::int32_t breiteUSB, std::int32_t hoehe, std::int32_t zeilen,
                            std::int32_t spalten);
};

/// "hoehe" is the height of one row. A number that is not given is 0.
class XMLHaruDruckVariableAngabenGewStZer final : public vemo::print::businesslogic::XMLHaruDruckKasten {
public:
    XMLHaruDruckVariableAngabenGewStZer() : XMLHaruDruckKasten("XMLHaruDruckVariableAngabenGewStZer::render") {}

private:
    void addKasten(DruckContainer& container, const DruckPosInfo& posInfo) const override;

    IntAttribute zeilen_{*this, "zeilen"};
    IntAttribute spalten_{*this, "spalten"};
    IntAttribute breiteSBKz_{*this, "breiteSBKz"};
    IntAttribute breiteWert1_{*this, "breiteWert1"};
    IntAttribute breiteWert2_{*this, "breiteWert2"};
    IntAttribute breiteUSB_{*this, "breiteUSB"};
};

using AllocatorXMLHaruDruckVariableAngabenGewStZer = Allocator<XMLHaruDruckVariableAngabenGewStZer>;
