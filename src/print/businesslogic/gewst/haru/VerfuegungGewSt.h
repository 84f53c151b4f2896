// The tax office's decision box for trade tax, and the element that prints it.
#pragma once

#include "print/businesslogic/shared/haru/VerfuegungsKasten.h"

/// 172 by 83 mm.
class VerfuegungGewSt final : public vemo::print::businesslogic::VerfuegungsKasten {
public:
    static constexpr std::string_view ATTRIBUTE[] = {"verfuegung", "text1", "text2",    "text3", "text4",
                                                     "text5",      "text6", "text7",    "text8", "text8a",
                                                     "text8b",     "text9", "erledigt", "datum", "sachgebietsleiter",
                                                     "bearbeiter"};

    VerfuegungGewSt(const DruckPosInfo& posInfo, const Texte& texte);
    /// The texts in the order of ATTRIBUTE.
    template <std::convertible_to<VEmOString>... T>
    requires(sizeof...(T) == std::size(ATTRIBUTE)) explicit VerfuegungGewSt(const DruckPosInfo& posInfo, T&&... texte)
        : VerfuegungGewSt(posInfo, byName(ATTRIBUTE, {VEmOString(std::forward<T>(texte))...})) {}
};

class XMLHaruDruckVerfuegungGewSt final
    : public vemo::print::businesslogic::XMLHaruDruckVerfuegungsKasten<VerfuegungGewSt> {
public:
    XMLHaruDruckVerfuegungGewSt() : XMLHaruDruckVerfuegungsKasten("XMLHaruDruckVerfuegungGewSt::render") {}
};

using AllocatorXMLHaruDruckVerfuegungGewSt = Allocator<XMLHaruDruckVerfuegungGewSt>;
