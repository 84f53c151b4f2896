// The tax office's decision box for the Fein filing, and the element that prints it.
#pragma once

#include "print/businesslogic/shared/haru/VerfuegungsKasten.h"

/// 171 by 51 mm, with a tab for the signatures below it that is 20 mm high.
class VerfuegungFein final : public vemo::print::businesslogic::VerfuegungsKasten {
public:
    static constexpr std::string_view ATTRIBUTE[] = {"verfuegung", "text1",       "text2",  "text3",
                                                     "text4",      "text5",       "text6",  "text6a",
                                                     "text6b",     "text6c",      "text7",  "text8",
                                                     "text9",      "text10",      "text11", "text12",
                                                     "erledigt",   "erfasst",     "datum",  "sachgebietsleiter",
                                                     "bearbeiter", "kontrollzahl"};

    VerfuegungFein(const DruckPosInfo& posInfo, const Texte& texte);
    /// The texts in the order of ATTRIBUTE.
    template <std::convertible_to<VEmOString>... T>
    requires(sizeof...(T) == std::size(ATTRIBUTE)) explicit VerfuegungFein(const DruckPosInfo& posInfo, T&&... texte)
        : VerfuegungFein(posInfo, byName(ATTRIBUTE, {VEmOString(std::forward<T>(texte))...})) {}
};

class XMLHaruDruckVerfuegungFein final
    : public vemo::print::businesslogic::XMLHaruDruckVerfuegungsKasten<VerfuegungFein> {
public:
    XMLHaruDruckVerfuegungFein() : XMLHaruDruckVerfuegungsKasten("XMLHaruDruckVerfuegungFein::render") {}
};

using AllocatorXMLHaruDruckVerfuegungFein = Allocator<XMLHaruDruckVerfuegungFein>;
