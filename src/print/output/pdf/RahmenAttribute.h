#pragma once

#include "print/druck/DruckGerahmt.h"
#include "print/util/XMLConfigObject.h"

namespace vemo::print::output::pdf {

/// The attributes for margin, frame and alignment that texts and flowing-text boxes share, as a member of the element.
class RahmenAttribute {
public:
    explicit RahmenAttribute(XMLConfigObject& owner)
        : rand_(owner, "rand"),
          rahmen_(owner, "rahmen"),
          rahmenstil_(owner, "rahmenstil"),
          ausrichtung_(owner, "ausrichtung") {}

    /// A value that makes no sense is logged, and only that one is dropped.
    void applyTo(DruckGerahmt& element) const;

private:
    void applyRahmen(DruckGerahmt& element) const;

    IntAttribute rand_;
    StringAttribute rahmen_;
    StringAttribute rahmenstil_;
    StringAttribute ausrichtung_;
};

}  // namespace vemo::print::output::pdf
