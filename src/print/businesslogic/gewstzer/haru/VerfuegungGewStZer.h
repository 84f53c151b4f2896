// The tax office's decision box for the trade-tax apportionment, and the element that prints it.
#pragma once

#include "print/businesslogic/shared/haru/VerfuegungsKasten.h"

/// 172 by 71 mm.
class VerfuegungGewStZer final : public vemo::print::businesslogic::VerfuegungsKasten {
public:
    static constexpr std::string_view ATTRIBUTE[] = {
        "verfuegung",        "text1",     "text2", "text2a", "text3", "text3a", "text3b", "text5", "erledigt", "datum",
        "sachgebietsleiter", "bearbeiter"};

    VerfuegungGewStZer(const DruckPosInfo& posInfo, const Texte& texte);
    /// The texts in the order of ATTRIBUTE.
    template <std::convertible_to<VEmOString>... T>
    requires(sizeof...(T) == std::size(ATTRIBUTE)) explicit VerfuegungGewStZer(const DruckPosInfo& posInfo,
                                                                               T&&... texte)
        : VerfuegungGewStZer(posInfo, byName(ATTRIBUTE, {VEmOString(std::forward<T>(texte))...})) {}
};

class XMLHaruDruckVerfuegungGewStZer final
    : public vemo::print::businesslogic::XMLHaruDruckVerfuegungsKasten<VerfuegungGewStZer> {
public:
    XMLHaruDruckVerfuegungGewStZer() : XMLHaruDruckVerfuegungsKasten("XMLHaruDruckVerfuegungGewStZer::render") {}
};

using AllocatorXMLHaruDruckVerfuegungGewStZer = Allocator<XMLHaruDruckVerfuegungGewStZer>;
