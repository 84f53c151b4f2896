/*
 * Prints the artefacts of a request one by one and turns failures into result codes. For each, the
 * observer, if given, is registered, the page description is chosen by case, output type and
 * client, and an engine from the factory is led through fixed phases: begin, load the data, static
 * content, dynamic content, finish. A phase starts only when the one before it has succeeded. The
 * observer list, the channel parameters and the engine factory belong to the object and are shared
 * by the artefacts. Reading a description for the host takes the same way to it but prints
 * nothing.
 */
#include "print/PrintAPI.h"

#include <algorithm>

#include "host/ruduzaziz/VEmOSteuerFall.h"
#include "print/PageDescriptionFiles.h"
#include "print/data/AbstractDataItemSetFactory.h"
#include "print/data/DataItemDataField.h"
#include "print/data/vemodata/DataItemIdFactorySteuerfall.h"
#include "print/description/PageDescFactoryVEmOData.h"
#include "print/description/xml/XDParser.h"
#include "print/description/xml/XDTagId.h"
#include "print/formatting/FormatEngine.h"
#include "print/formatting/FormatEngineFactory.h"
#include "print/output/OutputChannelException.h"
#include "print/output/OutputWriterVEmOBuffer.h"
#include "print/util/ObjectFactory.h"

using vemo::data::VEmOSteuerFallBase;
using vemo::print::Artefact;

namespace {

using Result = IPrintAPI::print_result_t;

/// Lets the library hold an object that remains the caller's, even if the caller has no reference to it.
template <class T>
struct Borrowed {
    BaseIntrusivePtr<T> object;

    // The body of a destructor runs before the members are destroyed, so the reference is given up
    // before the pointer could take it for the last one and delete an object that is the caller's
    // or lives on the stack.
    ~Borrowed() { object.handOver(); }
};

// The name picks the configuration in the page description; the running mode is passed to the
// engine as a variable.
struct ClientKind {
    std::string_view name;
    std::string_view runningMode;  // the business logic numbers the first two the other way round
};

// Both in the order of the artefact's codes, which begin at 1.
constexpr std::string_view OUTPUT_TYPES[] = {
    vemo::print::KOMPONENTEN_AUSGABETYP_PDF,
    vemo::print::KOMPONENTEN_AUSGABETYP_HTML,
    vemo::print::KOMPONENTEN_AUSGABETYP_XML,
};
// CLIENT_SERVER has the code 2 and so takes the entry at index 1, whose running mode is "1".
constexpr ClientKind CLIENT_KINDS[] = {
    {vemo::print::KOMPONENTEN_CLIENT_SOFTWAREHERSTELLER, "2"},
    {vemo::print::KOMPONENTEN_CLIENT_SERVER, "1"},
    {vemo::print::KOMPONENTEN_CLIENT_VAQ, "3"},
};

// On success both views point to constants and stay valid after the artefact is gone. On failure
// they are left as they were, so the caller must look at the answer first.
bool getOutputTypeAndClient(const Artefact& artefact, std::string_view& type, std::string_view& client) {
    PRINT_TRACE("PrintAPI::getOutputTypeAndClient");
    // Zero has to be refused as well: the codes are unsigned, and 0 - 1 would wrap round to an
    // index far behind the table. FORMAT_HTML, code 2, gets index 1.
    if (artefact.outputFormat < 1 || artefact.outputFormat > std::size(OUTPUT_TYPES)) {
        PRINT_ERROR("Unbekanntes Ausgabeformat %u angegeben - Abbruch", artefact.outputFormat);
    } else if (artefact.client < 1 || artefact.client > std::size(CLIENT_KINDS)) {
        PRINT_ERROR("Unbekannte Klientenangabe %u - Abbruch", artefact.client);
    } else {
        type = OUTPUT_TYPES[artefact.outputFormat - 1];
        client = CLIENT_KINDS[artefact.client - 1].name;
        return true;
    }
    PRINT_TRACE_OMIT_END();
    return false;
}

// An entry that is not a text costs a warning and is left out; the print goes on without it.
FormatEngine::InitialParameters convertVEmOTypedMapToInitialParameterMap(const vemo::common::VemoTypedMap& typed) {
    FormatEngine::InitialParameters parameters;
    for (const auto& [key, entry] : typed) {
        if (const VEmOString* text = entry->as<VEmOString>()) {
            parameters.emplace(key, *text);
        } else {
            PRINT_WARN("Nicht unterstuetzter Parametertyp fuer Parameter \"%s\" - wird ignoriert", key);
        }
    }
    return parameters;
}

/// The artefact's client must be a known one.
void fillInitialParameterMapWithArtefactInfo(FormatEngine::InitialParameters& parameters, const Artefact& artefact) {
    PRINT_TRACE("PrintAPI::fillInitialParameterMapWithArtefactInfo");
    // The assignment replaces a parameter of the same name that the host may have given, so the
    // artefact's client decides. For that it has to run after the host's parameters are converted.
    parameters[VEmOString(PrintAPI::INITIAL_MAP_PARAMETER_RUNNING_MODE)] =
        CLIENT_KINDS[artefact.client - 1].runningMode;
}

// A mode outside the range from MODE_PREVIEW to MODE_DEBUG does not stop the print: it is logged
// and passed on as MODE_UNKNOWN.
IPrintAPI::redaverar_mode_t frameworkModeOf(const Artefact& artefact) {
    if (artefact.printMode >= IPrintAPI::MODE_PREVIEW && artefact.printMode <= IPrintAPI::MODE_DEBUG) {
        return artefact.printMode;
    }
    PRINT_WARN("Unbekannter Druckmodus \"%d\" - wird gesetzt, Verarbeitungsergebnis unbekannt", artefact.printMode);
    return IPrintAPI::MODE_UNKNOWN;
}

/// Empty when all is well, otherwise what went wrong.
VEmOString loadDataItemSet(const VEmOSteuerFallBase& steuerfall, const FormatEngine& engine,
                           BaseIntrusivePtr<AbstractDataItemSet>& set) {
    const VEmOString setupFailed = "Die Initialisierung der FormatEngine schlug fehl! ";
    BaseIntrusivePtr<AbstractDataItemSetFactory> setFactory;
    if (!engine.getDataItemSetFactory(setFactory)) {
        return setupFailed + "Kein Zugriff auf DataItemSetFactory zum Auslesen der Daten vorhanden";
    }
    BaseIntrusivePtr<AbstractDataItemIdFactory> anyIdFactory;
    if (!setFactory->getIdFactory(anyIdFactory)) {
        return setupFailed + "Fehlerhafte Konfigurationdes ID-Generators zum Auslesen der Daten vorhanden";
    }
    // The description configures the data source, so its id generator may be of another kind. Only
    // this one can make an id from a tax case; for any other the cast gives null and the load ends
    // here.
    const auto idFactory = dynamicPointerCast<DataItemIdFactorySteuerfall>(anyIdFactory);
    if (!idFactory) {
        return setupFailed + "Fehlerhafte Konfiguration der Datenquelle zum Auslesen der Daten vorhanden";
    }
    BaseIntrusivePtr<DataItemSetId> id;
    if (!idFactory->createDataItemSetId(&steuerfall, id)) {
        return "Kann ID des Nutzdatensatzes nicht ermitteln";
    }
    if (!setFactory->getDataItemSet(id, set)) {
        // Not by the id, whose text holds the tax number.
        return PRINT_MESSAGE("Kann Nutzdatensatz fuer Unterfallart >%s< und Veranlagungszeitraum >%s< nicht ermitteln",
                             steuerfall.getUnterfallartText(), steuerfall.getVeranlagungszeitraum().getText());
    }
    return {};
}

// Turns the message of loadDataItemSet into a failed state and a log entry. The set may be used
// only after true.
bool getDataItemSet(const VEmOSteuerFallBase& steuerfall, const FormatEngine& engine, FormatEngineState& state,
                    BaseIntrusivePtr<AbstractDataItemSet>& set) {
    PRINT_TRACE("PrintAPI::getDataItemSet");
    const VEmOString failure = loadDataItemSet(steuerfall, engine, set);
    if (!failure.empty()) {
        // Set before the log entry, which prints the code of the state and would otherwise show
        // that of the phase before.
        state.setState(FormatEngineState::FAILED);
        PRINT_FATAL("%s. Ausdruck wird mit Fehlercode = %d beendet!", failure, state.getState());
        PRINT_TRACE_OMIT_END();
    }
    return failure.empty();
}

// Translates an item of the engine into the key by which the host knows the field, for the host's
// list, which lives longer than the state of this print.
FeldSchluessel keyOf(const BaseIntrusivePtr<AbstractDataItem>& item) {
    const DataItemDataField field(item);
    return {static_cast<std::int32_t>(field.getUntersachbereich()), field.getKennung(), field.getLfdNrVordruck(),
            static_cast<std::uint32_t>(field.getMzi())};
}

// The state must be exactly the expected one; a later one counts as a failure too. The phase is
// put after "Die" in the message and so has to be a German feminine noun.
bool hasReached(const FormatEngineState& state, FormatEngineState::state_t expected, std::string_view phase) {
    if (state.getState() != expected) {
        PRINT_FATAL("Die %s schlug fehl! Ausdruck wird im Zustand mit Fehlercode = %d beendet!", phase,
                    state.getState());
    }
    return state.getState() == expected;
}

// A code without a case of its own ends as RESULT_EXCEPTION, so a new code of the channel that the
// host should tell apart needs a line here.
Result resultOfChannelError(std::int32_t code) {
    switch (code) {
        case OutputChannelException::NO_SPACE:
            return IPrintAPI::RESULT_NO_SPACE;
        case OutputChannelException::INVALID_PATH:
            return IPrintAPI::RESULT_INVALID_PATH;
        case OutputChannelException::READ_ONLY:
        case OutputChannelException::ACCESS_DENIED:
            return IPrintAPI::RESULT_ACCESS_DENIED;
        case OutputChannelException::WRITER_FAILED:
            return IPrintAPI::RESULT_OUTPUT_FAILED;
        default:
            return IPrintAPI::RESULT_EXCEPTION;
    }
}

/// Logs the exception that is being handled and answers with its result.
Result resultOfCurrentException() {
    // Throws the current exception again to sort it by type, which saves the callers a copy of
    // these handlers. It may be called only from within a catch block: without a current
    // exception, "throw;" ends the process. The channel's exception has its own handler because
    // its code can be translated; the other two log and fall through to RESULT_EXCEPTION.
    try {
        throw;
    } catch (const OutputChannelException& e) {
        PRINT_FATAL("Ausnahmefehler im Ausgabekanal waehrend des Druckvorgangs - Abbruch. Fehlerbeschreibung: %s",
                    e.what());
        return resultOfChannelError(e.getCode());
    } catch (const std::exception& e) {
        PRINT_FATAL("Ausnahmefehler waehrend des Druckvorgangs - Abbruch. Fehlerbeschreibung: %s", e.what());
    } catch (...) {
        PRINT_FATAL("Ausnahmefehler waehrend des Druckvorgangs - Abbruch.");
    }
    return IPrintAPI::RESULT_EXCEPTION;
}

/// The preparations of the library, and the kind of case that each reads.
constexpr std::pair<std::string_view, IPrintAPI::case_kind_t> PREPARATIONS[] = {
    {"AnmStVorbereitung", IPrintAPI::CASE_REGISTRATION},   {"EStVorbereitung", IPrintAPI::CASE_DECLARATION},
    {"KStVorbereitung", IPrintAPI::CASE_DECLARATION},      {"GewStVorbereitung", IPrintAPI::CASE_DECLARATION},
    {"GewStZerVorbereitung", IPrintAPI::CASE_DECLARATION}, {"UStVorbereitung", IPrintAPI::CASE_DECLARATION},
    {"EUERVorbereitung", IPrintAPI::CASE_DECLARATION},     {"BilanzVorbereitung", IPrintAPI::CASE_DECLARATION},
    {"FeinVorbereitung", IPrintAPI::CASE_DECLARATION},     {"Anlage34aVorbereitung", IPrintAPI::CASE_DECLARATION},
};

// Visits an element before its children, so the preparations come out in the order of the
// description. One that is named twice is listed twice.
void collectPreparations(const XMLConfigObject& element, std::vector<IPrintAPI::Preparation>& preparations) {
    if (element.getTagId() == TAG_FIXIERUNGSKLASSE) {
        const VEmOString klassenname = element.getParameterAsString("klassenname");
        const auto* shipped =
            std::ranges::find(PREPARATIONS, klassenname, [](const auto& entry) { return entry.first; });
        // The name must match an entry exactly. A class that is not in the table is passed over
        // without a message.
        if (shipped != std::end(PREPARATIONS)) {
            preparations.push_back({klassenname, shipped->second});
        }
    }
    for (const auto& child : element.getChildren()) {
        collectPreparations(*child, preparations);
    }
}

/// False when an exception got in the way.
bool removeListener(PrintAPI& api, const BaseIntrusivePtr<PrintAPI::PrintStateListener>& listener) {
    // Nothing may escape from here, since it runs after the print has its result, which an
    // exception would replace.
    try {
        api.removePrintStateListener(listener);
        return true;
    } catch (const std::exception& e) {
        PRINT_ERROR("Ausnahmefehler beim Abbau der DruckBeobachter - Abbruch. Fehlerbeschreibung: %s", e.what());
    } catch (...) {
        PRINT_ERROR("Ausnahmefehler beim Abbau der DruckBeobachter - Abbruch.");
    }
    return false;
}

}  // namespace

PrintAPI::PrintAPI(const BaseIntrusivePtr<FormatEngineFactory>& formatEngineFactory)
    : formatEngineFactory_(formatEngineFactory) {}

PrintAPI::~PrintAPI() = default;

bool PrintAPI::addPrintStateListener(const BaseIntrusivePtr<PrintStateListener>& listener) {
    return printStateObservable_.addPrintStateListener(listener);
}

bool PrintAPI::removePrintStateListener(const BaseIntrusivePtr<PrintStateListener>& listener) {
    return printStateObservable_.removePrintStateListener(listener);
}

// May be null: printing and reading a description test this pointer first and answer
// RESULT_NOT_INITIALIZED.
ObjectFactory* PrintAPI::getObjectFactory() {
    return objectFactory;
}

// The try block encloses the whole body, so a failure while logging or setting up the data service
// is caught as well. An empty list of artefacts gives RESULT_OK.
Result PrintAPI::createArtefacts(const VEmOSteuerFallBase& steuerfall, const std::vector<Artefact>& artefacts,
                                 DruckStatusBeobachter* observer, PageDescFactory* source) try {
    PrintUtil_getLogger()->beginMethod("createArtefacts");
    // Must be declared before the borrowed pointer: locals are destroyed in reverse order, so the
    // pointer lets go while the service still exists.
    PageDescFactoryVEmOData dataService(&steuerfall);
    const Borrowed<PageDescFactory> borrowed{source ? source : &dataService};
    Result result = RESULT_OK;
    // The result is tested before each step: if the second of three artefacts fails, the third is
    // not begun and its buffer stays untouched.
    for (auto artefact = artefacts.begin(); artefact != artefacts.end() && result == RESULT_OK; ++artefact) {
        result = createArtefact(steuerfall, *artefact, borrowed.object, observer);
    }
    PrintUtil_getLogger()->endMethod("PrintAPI::createArtefacts");
    return result;
} catch (...) {
    // Even reporting a failure has failed, as it does without memory.
    return RESULT_EXCEPTION;
}

Result PrintAPI::readPageDescription(const VEmOSteuerFallBase& steuerfall, const Artefact& artefact,
                                     PageDescFactory* source, PageDescriptionUse& use) try {
    PRINT_TRACE("PrintAPI::readPageDescription");
    // Emptied before the first return, so that entries from an earlier call do not survive a
    // failure.
    use = {};
    if (!objectFactory) {
        return RESULT_NOT_INITIALIZED;
    }
    std::string_view type;
    std::string_view client;
    if (!getOutputTypeAndClient(artefact, type, client)) {
        return RESULT_NO_CHANNEL;
    }
    PageDescFactoryVEmOData dataService(&steuerfall);
    const Borrowed<PageDescFactory> borrowed{source ? source : &dataService};
    BaseIntrusivePtr<DataItemSetId> id;
    DataItemIdFactorySteuerfall().createDataItemSetId(&steuerfall, id);
    // Case, output type and client are determined as in printArtefact, so the host learns about
    // the description that a print would use.
    const auto description = formatEngineFactory_->getParsedPageDesc(id.get(), type, client, *borrowed.object);
    if (!description) {
        return RESULT_NO_PAGE_DESCRIPTION;
    }
    // A description without a root element is no failure: the result is RESULT_OK and the lists
    // stay empty.
    if (const XDConfig* root = description->getConfigurationRoot()) {
        collectPreparations(*root, use.preparations);
        vemo::print::collectDescriptionFiles(*root, use);
    }
    return RESULT_OK;
} catch (...) {
    // The exception may have come between the two collections, with the preparations already
    // filled in.
    use = {};
    return resultOfCurrentException();
}

// Puts the registration of the observer around a single print. Exceptions of the print end here as
// results, so the listener is taken out again on this one path, whether the print succeeded or
// not.
Result PrintAPI::createArtefact(const VEmOSteuerFallBase& steuerfall, const Artefact& artefact,
                                const BaseIntrusivePtr<PageDescFactory>& source, DruckStatusBeobachter* observer) {
    PRINT_TRACE("enclosing_method");
    if (!objectFactory) {
        PRINT_FATAL(
            "REdAVerar befindet sich in einem inkonsistenten Zustand: ObjectFactory nicht verfuegbar! Wurde "
            "finalize_redaverar() zuvor aufgerufen? Abbruch des Druckvorgangs ");
        PRINT_TRACE_OMIT_END();
        return RESULT_NOT_INITIALIZED;
    }

    // Both stand outside the try block because the removal after it needs them, even when the
    // print has thrown.
    BaseIntrusivePtr<PrintStateListener> listener;
    bool registered = false;
    Result result = RESULT_OK;
    try {
        if (observer) {
            listener = makeIntrusive<vemo::print::reporting::listener::PrintStateListenerImpl>(observer);
            // Stays false when there is no observer, or when an exception comes before the
            // registration is done; then there is nothing to remove.
            registered = addPrintStateListener(listener);
        }
        result = printArtefact(steuerfall, artefact, source);
    } catch (...) {
        result = resultOfCurrentException();
    }
    // The observer list outlives the request, whereas the observer is the caller's. A listener
    // left in the list would still be there at the next print and report to an observer that may
    // be gone.
    const bool removed = !registered || removeListener(*this, listener);
    // A failed removal changes only a success: RESULT_OK becomes RESULT_NOT_FINALIZED, while
    // RESULT_NO_SPACE, say, stays and keeps telling the real cause.
    return result == RESULT_OK && !removed ? RESULT_NOT_FINALIZED : result;
}

// Finds the description and the engine for the artefact, and leaves the output itself to
// runEngine.
Result PrintAPI::printArtefact(const VEmOSteuerFallBase& steuerfall, const Artefact& artefact,
                               const BaseIntrusivePtr<PageDescFactory>& source) {
    // Both phases are reported before the work begins. The fields of the case are read later, in
    // runEngine, between the reports of 20 and 70.
    printStateObservable_.firePrintStateChanged(DruckStatusBeobachter::PHASE_DATEN_LESEN, "Lesen der Daten", 10);
    printStateObservable_.firePrintStateChanged(DruckStatusBeobachter::PHASE_INITIALISIERUNG, "Initialisierung", 20);

    PRINT_INFO("Ermittlung der Seitenbeschreibung...");
    std::string_view type;
    std::string_view client;
    // This check also protects runEngine, which uses the client as an index into CLIENT_KINDS
    // without testing it.
    if (!getOutputTypeAndClient(artefact, type, client)) {
        return RESULT_NO_CHANNEL;
    }
    BaseIntrusivePtr<DataItemSetId> id;
    DataItemIdFactorySteuerfall().createDataItemSetId(&steuerfall, id);

    PRINT_DEBUG("Initialisierung der FormatEngine...");
    BaseIntrusivePtr<FormatEngine> engine;
    if (!formatEngineFactory_->createFormatEngine(engine, id, source, type, client)) {
        PRINT_FATAL("Kann FormatEngine fuer Unterfallart >%s< und Veranlagungszeitraum >%s< nicht erstellen - Abbruch",
                    steuerfall.getUnterfallartText(), steuerfall.getVeranlagungszeitraum().getText());
        return RESULT_NO_PAGE_DESCRIPTION;
    }
    // The channel is fetched just to see whether there is one. That way a missing configuration is
    // answered with RESULT_NO_CHANNEL before any output begins, and not mistaken for a failed
    // setup.
    if (BaseIntrusivePtr<FormatEngine::OutputChannel> channel; !engine->getOutputChannel(channel)) {
        PRINT_FATAL("Ausgabemedium fuer Ausgabeformat \"%s\" und Ausgabeklient \"%s\" nicht konfiguriert - Abbruch",
                    type, client);
        return RESULT_NO_CHANNEL;
    }
    return runEngine(*engine, steuerfall, artefact);
}

// Each return before the end leaves the output unfinished, so the buffer may then hold a part of
// the document.
Result PrintAPI::runEngine(FormatEngine& engine, const VEmOSteuerFallBase& steuerfall, const Artefact& artefact) {
    const auto writer = makeIntrusive<vemo::print::output::OutputWriterVEmOBuffer>(artefact.outputBuffer);
    auto parameters = convertVEmOTypedMapToInitialParameterMap(artefact.parameters);
    fillInitialParameterMapWithArtefactInfo(parameters, artefact);
    const BaseIntrusivePtr<FormatEngineState> state =
        engine.beginOutput(steuerfall.getUnterfallartText(), writer, parameters, channelParameters_);
    if (!hasReached(*state, FormatEngineState::PREPARED, "Initialisierung der FormatEngine")) {
        return RESULT_SETUP_FAILED;
    }
    // The context belongs to the state that beginOutput returns, so the mode can be set no
    // earlier; it has to be there before the contents are rendered.
    state->topContext()->setIntVariable(VARIABLE_FRAMEWORK_MODE, frameworkModeOf(artefact));

    BaseIntrusivePtr<AbstractDataItemSet> set;
    if (!getDataItemSet(steuerfall, engine, *state, set)) {
        return RESULT_NO_DATA;
    }
    // The state gets the set before the static content is rendered, although the set is handed
    // over as an argument only for the dynamic content.
    state->setDataItemSet(set);
    printStateObservable_.firePrintStateChanged(DruckStatusBeobachter::PHASE_AUSGABE, "Erzeugung der Ausgabe", 70);

    PRINT_INFO("Ausgabe der statischen Inhalte beginnt...");
    engine.renderStaticContent(state.get());
    if (!hasReached(*state, FormatEngineState::STATIC_RENDERED, "Ausgabe der statischen Inhalte")) {
        return RESULT_OUTPUT_FAILED;
    }

    PRINT_INFO("Ausgabe der dynamischen Inhalte beginnt...");
    // Has to be set before the dynamic content is rendered, which is where second values turn up.
    // Whether the host gave a list decides between refusing them and printing the first.
    state->setRefusesSecondValues(artefact.secondValues != nullptr);
    engine.renderDynamicContent(state.get(), set);
    // Asked before the state is judged; otherwise a refusal that leaves the state short of
    // DYNAMIC_RENDERED would be reported as RESULT_OUTPUT_FAILED, and the host would not learn the
    // fields.
    if (artefact.secondValues && !state->getSecondValues().empty()) {
        for (const auto& [first, second] : state->getSecondValues()) {
            // Appends without clearing, so artefacts that share a list add to what it already
            // holds.
            artefact.secondValues->push_back({keyOf(first), keyOf(second)});
        }
        return RESULT_SECOND_VALUE;
    }
    if (!hasReached(*state, FormatEngineState::DYNAMIC_RENDERED, "Ausgabe der dynamischen Inhalte")) {
        return RESULT_OUTPUT_FAILED;
    }

    PRINT_INFO("Finalisierung der Ausgabe und Erzeugung der Druckausgabe...");
    engine.finalizeOutput(state.get());
    state->popContext();
    // The last progress report comes before the final state is judged, so the returned result, and
    // not the 100, tells whether the document is complete.
    printStateObservable_.firePrintStateChanged(DruckStatusBeobachter::PHASE_ABGESCHLOSSEN,
                                                "Druckvorgang abgeschlossen!", 100);
    return state->getState() == FormatEngineState::FINALIZED ? RESULT_OK : RESULT_NOT_FINALIZED;
}
