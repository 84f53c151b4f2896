// The grid for explanatory texts of trade tax, and the element that prints it.
#pragma once

#include "print/businesslogic/shared/haru/ErlaeuterungsRaster.h"
#include "print/businesslogic/shared/haru/XMLHaruDruckKasten.h"

/// 172 by 24 mm. Its third row has a heading of its own, with a note below it.
class DruckGewStErlaeuterungstexte final : public vemo::print::businesslogic::ErlaeuterungsRaster {
public:
    DruckGewStErlaeuterungstexte(const DruckPosInfo& posInfo, std::string_view ueberschriftErlaeuterungstexte,
                                 std::string_view ueberschriftAngaben, std::string_view ergaenzungAngaben);
};

/// Needs all three texts.
class XMLHaruDruckGewStErlaeuterungstexte final : public vemo::print::businesslogic::XMLHaruDruckKasten {
public:
    XMLHaruDruckGewStErlaeuterungstexte()
        : XMLHaruDruckKasten("XMLHaruDruckGewStErlaeuterungstexte::render", "XMLHaruDruckGewStErlaeuterungstexte") {}

private:
    std::optional<DruckPosZwangsbedingung> prepare(OutputChannelPDF& channel, const DruckContainer& container,
                                                   const OutputNode& node) const override;
    void addKasten(DruckContainer& container, const DruckPosInfo& posInfo) const override;

    StringAttribute ueberschriftErlaeuterungstexte_{*this, "ueberschriftErlaeuterungstexte"};
    StringAttribute ueberschriftAngaben_{*this, "ueberschriftAngaben"};
    StringAttribute ergaenzungAngaben_{*this, "ergaenzungAngaben"};
};

using AllocatorXMLHaruDruckGewStErlaeuterungstexte = Allocator<XMLHaruDruckGewStErlaeuterungstexte>;
