/*
 * Replaces a component's parameter map so that getParameters() never yields null.
 */
#include "print/util/XMLConfigComponent.h"

void XMLConfigComponent::setParameters(const BaseIntrusivePtr<SimplyTypedMap>& parameters) {
    parameters_ = parameters ? parameters : makeIntrusive<SimplyTypedMap>();
}
