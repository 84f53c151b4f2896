#pragma once

#include "host/vemoutil/VEmOString.h"
#include "print/util/BaseObject.h"

class XDBase;

namespace vemo::print::formatting::templates::indexed {

/// What the format lookup needs to know of anything that is rendered with a format template.
class FormatAbstractRenderable : public BaseObject {
public:
    /// The id of the format template ("vorlageRef"); empty when there is none.
    virtual const VEmOString& getFormatId() const = 0;
    virtual bool hasFormatId() const = 0;

    /// The element of the page description.
    virtual const XDBase* getXMLConfigObject() const = 0;
};

}  // namespace vemo::print::formatting::templates::indexed
