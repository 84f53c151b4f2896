#include "print/formatting/fixations/FormatFixationExternalCall.h"

#include "print/formatting/FormatEngineState.h"
#include "print/formatting/fixations/FormatFixationExternalClass.h"
#include "print/util/ObjectFactory.h"

namespace {

/// The name under which the state holds the preparation from evaluate to finalize.
constexpr std::string_view INSTANCE_NAME = "FormatFixationExternalCall::Instance";

}  // namespace

void FormatFixationExternalCall::evaluate(FormatEngineState* state) const {
    PRINT_TRACE("FormatFixationExternalCall::evaluate");
    const auto instance = createInstance();
    state->setComponentObject(INSTANCE_NAME, instance);
    if (instance) {
        performCall(*state, *instance);
    }
}

BaseIntrusivePtr<FormatFixationExternalClass> FormatFixationExternalCall::createInstance() const {
    if (!className_.isSet()) {
        PRINT_ERROR("Angabe einer Fixierungsklasse ohne Klassennamen in Seitenbeschreibung - wird ignoriert");
        return nullptr;
    }
    try {
        auto instance = objectFactory->create<FormatFixationExternalClass>(className_.get());
        if (!instance) {
            PRINT_ERROR(
                "Externer Fixierungsklasse\"%s\" ist nicht von FormatFixationExternalCall abgeleitet - wird ignoriert",
                className_.get());
        }
        return instance;
    } catch (...) {
        PRINT_FATAL("Instanziierung der externen Fixierungsklasse \"%s\" schlug fehl - wird ignoriert",
                    className_.get());
        return nullptr;
    }
}

void FormatFixationExternalCall::performCall(FormatEngineState& state, FormatFixationExternalClass& instance) const {
    PRINT_TRACE("FormatFixationExternalCall::performCall");
    PRINT_DEBUG("Aufruf der externen Fixierungsklasse \"%s\"...", className_.get());
    std::vector<VEmOString> exportNames;
    PrintUtil_splitString(exportNames_.get(), ",", exportNames);
    const auto parameters = readVariables(state);
    const auto exports = makeIntrusive<SimplyTypedMap>();

    try {
        instance.evaluate(state.getFormatState(), exportNames, parameters.get(), exports.get());
    } catch (...) {
        PRINT_ERROR("Exception waehrend der Ausfuehrung der externen Fixierungsklasse \"%s\" - wird ignoriert",
                    className_.get());
        return;
    }

    for (const VEmOString& name : exportNames) {
        if (!exports->hasEntry(name)) {
            PRINT_ERROR("Variable \"%s\" wurde von externer Fixierungsklasse \"%s\" nicht gesetzt - wird ignoriert",
                        name, className_.get());
        }
    }
    if (const auto context = state.topContext()) {
        context->addModifyEntries(exports.get());
    }
}

void FormatFixationExternalCall::finalize(FormatEngineState* state) const {
    PRINT_TRACE("FormatFixationExternalCall::finalize");
    BaseIntrusivePtr<FormatFixationExternalClass> instance;
    if (!state->getComponentObject(INSTANCE_NAME, instance)) {
        return;
    }
    state->setComponentObject(INSTANCE_NAME, nullptr);
    try {
        instance->finalize(state->getFormatState());
    } catch (...) {
        PRINT_ERROR(
            "Exception waehrend der Ausfuehrung von finalize der externen Fixierungsklasse \"%s\" - wird ignoriert",
            className_.get());
    }
}
