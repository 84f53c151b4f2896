#pragma once

#include "print/druck/DruckElement.h"

/// The outline of a rectangle.
class DruckRechteck : public DruckAtom {
public:
    DruckRechteck(const DruckPosInfo& posInfo, DruckPosition breite, DruckPosition hoehe)
        : DruckAtom(posInfo), breite_(breite), hoehe_(hoehe) {}

    DruckAtomTyp getTyp() const override { return RECHTECK; }

    const DruckPosition& getBreite() const { return breite_; }
    const DruckPosition& getHoehe() const { return hoehe_; }

private:
    DruckPosition breite_;
    DruckPosition hoehe_;
};
