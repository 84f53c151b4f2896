#pragma once

#include "print/util/XMLConfigObject.h"

/// Second base of the elements that have a place and a size on the page. A value that is not given is 0.
class XDBasePlaceable {
public:
    /// `owner` is the element that this is part of.
    explicit XDBasePlaceable(XMLConfigObject& owner)
        : xpos_(owner, "xpos"), ypos_(owner, "ypos"), breite_(owner, "breite"), hoehe_(owner, "hoehe") {}
    virtual ~XDBasePlaceable() = default;

    std::int32_t getXpos() const { return xpos_.get(); }
    std::int32_t getYpos() const { return ypos_.get(); }
    std::int32_t getBreite() const { return breite_.get(); }
    std::int32_t getHoehe() const { return hoehe_.get(); }

    bool hasXpos() const { return xpos_.isSet(); }
    bool hasYpos() const { return ypos_.isSet(); }
    bool hasBreite() const { return breite_.isSet(); }
    bool hasHoehe() const { return hoehe_.isSet(); }

private:
    IntAttribute xpos_;
    IntAttribute ypos_;
    IntAttribute breite_;
    IntAttribute hoehe_;
};
