#pragma once

#include "print/util/AbstractService.h"

class FormatEngineState;

/// A service that the engine registers with the FormatState of every run, where the business logic finds it by name.
class FormatStateService : public vemo::print::util::AbstractService {
public:
    explicit FormatStateService(std::string_view serviceName) : serviceName_(serviceName) {}

    const VEmOString& getServiceName() const override { return serviceName_; }

    /// Called when a run begins. The state holds the service, so the service keeps a plain pointer to it.
    virtual void setFormatEngineState(FormatEngineState* state) = 0;

private:
    VEmOString serviceName_;
};
