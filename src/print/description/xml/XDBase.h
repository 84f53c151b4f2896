#pragma once

#include "print/util/XMLConfigObject.h"

/// Base of the page-description elements that can carry a "name".
class XDBase : public XMLConfigObject {
public:
    using XMLConfigObject::XMLConfigObject;

    const VEmOString& getName() const { return name_.get(); }
    bool hasName() const { return name_.isSet(); }

private:
    StringAttribute name_{*this, "name"};
};
