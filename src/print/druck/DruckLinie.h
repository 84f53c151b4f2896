// Horizontal and vertical lines. They run right or down from their position.
#pragma once

#include "print/druck/DruckElement.h"

class DruckLinie : public DruckAtom {
public:
    enum LinienArt : std::int32_t { DURCHGEZOGEN = 0, GESTRICHELT = 1, GEPUNKTET = 2 };

    DruckAtomTyp getTyp() const override { return LINIE; }

    const DruckPosition& getLaenge() const { return laenge_; }
    const DruckPosition& getDicke() const { return dicke_; }
    LinienArt getLinienArt() const { return linienArt_; }
    bool isSenkrecht() const { return winkel_ == SENKRECHT; }

protected:
    enum Winkel { WAAGRECHT = 0, SENKRECHT = 90 };

    DruckLinie(const DruckPosInfo& posInfo, DruckPosition laenge, DruckPosition dicke, LinienArt art, Winkel winkel)
        : DruckAtom(posInfo), laenge_(laenge), dicke_(dicke), linienArt_(art), winkel_(winkel) {}

private:
    DruckPosition laenge_;
    DruckPosition dicke_;
    LinienArt linienArt_;
    Winkel winkel_;
};

class DruckLinieWaagrecht : public DruckLinie {
public:
    DruckLinieWaagrecht(const DruckPosInfo& posInfo, DruckPosition laenge, DruckPosition dicke, LinienArt art)
        : DruckLinie(posInfo, laenge, dicke, art, WAAGRECHT) {}
};

class DruckLinieSenkrecht : public DruckLinie {
public:
    /// Length and thickness in millimetres.
    DruckLinieSenkrecht(const DruckPosInfo& posInfo, double laenge, double dicke, LinienArt art)
        : DruckLinie(posInfo, DruckPosition(laenge), DruckPosition(dicke), art, SENKRECHT) {}
};

/// A line across the whole available width, with space above and below.
class DruckTrennlinie : public DruckLinie {
public:
    DruckTrennlinie(const DruckPosInfo& posInfo, DruckPosition dicke, LinienArt art)
        : DruckLinie(posInfo, DruckPosition(100, DruckPosition::PROZENT), dicke, art, WAAGRECHT) {
        setPlatzDavor(DruckPosition(10));
        setPlatzDanach(DruckPosition(5));
    }
};
