#pragma once

#include "print/druck/DruckContainer.h"
#include "print/druck/DruckGerahmt.h"

/// Sets its children one below the other inside an optional frame. Of its alignment only UNTEN counts, which makes the
/// box end at its y; its inner margin does not move the children.
class DruckFliesstextBox : public DruckGerahmt, public DruckContainer {
public:
    explicit DruckFliesstextBox(const DruckPosInfo& posInfo,
                                DruckAttribute::Ausrichtung ausrichtung = DruckAttribute::LINKS,
                                DruckAttribute::RahmenArt rahmen = DruckAttribute::KEIN_RAHMEN,
                                DruckLinie::LinienArt linienArt = DruckLinie::DURCHGEZOGEN,
                                DruckPosition rahmenDicke = {}, DruckPosition minHoehe = {})
        : DruckGerahmt(posInfo, ausrichtung, rahmen, linienArt, rahmenDicke), minHoehe_(minHoehe) {}

    DruckAtomTyp getTyp() const override { return FLIESSTEXT_BOX; }

    const DruckPosition& getMinHoehe() const { return minHoehe_; }
    void setMinHoehe(DruckPosition hoehe) { minHoehe_ = hoehe; }

    /// Without a width the box takes all the space that it is given.
    const DruckPosition& getBreite() const { return breite_; }
    void setBreite(DruckPosition breite) { breite_ = breite; }

    /// Kept for the caller only. The frame is drawn with getRahmenDicke, with a capital D.
    const DruckPosition& getRahmendicke() const { return zweiteRahmendicke_; }
    void setRahmendicke(DruckPosition dicke) { zweiteRahmendicke_ = dicke; }

    std::ostream& dump(std::ostream& os) const override;

private:
    DruckPosition minHoehe_;
    DruckPosition breite_;
    DruckPosition zweiteRahmendicke_;
};
