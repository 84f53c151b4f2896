// The grid for explanatory texts of the trade-tax apportionment, and the element that prints it.
#pragma once

#include "print/businesslogic/shared/haru/ErlaeuterungsRaster.h"
#include "print/businesslogic/shared/haru/XMLHaruDruckKasten.h"

/// 172 by 16 mm, beginning `x0` from the left edge of the row.
class DruckGewStZerErlaeuterungstexte final : public vemo::print::businesslogic::ErlaeuterungsRaster {
public:
    DruckGewStZerErlaeuterungstexte(const DruckPosInfo& posInfo, double x0);
};

/// Here "xpos" counts twice: it places the row, and the grid within the row.
class XMLHaruDruckGewStZerErlaeuterungstexte final : public vemo::print::businesslogic::XMLHaruDruckKasten {
public:
    XMLHaruDruckGewStZerErlaeuterungstexte()
        : XMLHaruDruckKasten("XMLHaruDruckGewStZerErlaeuterungstexte::render",
                             "XMLHaruDruckGewStZerErlaeuterungstexte") {}

private:
    void addKasten(DruckContainer& container, const DruckPosInfo& posInfo) const override;
};

using AllocatorXMLHaruDruckGewStZerErlaeuterungstexte = Allocator<XMLHaruDruckGewStZerErlaeuterungstexte>;
