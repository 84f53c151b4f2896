#pragma once

#include "print/util/VemoHashmap.h"
#include "print/util/XMLConfigComponent.h"

namespace vemo::print::util {

/// Lets a host override parameters of one configured component.
class ParameterTweaker : public BaseObject {
public:
    explicit ParameterTweaker(std::string_view componentName) : componentName_(componentName) {}

    const VEmOString& getComponentName() const { return componentName_; }

    /// A second value for a name replaces the first.
    void addTweakValue(std::string_view name, std::string_view value) { tweaks_[VEmOString(name)] = value; }

    /// Writes the values into `parameters`, then gives that map to the component.
    virtual void tweakParameters(const BaseIntrusivePtr<SimplyTypedMap>& parameters,
                                 XMLConfigComponent& component) const;

private:
    VEmOString componentName_;
    common::VemoHashmap<VEmOString, VEmOString> tweaks_;
};

}  // namespace vemo::print::util
