#include "host/ruduzaziz/VEmOUfaVzDatenService.h"

#include <utility>

namespace vemo::service {
namespace {

DatenServiceProvider& currentProvider() {
    static DatenServiceProvider provider;
    return provider;
}

}  // namespace

DatenServiceProvider setDatenServiceProvider(DatenServiceProvider provider) {
    return std::exchange(currentProvider(), std::move(provider));
}

std::unique_ptr<VEmOUfaVzDatenService> getUfaVzDatenService(const Unterfallart& ua, const Veranlagungszeitraum& vz) {
    return currentProvider() ? currentProvider()(ua, vz) : nullptr;
}

}  // namespace vemo::service
