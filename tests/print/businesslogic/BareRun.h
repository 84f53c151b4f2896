#pragma once

#include "print/data/vemodata/DataSetServiceVEmODataImpl.h"
#include "print/formatting/FormatEngineState.h"
#include "print/formatting/FormatState.h"

/// The state of a run without an engine, for what no request brings about: it has no tax case, and at first neither a
/// scope nor a service.
struct BareRun {
    BaseIntrusivePtr<FormatContext> addScope() { return engineState.newAndPushContext("test", true); }

    void addService() {
        const auto service = makeIntrusive<DataSetServiceVEmODataImpl>();
        service->setFormatEngineState(&engineState);
        state->addService(service->getServiceName(), service);
    }

    FormatEngineState engineState{"test"};
    FormatState* state = engineState.getFormatState();
};
