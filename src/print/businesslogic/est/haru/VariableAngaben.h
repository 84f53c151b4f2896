// The grid for variable entries of income tax, and the element that prints it.
#pragma once

#include "print/businesslogic/shared/haru/AngabenRaster.h"
#include "print/businesslogic/shared/haru/XMLHaruDruckKasten.h"

/// `spalten` groups of subject area, code number and value.
class VariableAngaben final : public vemo::print::businesslogic::AngabenRaster {
public:
    VariableAngaben(const DruckPosInfo& posInfo, std::int32_t breiteSBKz, std::int32_t breiteWert, std::int32_t hoehe,
                    std::int32_t zeilen, std::int32_t spalten);
};

/// "hoehe" is the height of one row. A number that is not given is 0.
class XMLHaruDruckVariableAngaben final : public vemo::print::businesslogic::XMLHaruDruckKasten {
public:
    XMLHaruDruckVariableAngaben() : XMLHaruDruckKasten("XMLHaruDruckVariableAngaben::render") {}

private:
    void addKasten(DruckContainer& container, const DruckPosInfo& posInfo) const override;

    IntAttribute zeilen_{*this, "zeilen"};
    IntAttribute spalten_{*this, "spalten"};
    IntAttribute breiteSBKz_{*this, "breiteSBKz"};
    IntAttribute breiteWert_{*this, "breiteWert"};
};

using AllocatorXMLHaruDruckVariableAngaben = Allocator<XMLHaruDruckVariableAngaben>;
