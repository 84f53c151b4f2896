// The one implementation of IPrintAPI. For each artefact it has a FormatEngine built, runs the engine's four phases
// and turns whatever went wrong into a result code. Between requests it keeps the listeners and the caches.
#pragma once

#include "print/IPrintAPI.h"
#include "print/reporting/PrintStateObservable.h"

class FormatEngine;
class ObjectFactory;

namespace vemo::print::formatting {
class FormatEngineFactory;
}

class PrintAPI : public IPrintAPI, public BaseObject {
public:
    using FormatEngineFactory = vemo::print::formatting::FormatEngineFactory;
    using PrintStateListener = vemo::print::reporting::listener::PrintStateListener;

    explicit PrintAPI(const BaseIntrusivePtr<FormatEngineFactory>& formatEngineFactory);
    ~PrintAPI() override;

    print_result_t createArtefacts(const vemo::data::VEmOSteuerFallBase& steuerfall,
                                   const std::vector<vemo::print::Artefact>& artefacts, DruckStatusBeobachter* observer,
                                   PageDescFactory* source) override;
    print_result_t readPageDescription(const vemo::data::VEmOSteuerFallBase& steuerfall,
                                       const vemo::print::Artefact& artefact, PageDescFactory* source,
                                       PageDescriptionUse& use) override;

    /// A listener hears the progress of every request until it is removed.
    bool addPrintStateListener(const BaseIntrusivePtr<PrintStateListener>& listener);
    bool removePrintStateListener(const BaseIntrusivePtr<PrintStateListener>& listener);

    /// Null while the library is not initialised.
    static ObjectFactory* getObjectFactory();

private:
    print_result_t createArtefact(const vemo::data::VEmOSteuerFallBase& steuerfall,
                                  const vemo::print::Artefact& artefact,
                                  const BaseIntrusivePtr<PageDescFactory>& source, DruckStatusBeobachter* observer);
    print_result_t printArtefact(const vemo::data::VEmOSteuerFallBase& steuerfall,
                                 const vemo::print::Artefact& artefact,
                                 const BaseIntrusivePtr<PageDescFactory>& source);
    print_result_t runEngine(FormatEngine& engine, const vemo::data::VEmOSteuerFallBase& steuerfall,
                             const vemo::print::Artefact& artefact);

    BaseIntrusivePtr<FormatEngineFactory> formatEngineFactory_;
    vemo::print::reporting::observable::PrintStateObservable printStateObservable_;
    vemo::common::VemoTypedMap channelParameters_;  // where output channels keep things from one request to the next
};
