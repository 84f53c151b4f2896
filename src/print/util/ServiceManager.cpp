/*
 * Stores services under their names, a later one displacing an earlier one, and lists those names.
 */
#include "print/util/ServiceManager.h"

#include <algorithm>

namespace vemo::print::util {

void ServiceManager::addService(std::string_view name, BaseIntrusivePtr<AbstractService> service) {
    services_[VEmOString(name)] = std::move(service);
}

std::vector<VEmOString> ServiceManager::getServiceNames() const {
    std::vector<VEmOString> names;
    for (const auto& [name, service] : services_) {
        names.push_back(name);
    }
    // A hash map iterates in no dependable order, so sorting is what makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

}  // namespace vemo::print::util
