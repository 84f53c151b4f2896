#include "print/formatting/FormatEngine.h"

#include "print/data/AbstractDataItemSetFactory.h"
#include "print/description/xml/XDConfig.h"
#include "print/description/xml/XDParser.h"
#include "print/formatting/FormatAbstractTemplateRenderer.h"
#include "print/formatting/FormatState.h"
#include "print/formatting/FormatStateService.h"
#include "print/formatting/FormatTemplateTreeFactory.h"
#include "print/formatting/attendant/IteratorAttendant.h"
#include "print/formatting/finder/FormatAbstractFinder.h"
#include "print/formatting/fixations/FormatFixationsEvaluator.h"
#include "print/formatting/iterator/FormatAbstractIterator.h"
#include "print/formatting/templates/indexed/FormatTemplateAbstract.h"
#include "print/util/ObjectFactory.h"
#include "print/util/PrintException.h"

namespace {

constexpr std::string_view ROOT_CONTEXT_NAME = "_rootContext_";

template <class T>
bool handOut(const BaseIntrusivePtr<T>& component, BaseIntrusivePtr<T>& out) {
    out = component;
    return !out.isNull();
}

void pushContainerNode(FormatEngineState& state) {
    state.pushOutputNode(
        makeIntrusive<OutputNode>(OutputNode::CONTAINER_BEGIN_NODE, makeIntrusive<OutputContext>(*state.topContext())));
}

FormatEngineState::state_t failed(std::string_view reason) {
    PRINT_FATAL("%s - Abbruch des Ausdrucks", reason);
    return FormatEngineState::FAILED;
}

FormatEngineState::state_t stoppedByChannel() {
    PRINT_FATAL("Der Ausgabekanal fordert den Abbruch der Ausgabe an.");
    return FormatEngineState::STOPPED;
}

/// False for a run that is stopped or has failed. Throws for one that has not begun or is already finalized.
bool isRunning(const FormatEngineState& state) {
    if (state.getState() == FormatEngineState::STOPPED) {
        PRINT_INFO("Ignoring call because rendering  has been stoped by client before.");
        return false;
    }
    if (state.getState() == FormatEngineState::FAILED) {
        return false;
    }
    if (state.getState() < FormatEngineState::PREPARED || !state.getConfigRoot()) {
        PRINT_THROW(IllegalStateException, "FormatEngine is not in state PREPARED");
    }
    return true;
}

}  // namespace

FormatEngine::FormatEngine() = default;
FormatEngine::~FormatEngine() = default;

void FormatEngine::setParser(const BaseIntrusivePtr<XDParser>& parser) {
    PRINT_TRACE("FormatEngine::setParser");
    parser_ = parser;
}

void FormatEngine::setInputIterator(const BaseIntrusivePtr<FormatAbstractIterator>& iterator) {
    PRINT_TRACE("FormatEngine::setInputIterator");
    if (!iterator) {
        PRINT_FATAL("NULL-pointer fuer Input-Iterator gegeben - Abbruch");
        return;
    }
    inputIterator_ = iterator;
}

void FormatEngine::setFormatFinder(const BaseIntrusivePtr<FormatAbstractFinder>& finder) {
    PRINT_TRACE("FormatEngine::setFormatFinder");
    finder_ = finder;
}

void FormatEngine::setTemplateRenderer(const BaseIntrusivePtr<FormatAbstractTemplateRenderer>& renderer) {
    PRINT_TRACE("FormatEngine::setTemplateRenderer");
    renderer_ = renderer;
}

void FormatEngine::setTemplateTreeFactory(const BaseIntrusivePtr<FormatTemplateTreeFactory>& factory) {
    PRINT_TRACE("FormatEngine::setTemplateTreeFactory");
    templateTreeFactory_ = factory;
}

void FormatEngine::setOutputChannel(const BaseIntrusivePtr<OutputChannel>& channel) {
    PRINT_TRACE("FormatEngine::setOutputChannel");
    outputChannel_ = channel;
}

void FormatEngine::setDataItemSetFactory(const BaseIntrusivePtr<AbstractDataItemSetFactory>& factory) {
    PRINT_TRACE("FormatEngine::setDataItemSetFactory");
    dataItemSetFactory_ = factory;
}

void FormatEngine::addFormatStateService(const BaseIntrusivePtr<FormatStateService>& service) {
    PRINT_TRACE("FormatEngine::addFormatStateService");
    services_.push_back(service);
}

bool FormatEngine::getInputIterator(BaseIntrusivePtr<FormatAbstractIterator>& iterator) const {
    PRINT_TRACE("FormatEngine::getInputIterator");
    return handOut(inputIterator_, iterator);
}

bool FormatEngine::getOutputChannel(BaseIntrusivePtr<OutputChannel>& channel) const {
    PRINT_TRACE("FormatEngine::getOutputChannel");
    return handOut(outputChannel_, channel);
}

bool FormatEngine::getDataItemSetFactory(BaseIntrusivePtr<AbstractDataItemSetFactory>& factory) const {
    PRINT_TRACE("FormatEngine::getDataItemSetFactory");
    return handOut(dataItemSetFactory_, factory);
}

BaseIntrusivePtr<FormatEngineState> FormatEngine::beginOutput(std::string_view name,
                                                              const BaseIntrusivePtr<OutputWriter>& writer,
                                                              const InitialParameters& initialParameters,
                                                              vemo::common::VemoTypedMap& channelParameters) {
    auto state = makeIntrusive<FormatEngineState>(name);
    state->setState(prepareRun(*state, writer, initialParameters, channelParameters));
    return state;
}

FormatEngineState::state_t FormatEngine::prepareRun(FormatEngineState& state,
                                                    const BaseIntrusivePtr<OutputWriter>& writer,
                                                    const InitialParameters& initialParameters,
                                                    vemo::common::VemoTypedMap& channelParameters) {
    if (!inputIterator_) {
        return failed("Kein Input-Iterator gesetzt");
    }

    const auto rootContext = state.newAndPushContext(ROOT_CONTEXT_NAME, /*merge=*/false);
    for (const auto& [key, value] : initialParameters) {
        rootContext->setStringVariable(key, value);
    }
    pushContainerNode(state);
    installServices(state);
    if (const char* missing = describeMissingComponent()) {
        return failed(missing);
    }

    PRINT_DEBUG("Preparing output channel...");
    if (outputChannel_->prepareOutput(state.getName(), writer, channelParameters) != OutputChannel::RUN_MODE_CONTINUE) {
        return stoppedByChannel();
    }

    state.setConfigRoot(parser_ ? parser_->getConfigurationRoot() : nullptr);
    if (!state.getConfigRoot()) {
        return failed("Keine Seitenbeschreibung eingelesen");
    }
    prepareDynamicContent(state);
    return FormatEngineState::PREPARED;
}

void FormatEngine::prepareDynamicContent(const FormatEngineState& state) {
    PRINT_INFO("Aufbau des Template-Baums...");
    templateTreeFactory_->createTemplateTree(state.getConfigRoot());
}

const char* FormatEngine::describeMissingComponent() const {
    const std::pair<bool, const char*> components[] = {
        {templateTreeFactory_.isNull(), "TemplateTreeFactory ist nicht gesetzt"},
        {outputChannel_.isNull(), "Kein Ausgabekanal gesetzt"},
        {finder_.isNull(), "Kein FormatFinder gesetzt"},
        {renderer_.isNull(), "Kein TemplateRenderer gesetzt"},
    };
    for (const auto& [isMissing, description] : components) {
        if (isMissing) {
            return description;
        }
    }
    return nullptr;
}

void FormatEngine::installServices(FormatEngineState& state) const {
    PRINT_INFO("Einrichtung der Services fuer Businesslogiken...");
    for (const auto& service : services_) {
        PRINT_DEBUG("Einrichtung des Services %s...", service->getServiceName());
        service->setFormatEngineState(&state);
        state.getFormatState()->addService(service->getServiceName(), service);
    }
}

void FormatEngine::renderStaticContent(FormatEngineState* state) {
    PRINT_DEBUG("Determining static output...");
    if (!isRunning(*state)) {
        return;
    }
    const FormatEngineState::StackGuard unwind(*state);
    if (const auto* fixations = state->getConfigRoot()->getFirstChildByTagname<XDFixierung>("fixierungen")) {
        FormatFixationsEvaluator().renderFixations(fixations, state, finder_.get());
    } else {
        PRINT_INFO("Keine Fixierungen in Seitenbeschreibung");
    }
    PRINT_DEBUG("Sending static output to channel...");
    outputChannel_->addStaticOutput(state->topOutputNode().get());
    state->setState(FormatEngineState::STATIC_RENDERED);
}

void FormatEngine::renderDynamicContent(FormatEngineState* state,
                                        const BaseIntrusivePtr<AbstractDataItemSet>& dataItemSet) {
    if (!isRunning(*state)) {
        return;
    }
    const FormatEngineState::StackGuard unwind(*state);
    PRINT_INFO("Aufruf des Input-Iterators");
    inputIterator_->iterate(state, dataItemSet, templateTreeFactory_.get());
    if (state->refusesSecondValues() && !state->getSecondValues().empty()) {
        PRINT_ERROR("%u Daten stehen an der Stelle eines anderen - Ausgabe wird abgebrochen",
                    state->getSecondValues().size());
        state->setState(FormatEngineState::FAILED);
        return;
    }
    installAttendants(*state->getConfigRoot());
    renderTemplateTree(*state);
}

void FormatEngine::installAttendants(const XDConfig& root) {
    PRINT_INFO("Setting up and installing iterator attendants...");
    const auto* section = root.getFirstChildByTagname<XDDatenIterator>("dateniterator");
    if (!section) {
        return;
    }
    for (const XDBeobachter* element : section->getChildrenByTagname<XDBeobachter>("beobachter")) {
        try {
            renderer_->addIteratorAttendant(objectFactory->create<IteratorAttendant>(element->getKlasse()));
        } catch (const IllegalArgumentException& e) {
            PRINT_ERROR("Kann Attenderklasse nicht erstellen fuer: <beobachter =\"%s\">, Ausnahme: %s",
                        element->getKlasse(), e.what());
        }
    }
}

void FormatEngine::renderTemplateTree(FormatEngineState& state) {
    BaseIntrusivePtr<FormatTemplateTreeFactory::FormatTemplateAbstract> root;
    if (!templateTreeFactory_->getRootTemplate(root)) {
        PRINT_ERROR("Keine Elemente zur Ausgabe erhalten. Ausgabe wird ignoriert");
        return;
    }
    const VEmOString& rootId = root->getXMLConfigObject()->getId();
    state.newAndPushContext(rootId, /*merge=*/true);
    pushContainerNode(state);

    try {
        renderer_->renderTemplate(root, &state, finder_);
        PRINT_DEBUG("Repraesentation der Zwischenschicht wird fuer Durck \"%s\" an den Ausgabekanel geschickt...",
                    rootId);
        outputChannel_->addDynamicOutput(state.topOutputNode().get());
        state.setState(FormatEngineState::DYNAMIC_RENDERED);
    } catch (const std::exception& e) {
        PRINT_FATAL(
            "Exception waehrend der Ausgabegenerierung des Wurzelelements %s erhalten. Ausdruck wird ignoriert. "
            "Exception Meldung: %s",
            rootId, e.what());
        state.setState(FormatEngineState::FAILED);
    } catch (...) {
        PRINT_FATAL(
            "Unbekannte Exception waehrend der Ausgabegenerierung des Wurzelements %s erhalten. Ausdruck wird "
            "ignoriert.",
            rootId);
        state.setState(FormatEngineState::FAILED);
    }
}

void FormatEngine::finalizeOutput(FormatEngineState* state) {
    if (state->getState() == FormatEngineState::STOPPED) {
        PRINT_INFO("Ignoring call because rendering has been stoped by client before.");
        return;
    }
    if (!isRunning(*state)) {
        return;
    }
    PRINT_DEBUG("Finalizing output...");
    const bool complete = outputChannel_->finalizeOutput() == OutputChannel::RUN_MODE_CONTINUE;
    state->setConfigRoot(nullptr);
    state->popContext();
    state->setState(complete ? FormatEngineState::FINALIZED : stoppedByChannel());
}
