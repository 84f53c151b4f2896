#pragma once

#include "print/druck/DruckAttribute.h"
#include "print/druck/DruckLinie.h"

/// What texts and flowing-text boxes have in common: an alignment, an inner margin and an optional frame.
class DruckGerahmt : public DruckAtom {
public:
    DruckAttribute::Ausrichtung getAusrichtung() const { return ausrichtung_; }
    void setAusrichtung(DruckAttribute::Ausrichtung ausrichtung) { ausrichtung_ = ausrichtung; }

    DruckAttribute::RahmenArt getRahmen() const { return rahmen_; }
    void setRahmen(DruckAttribute::RahmenArt rahmen) { rahmen_ = rahmen; }

    DruckLinie::LinienArt getLinienArt() const { return linienArt_; }
    void setLinienArt(DruckLinie::LinienArt art) { linienArt_ = art; }

    const DruckPosition& getRahmenDicke() const { return rahmenDicke_; }
    double getRahmenDicke(double referenz, DruckPosition::PosEinheit einheit) const {
        return rahmenDicke_.get(referenz, einheit);
    }
    void setRahmenDicke(DruckPosition dicke) { rahmenDicke_ = dicke; }

    const DruckPosition& getRand() const { return rand_; }
    void setRand(DruckPosition rand) { rand_ = rand; }

protected:
    using DruckAtom::DruckAtom;

    DruckGerahmt(const DruckPosInfo& posInfo, DruckAttribute::Ausrichtung ausrichtung, DruckAttribute::RahmenArt rahmen,
                 DruckLinie::LinienArt linienArt, DruckPosition rahmenDicke)
        : DruckAtom(posInfo),
          ausrichtung_(ausrichtung),
          rahmen_(rahmen),
          linienArt_(linienArt),
          rahmenDicke_(rahmenDicke) {}

private:
    DruckAttribute::Ausrichtung ausrichtung_ = DruckAttribute::LINKS;
    DruckAttribute::RahmenArt rahmen_ = DruckAttribute::KEIN_RAHMEN;
    DruckLinie::LinienArt linienArt_ = DruckLinie::DURCHGEZOGEN;
    DruckPosition rahmenDicke_;
    DruckPosition rand_;
};
