// The grid for explanatory texts that several kinds of tax share, and the element that prints it.
#pragma once

#include "print/businesslogic/shared/haru/ErlaeuterungsRaster.h"
#include "print/businesslogic/shared/haru/XMLHaruDruckKasten.h"

/// 177 by 24 mm.
class DruckErlaeuterungstexte final : public vemo::print::businesslogic::ErlaeuterungsRaster {
public:
    explicit DruckErlaeuterungstexte(const DruckPosInfo& posInfo);
};

class XMLHaruDruckErlaeuterungstexte final : public vemo::print::businesslogic::XMLHaruDruckKasten {
public:
    XMLHaruDruckErlaeuterungstexte()
        : XMLHaruDruckKasten("XMLHaruDruckErlaeuterungstexte::render", "XMLHaruDruckErlaeuterungstexte") {}

private:
    void addKasten(DruckContainer& container, const DruckPosInfo& posInfo) const override;
};

using AllocatorXMLHaruDruckErlaeuterungstexte = Allocator<XMLHaruDruckErlaeuterungstexte>;
