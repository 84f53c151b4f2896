// The processing note of VAT printouts, and the element that prints it.
#pragma once

#include "print/businesslogic/shared/haru/Kasten.h"
#include "print/businesslogic/shared/haru/XMLHaruDruckKasten.h"

/// 40 mm high: a title and two lines of text in the upper half, and at the lower right a box for the data-entry mark.
class UStBearbeitungshinweis final : public vemo::print::businesslogic::Kasten {
public:
    /// How the box is drawn: its width, the offsets that its primitives add, its two font sizes and the thickness of
    /// its lines.
    struct Masse {
        int breite = 176;
        int xOffset = 1;
        int yOffset = 1;
        int fontsmall = Kasten::fontsmall;
        int fontbig = Kasten::fontbig;
        float dicke = DICK;
    };

    UStBearbeitungshinweis(const DruckPosInfo& posInfo, std::string_view titel, std::string_view textzeile1,
                           std::string_view textzeile2, std::string_view vermerk, std::int32_t breitevermerk,
                           std::int32_t breite, std::int32_t xOffsetOfBox, std::int32_t yOffsetOfBox,
                           std::int32_t fontsmallOfBox, std::int32_t fontbigOfBox, float dicke);
    UStBearbeitungshinweis(const DruckPosInfo& posInfo, std::string_view titel, std::string_view textzeile1,
                           std::string_view textzeile2, std::string_view vermerk, std::int32_t breitevermerk,
                           const Masse& masse);

    const Masse& getMasse() const { return masse_; }

private:
    Masse masse_;
};

/// Needs "titel" and "breitevermerk". Without "xpos" the box stands at 0.
class XMLHaruDruckUStBearbeitungshinweis final : public vemo::print::businesslogic::XMLHaruDruckKasten {
public:
    XMLHaruDruckUStBearbeitungshinweis()
        : XMLHaruDruckKasten("XMLHaruDruckUStBearbeitungshinweis::render", "HaruDruckUStBearbeitungshinweis") {}

private:
    std::optional<DruckPosZwangsbedingung> prepare(OutputChannelPDF& channel, const DruckContainer& container,
                                                   const OutputNode& node) const override;
    void addKasten(DruckContainer& container, const DruckPosInfo& posInfo) const override;

    StringAttribute titel_{*this, "titel"};
    StringAttribute textzeile1_{*this, "textzeile1"};
    StringAttribute textzeile2_{*this, "textzeile2"};
    StringAttribute vermerk_{*this, "vermerk"};
    IntAttribute breitevermerk_{*this, "breitevermerk"};
};

using AllocatorXMLHaruDruckUStBearbeitungshinweis = Allocator<XMLHaruDruckUStBearbeitungshinweis>;
