// The bases of the print model, which describes a printout without regard to the output device.
#pragma once

#include "print/druck/DruckPosInfo.h"
#include "print/util/BaseObject.h"

/// Anything that has a place on a page.
class DruckElement : public BaseObject {
public:
    explicit DruckElement(const DruckPosInfo& posInfo) : posInfo_(posInfo) {}

    const DruckPosInfo& getPosInfo() const { return posInfo_; }

    /// The space above and below the element in the flow.
    const DruckPositionRel& getPlatzDavor() const { return platzDavor_; }
    const DruckPositionRel& getPlatzDanach() const { return platzDanach_; }
    double getPlatzDavor(double referenz, DruckPosition::PosEinheit einheit) const {
        return platzDavor_.get(referenz, einheit);
    }
    double getPlatzDanach(double referenz, DruckPosition::PosEinheit einheit) const {
        return platzDanach_.get(referenz, einheit);
    }
    void setPlatzDavor(DruckPositionRel platz) { platzDavor_ = platz; }
    void setPlatzDanach(DruckPositionRel platz) { platzDanach_ = platz; }

    std::ostream& dump(std::ostream& os) const override { return os; }

protected:
    DruckPosInfo posInfo_;

private:
    DruckPositionRel platzDavor_;
    DruckPositionRel platzDanach_;
};

/// An element that is no mere arrangement of others.
class DruckAtom : public DruckElement {
public:
    enum DruckAtomTyp : std::int32_t {
        LINIE = 0,
        FREI = 1,
        RECHTECK = 2,
        TEXT = 3,
        TEXT_SEITE = 4,
        TEXT_FREI = 5,
        FLIESSTEXT_BOX = 6,
    };

    using DruckElement::DruckElement;

    virtual DruckAtomTyp getTyp() const = 0;

    std::ostream& dump(std::ostream& os) const override;

protected:
    /// Writes "Typ: <name> (ID: <type>)".
    std::ostream& dumpTyp(std::ostream& os, std::string_view name) const;
};
