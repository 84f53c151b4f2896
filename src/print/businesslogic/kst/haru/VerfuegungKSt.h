// The tax office's decision box for corporation tax, and the element that prints it.
#pragma once

#include "print/businesslogic/shared/haru/VerfuegungsKasten.h"

/// 171 by 129 mm, with a tab for the signatures below it that is 15 mm high.
class VerfuegungKSt final : public vemo::print::businesslogic::VerfuegungsKasten {
public:
    static constexpr std::string_view ATTRIBUTE[] = {"verfuegung", "text1",       "text2",
                                                     "text3a",     "text3b",      "text4",
                                                     "text5",      "text6",       "text7",
                                                     "text7a",     "text7b",      "text7c",
                                                     "text7d",     "text7e",      "text7f",
                                                     "text8",      "text9",       "text10",
                                                     "text11a",    "text11b",     "text11c",
                                                     "text11d",    "text12",      "text12a",
                                                     "text12b",    "text13",      "text14",
                                                     "text15",     "text16",      "erledigt",
                                                     "erfasst",    "datum",       "sachgebietsleiter",
                                                     "bearbeiter", "kontrollzahl"};

    VerfuegungKSt(const DruckPosInfo& posInfo, const Texte& texte);
    /// The texts in the order of ATTRIBUTE.
    template <std::convertible_to<VEmOString>... T>
    requires(sizeof...(T) == std::size(ATTRIBUTE)) explicit VerfuegungKSt(const DruckPosInfo& posInfo, T&&... texte)
        : VerfuegungKSt(posInfo, byName(ATTRIBUTE, {VEmOString(std::forward<T>(texte))...})) {}
};

class XMLHaruDruckVerfuegungKSt final
    : public vemo::print::businesslogic::XMLHaruDruckVerfuegungsKasten<VerfuegungKSt> {
public:
    XMLHaruDruckVerfuegungKSt() : XMLHaruDruckVerfuegungsKasten("XMLHaruDruckVerfuegungKSt::render") {}
};

using AllocatorXMLHaruDruckVerfuegungKSt = Allocator<XMLHaruDruckVerfuegungKSt>;
