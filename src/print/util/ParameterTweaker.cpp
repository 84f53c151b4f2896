/*
 * Overwrites entries of the parameter map with the collected values, stored as text, before the
 * component receives that map.
 */
#include "print/util/ParameterTweaker.h"

namespace vemo::print::util {

void ParameterTweaker::tweakParameters(const BaseIntrusivePtr<SimplyTypedMap>& parameters,
                                       XMLConfigComponent& component) const {
    for (const auto& [name, value] : tweaks_) {
        parameters->setStringVariable(name, value);
    }
    component.setParameters(parameters);
}

}  // namespace vemo::print::util
