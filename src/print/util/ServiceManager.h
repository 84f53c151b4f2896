#pragma once

#include <vector>

#include "print/util/AbstractService.h"
#include "print/util/VemoHashmap.h"

namespace vemo::print::util {

/// Holds services by name and hands them out typed.
class ServiceManager : public XMLConfigComponent {
public:
    /// Replaces a service of that name.
    void addService(std::string_view name, BaseIntrusivePtr<AbstractService> service);

    /// False, with `service` unchanged, for an unknown name; false, with `service` emptied, when it is no T.
    template <class T>
    bool getService(std::string_view name, BaseIntrusivePtr<T>& service) const {
        const auto found = services_.find(name);
        if (found == services_.end()) {
            return false;
        }
        service = dynamicPointerCast<T>(found->second);
        return !service.isNull();
    }

    /// In ascending order.
    std::vector<VEmOString> getServiceNames() const;

private:
    common::VemoHashmap<VEmOString, BaseIntrusivePtr<AbstractService>> services_;
};

}  // namespace vemo::print::util
