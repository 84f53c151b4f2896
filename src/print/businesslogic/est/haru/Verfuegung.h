// The tax office's decision box for income tax, and the element that prints it.
#pragma once

#include "print/businesslogic/shared/haru/VerfuegungsKasten.h"

/// 171 by 41 mm, with a tab for the signatures below it that is 20 mm high.
class Verfuegung final : public vemo::print::businesslogic::VerfuegungsKasten {
public:
    static constexpr std::string_view ATTRIBUTE[] = {
        "verfuegung", "text1",       "text2", "text3", "text4",  "text5",    "text6",   "text6a", "text6b",
        "text6c",     "text7",       "text8", "text9", "text10", "erledigt", "erfasst", "datum",  "sachgebietsleiter",
        "bearbeiter", "kontrollzahl"};

    Verfuegung(const DruckPosInfo& posInfo, const Texte& texte);
    /// The texts in the order of ATTRIBUTE.
    template <std::convertible_to<VEmOString>... T>
    requires(sizeof...(T) == std::size(ATTRIBUTE)) explicit Verfuegung(const DruckPosInfo& posInfo, T&&... texte)
        : Verfuegung(posInfo, byName(ATTRIBUTE, {VEmOString(std::forward<T>(texte))...})) {}
};

class XMLHaruDruckVerfuegung final : public vemo::print::businesslogic::XMLHaruDruckVerfuegungsKasten<Verfuegung> {
public:
    XMLHaruDruckVerfuegung() : XMLHaruDruckVerfuegungsKasten("XMLHaruDruckVerfuegung::render") {}
};

using AllocatorXMLHaruDruckVerfuegung = Allocator<XMLHaruDruckVerfuegung>;
