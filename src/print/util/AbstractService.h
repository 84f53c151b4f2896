#pragma once

#include "print/util/XMLConfigComponent.h"

namespace vemo::print::util {

/// A component that others look up by name at run time, in a ServiceManager.
class AbstractService : public XMLConfigComponent {
public:
    virtual const VEmOString& getServiceName() const = 0;
};

}  // namespace vemo::print::util
