/*
 * Drives the print API as a host would and checks what comes back: result codes, log lines,
 * reports to observers and the documents themselves. The fixture prepares a small page with one
 * field; a test then changes the artefact, the components or the description and sends the
 * request. Faults are planted in the configuration or through a channel class that the library
 * creates by name, which is why that class is steered by static members. The tests at the end shut
 * down and restart the library, whose state is shared by the whole process.
 */
#include <functional>
#include <typeinfo>

#include "host/vemoutil/VEmOMemoryBuffer.h"
#include "print/PrintInit.h"
#include "print/data/synthetic/DataItemSetFactorySynthetic.h"
#include "print/description/PageDescFactoryDEBUG.h"
#include "print/output/OutputChannel.h"
#include "print/output/OutputChannelException.h"
#include "print/util/ObjectFactory.h"
#include "support/PrintFixture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using vemo::print::output::OutputChannel;
using vemo::print::output::OutputWriter;
using vemo::print::reporting::listener::PrintStateListenerImpl;

namespace {

// "kopf" gives the dump a node on which the variables of the root context can be read, and field A
// gives the page something from the case itself.
constexpr const char* page = R"(
    <formatvorlagen><vorlage id="kopf"/></formatvorlagen>
    <fixierungen><ausgabe vorlageRef="kopf"/></fixierungen>
    <laufdaten><feld id="A"/></laufdaten>)";

struct Observer : DruckStatusBeobachter {
    std::vector<std::string> reports;
    // Does nothing by default, because calling an empty std::function would throw.
    std::function<void()> onReport = [] {};

    void druckStatusGeaendert(druckphase_t phase, VEmOString text, std::int16_t percent) override {
        // Stored before the callback runs, so a callback that throws already finds its own report
        // counted.
        reports.push_back(std::to_string(phase) + " " + text + " " + std::to_string(percent));
        onReport();
    }
};

/// Runs `misbehave` in one of its four operations and asks to stop there.
struct FaultyChannel : OutputChannel {
    enum Step { PREPARE, STATIC, DYNAMIC, FINALIZE };

    // Static, because the object factory creates the channel and the test never holds the
    // instance. Both have to be set before a print, as an empty `misbehave` would itself throw
    // when called.
    static inline Step faultyStep;
    static inline std::function<void()> misbehave;

    run_mode_t prepareOutput(std::string_view, const BaseIntrusivePtr<OutputWriter>&,
                             vemo::common::VemoTypedMap&) override {
        return run(PREPARE);
    }
    run_mode_t addStaticOutput(OutputNode*) override { return run(STATIC); }
    run_mode_t addDynamicOutput(OutputNode*) override { return run(DYNAMIC); }
    run_mode_t finalizeOutput() override { return run(FINALIZE); }

    // The comma runs `misbehave` first. If it returns, the channel asks to stop; if it throws, the
    // exception leaves the operation and no mode is returned.
    static run_mode_t run(Step step) { return step == faultyStep ? (misbehave(), RUN_MODE_STOP) : RUN_MODE_CONTINUE; }
};
using AllocatorFaultyChannel = Allocator<FaultyChannel>;

// Takes a plain number so that the tables below can list the kinds as 1 to 6. The lambda copies
// it, as it is called long after this function has returned.
std::function<void()> channelError(int code) {
    return [code] {
        throw OutputChannelException("kaputt", "", static_cast<OutputChannelException::error_kind_t>(code),
                                     std::exception());
    };
}

struct PrintRequest : PrintFixture {
    PrintRequest() {
        describe(page);
        addField("A", "1");
    }

    Observer observer;
};

TEST_F(PrintRequest, ReportsItsFourPhases) {
    EXPECT_EQ(print(FORMAT_XML, &observer).result, 0);
    EXPECT_THAT(observer.reports, ElementsAre("1 Lesen der Daten 10", "2 Initialisierung 20",
                                              "3 Erzeugung der Ausgabe 70", "4 Druckvorgang abgeschlossen! 100"));
    EXPECT_THAT(log.messages(), IsEmpty());
}

TEST_F(PrintRequest, PassesParametersClientAndModeToTheRootContext) {
    artefact.parameters.put("text", "Wert", true);
    artefact.parameters.put("zahl", 7, true);
    // The caller's own value must not win: the results below come from the client, not from this
    // "9".
    artefact.parameters.put("vemo.betriebsmodus", "9", true);
    // Client, print mode and the two expected variables. Clients 1 and 2 appear swapped, as "2"
    // and "1", while 3 stays "3". The modes 1 to 3 pass through unchanged, and the unknown mode 9
    // is passed on as "0".
    const std::tuple<int, int, const char*, const char*> cases[] = {
        {1, 1, "2", "1"}, {2, 2, "1", "2"}, {3, 3, "3", "3"}, {1, 9, "2", "0"}};
    for (const auto& [client, mode, runningMode, frameworkMode] : cases) {
        // Cleared in each round, so the check after the loop sees only the last one, with client 1
        // and mode 9: one warning for the int parameter and one for the mode.
        log.clear();
        artefact.client = static_cast<Artefact::client_t>(client);
        artefact.printMode = static_cast<IPrintAPI::redaverar_mode_t>(mode);
        const XmlDump::Node kopf = dump().node("kopf");
        EXPECT_EQ(kopf["vemo.betriebsmodus"], runningMode);
        EXPECT_EQ(kopf["redaverar.framework.mode"], frameworkMode);
        EXPECT_EQ(kopf["text"], "Wert");
        EXPECT_EQ(kopf["zahl"], "(unset)");
    }
    EXPECT_THAT(log.warnings(),
                ElementsAre("Nicht unterstuetzter Parametertyp fuer Parameter \"zahl\" - wird ignoriert",
                            "Unbekannter Druckmodus \"9\" - wird gesetzt, Verarbeitungsergebnis unbekannt"));
}

TEST_F(PrintRequest, StopsAtTheFirstArtefactThatFails) {
    VEmOMemoryBuffer first;
    VEmOMemoryBuffer third;
    const std::vector<Artefact> artefacts{{.outputFormat = FORMAT_XML, .outputBuffer = &first},
                                          {.outputFormat = static_cast<Format>(4)},
                                          {.outputFormat = FORMAT_XML, .outputBuffer = &third}};
    // The second artefact has an unknown format. The first document is already complete by then
    // and stays, the third buffer remains empty, and the whole call returns the code of the
    // failure.
    EXPECT_EQ(api->createArtefacts(*fall, artefacts, nullptr, nullptr), 8);
    EXPECT_THAT(first.getBytes(), testing::EndsWith("</xmldump>\n"));
    EXPECT_EQ(third.size(), 0U);
    EXPECT_THAT(log.errors(), ElementsAre("Unbekanntes Ausgabeformat 4 angegeben - Abbruch"));

    // A request without artefacts succeeds and reports no phase.
    EXPECT_EQ(api->createArtefacts(*fall, {}, &observer, nullptr), 0);
    EXPECT_THAT(observer.reports, IsEmpty());
}

// The host checks the kind of case against the preparations before it prints, and the description is parsed once.
TEST_F(PrintRequest, FindsThePreparationsOfTheDescriptionThatItPrintsWith) {
    describe(R"(<fixierungen><fixierungsklasse klassenname="AnmStVorbereitung"/>
                <fixierungsklasse klassenname="EigeneVorbereitung"/><fixierungsklasse klassenname="EStVorbereitung"/>
                </fixierungen><laufdaten/>)");
    artefact.outputFormat = FORMAT_XML;
    IPrintAPI::PageDescriptionUse found;
    // Leftovers from an earlier call, planted to show that the result is replaced and not
    // extended.
    found.preparations = {{"alt", IPrintAPI::CASE_DECLARATION}};
    found.readFiles = {"alt"};
    ASSERT_EQ(api->readPageDescription(*fall, artefact, nullptr, found), 0);
    // "EigeneVorbereitung" is left out, since the result lists the classes whose kind of case is
    // known. The others keep the order of the description.
    EXPECT_THAT(found.preparations, ElementsAre(testing::FieldsAre("AnmStVorbereitung", IPrintAPI::CASE_REGISTRATION),
                                                testing::FieldsAre("EStVorbereitung", IPrintAPI::CASE_DECLARATION)));
    EXPECT_THAT(found.readFiles, IsEmpty());

    describe("<laufdaten/>");
    ASSERT_EQ(api->readPageDescription(*fall, artefact, nullptr, found), 0);
    EXPECT_THAT(found.preparations, IsEmpty());
    // Broken on purpose: a print that parsed the text again would fail, so result 0 shows that it
    // uses the description already read.
    daten->seitenbeschreibung = "<redaverar>";
    EXPECT_EQ(print(FORMAT_XML).result, 0) << "the print parses the description again";

    // The element is not closed, so reading fails. Even then the old entries have to go, or a host
    // could act on those of another description.
    describe("<laufdaten>");
    found.readFolders = {"alt"};
    EXPECT_EQ(api->readPageDescription(*fall, artefact, nullptr, found), IPrintAPI::RESULT_NO_PAGE_DESCRIPTION);
    EXPECT_THAT(found.preparations, IsEmpty());
    EXPECT_THAT(found.readFolders, IsEmpty());
}

// The host keeps its documents from the files that a description reads, and from those that its channels write.
TEST_F(PrintRequest, FindsTheFilesThatTheDescriptionReadsAndWrites) {
    describe(R"(<konfigurationen>
          <konfiguration typ="html" klienten="vaq">
            <komponente name="a" klassenname="FormatIdToFragmentIdFile" fragmentBaseDirectory="../gemeinsam/"
                        fragmentFilenamePrefix="html/f_"/>
            <komponente name="b" klassenname="AbbreviationService" abbrev.file.path="abk.txt"/>
            <komponente name="c" klassenname="AssembledOutputWriterFile" dateiname="aus/fall.html"/>
          </konfiguration>
          <konfiguration>
            <komponente name="d" klassenname="FormatIdToFragmentIdFile" fragmentBaseDirectory=""/>
            <komponente name="e" klassenname="DataItemSetFactorySynthetic" csvDatei="/daten/fall.csv"/>
            <komponente name="f" klassenname="AssembledOutputWriterFile"/>
            <komponente name="g" klassenname="AssembledOutputWriterByteBuffer" dateiname="nicht.html"/>
          </konfiguration>
        </konfigurationen><laufdaten/>)");
    // The format of the request does not narrow the search: the files of the configuration for
    // html and vaq are found as well.
    artefact.outputFormat = FORMAT_XML;
    IPrintAPI::PageDescriptionUse found;
    ASSERT_EQ(api->readPageDescription(*fall, artefact, nullptr, found), 0);
    EXPECT_THAT(found.readFiles, ElementsAre("abk.txt", "/daten/fall.csv"));
    // Folder and file prefix are joined and cut at the last slash: "../gemeinsam/" and "html/f_"
    // give "../gemeinsam/html". An empty folder without a prefix gives ".".
    EXPECT_THAT(found.readFolders, ElementsAre("../gemeinsam/html", "."));
    // A configuration without `typ` and `klienten` counts as pdf for swhersteller, and a file
    // channel without `dateiname` is listed with an empty name. Component "g" writes to a buffer,
    // so its `dateiname` does not appear.
    EXPECT_THAT(found.writtenFiles, ElementsAre(testing::FieldsAre("html", "vaq", "aus/fall.html"),
                                                testing::FieldsAre("pdf", "swhersteller", "")));
    EXPECT_THAT(found.csvSources, ElementsAre(testing::FieldsAre("pdf", "swhersteller", "/daten/fall.csv")));
}

TEST_F(PrintRequest, LeavesTheCallersSourceOfDescriptionsAlive) {
    PageDescFactoryDEBUG source(folder.write("own.xml", *daten->seitenbeschreibung), "");
    // With the fixture's own description gone, the print can succeed only by reading from
    // `source`.
    daten->seitenbeschreibung.reset();
    EXPECT_EQ(print(FORMAT_XML, nullptr, &source).result, 0);
    // The source lives on the stack although the library counts references to it. The count has to
    // be back at 0 when the request ends, and reaching 0 must not delete the object.
    EXPECT_EQ(source.getReferenceCount(), 0U);
}

TEST_F(PrintRequest, AnswersAFaultOfDescriptionOrRequestWithItsCode) {
    // Registers the data source class that the first case names; without it, that case would fail
    // for another reason.
    redaverar_syntheticdata_init(objectFactory);
    // A copy, because `configure` overwrites the entry it is taken from.
    const std::string dumpChannel = components[FORMAT_XML];
    const auto configure = [&](const std::string& xml) {
        components[FORMAT_XML] = xml;
        // The page is described again after the change, so that the new components get into the
        // description.
        describe(page);
    };
    // How to spoil the request, the code returned and a part of the error. The code in a message
    // need not be the one returned: the first case logs 7 and returns 1.
    const std::tuple<std::function<void()>, int, const char*> cases[] = {
        {[&] {
             configure(dumpChannel + R"(<komponente name="FormatDataItemSetFactory"
                                                    klassenname="DataItemSetFactorySynthetic" csvDatei="fehlt.csv"/>)");
         },
         1, "nicht ermitteln. Ausdruck wird mit Fehlercode = 7 beendet!"},
        {[&] { configure(""); }, 8, "Ausgabeformat \"xml\" und Ausgabeklient \"swhersteller\" nicht konfiguriert"},
        {[&] { artefact.client = static_cast<Artefact::client_t>(7); }, 8, "Unbekannte Klientenangabe 7 - Abbruch"},
        {[&] { artefact.client = {}; }, 8, "Unbekannte Klientenangabe 0 - Abbruch"},
        {[&] { describe(""); }, 99, "Template-Baum nicht vorhanden"},
        {[&] { describe("<laufdaten>"); }, 11, "Unterfallart >10< und Veranlagungszeitraum >2010< nicht erstellen"},
        {[&] { daten->seitenbeschreibung.reset(); }, 11, "Kann FormatEngine"},
        {[&] { configure(R"(<komponente name="x" klassenname="Unbekannt"/>)"); }, 99, "AllocatorUnbekannt"},
    };
    for (const auto& [spoil, result, message] : cases) {
        // This line and the next repair what the previous case spoiled: the first brings back the
        // default client, the second the components and the description. Only then is the log
        // cleared, so it holds the lines of this case alone.
        artefact = {};
        configure(dumpChannel);
        log.clear();
        spoil();
        EXPECT_EQ(print(FORMAT_XML).result, result) << message;
        EXPECT_THAT(log.errors(), Contains(HasSubstr(message)));
        // No line names the taxpayer by the tax number.
        EXPECT_THAT(log.messages(), testing::Each(testing::Not(HasSubstr("9143011310010")))) << message;
    }
}

// The page decides what a place is: without entries or sub-areas, a second mzi or untersachbereich is the same place.
TEST_F(PrintRequest, NamesTheFieldsAtThePlaceOfAnotherToAHostThatAsks) {
    // With the value from the constructor, three values now claim one place. The first one keeps
    // it, which gives two warnings.
    addFields({{.kennung = "A", .wert = "2", .mzi = 2}, {.kennung = "A", .wert = "3", .untersachbereich = 4}});
    const std::string warning =
        "Datum mit ID=\"A\" kommt an derselben Stelle mehrfach vor - nur das erste wird gedruckt";
    EXPECT_EQ(print(FORMAT_XML).result, IPrintAPI::RESULT_OK);
    EXPECT_THAT(log.warnings(), ElementsAre(warning, warning));

    std::vector<Artefact::SecondValue> secondValues;
    // The pointer is the host's way of asking. With it, the same data no longer print with
    // warnings but end the request with a code of its own.
    artefact.secondValues = &secondValues;
    for (const Format format : {FORMAT_XML, FORMAT_PDF}) {
        log.clear();
        secondValues.clear();
        const Printout printout = print(format);
        EXPECT_EQ(printout.result, IPrintAPI::RESULT_SECOND_VALUE);
        EXPECT_THAT(printout.document, testing::Not(HasSubstr("dynamicOutput")));  // what stays is discarded
        // Reduces a key to the parts that tell the values apart, as a tuple that can be compared.
        const auto keys = [&](const auto& key) {
            return std::tuple(std::string(key.getFeldkennung()), key.getLfdNrVordruck(), key.getMzi(),
                              key.getUntersachbereich());
        };
        // Stops here on a wrong size, since the next lines index the list. In both pairs `first`
        // is the value that holds the place, mzi 1 and untersachbereich 0, while `second` differs
        // once by mzi 2 and once by untersachbereich 4.
        ASSERT_EQ(secondValues.size(), 2U);
        EXPECT_EQ(keys(secondValues[0].first), std::tuple("A", 1U, 1U, 0));
        EXPECT_EQ(keys(secondValues[0].second), std::tuple("A", 1U, 2U, 0));
        EXPECT_EQ(keys(secondValues[1].first), std::tuple("A", 1U, 1U, 0));
        EXPECT_EQ(keys(secondValues[1].second), std::tuple("A", 1U, 1U, 4));
        EXPECT_THAT(log.errors(), ElementsAre("2 Daten stehen an der Stelle eines anderen - Ausgabe wird abgebrochen"));
    }
}

TEST_F(PrintRequest, AnswersAFaultOfTheChannelWithItsCodeAndForgetsTheObserver) {
    // Makes the class known to the factory under its allocator's name, so that the `klassenname`
    // in the next line can be resolved.
    PRINT_REGISTER(objectFactory, AllocatorFaultyChannel);
    components[FORMAT_XML] = R"(<komponente name="FormatOutputChannel" klassenname="FaultyChannel"/>)";
    describe(page);

    using enum FaultyChannel::Step;
    // Step, fault, result and number of reports. A fault in PREPARE comes before the third phase
    // and leaves two reports, a later one three. Only a plain stop in FINALIZE still reports all
    // four, although its result is 3. The kind of a channel error decides the code only in
    // FINALIZE: kind 1 gives 4 there but 10 in DYNAMIC. Exceptions of other types end in 99, even
    // a thrown int.
    const std::tuple<FaultyChannel::Step, std::function<void()>, int, std::size_t> cases[] = {
        {PREPARE, [] {}, 9, 2},
        {FINALIZE, [] {}, 3, 4},
        {FINALIZE, channelError(1), 4, 3},
        {FINALIZE, channelError(2), 5, 3},
        {FINALIZE, channelError(3), 6, 3},
        {FINALIZE, channelError(4), 6, 3},
        {FINALIZE, channelError(5), 99, 3},
        {FINALIZE, channelError(6), 10, 3},
        {DYNAMIC, channelError(1), 10, 3},
        {STATIC, [] { throw std::bad_alloc(); }, 99, 3},
        {PREPARE, [] { throw 42; }, 99, 2},
    };
    for (const auto& [step, misbehave, result, reports] : cases) {
        FaultyChannel::faultyStep = step;
        FaultyChannel::misbehave = misbehave;
        // The exact counts also show that a failed request lets go of its observer. One that was
        // still registered would get the reports of the next round twice, 8 instead of 4 in the
        // second.
        observer.reports.clear();
        log.clear();
        EXPECT_EQ(print(FORMAT_XML, &observer).result, result);
        EXPECT_EQ(observer.reports.size(), reports) << result;
        EXPECT_THAT(log.errors(), testing::Not(IsEmpty())) << result;
    }
}

TEST(OutputChannelException, EndsInItsKind) {
    // ACCESS_DENIED has the number 4, which ends the text. It is the kind that channelError(4)
    // throws above, where the API answers with 6.
    const OutputChannelException e("kaputt", "Ort.cpp:1", OutputChannelException::ACCESS_DENIED,
                                   std::runtime_error("innen"));
    EXPECT_STREQ(e.what(), "Exception in: Ort.cpp:1, Grund: kaputt ---- Inner Exception: innen, Fehlercode: 4");
}

TEST_F(PrintRequest, FailsWithoutABuffer) {
    // Goes to the API directly with an artefact whose outputBuffer is not set.
    EXPECT_EQ(api->createArtefacts(*fall, {{.outputFormat = FORMAT_XML}}, nullptr, nullptr), 99);
    EXPECT_THAT(log.errors(),
                Contains("Datensenke ist NULL. Daten werden NICHT ausgegeben! - Aufruf wird abgebrochen"));
}

TEST_F(PrintRequest, OutlivesAnObserverThatThrows) {
    // The report is stored before the callback runs, so the size counts 1, 2, 3, 4: odd reports
    // throw a std::exception, even ones an int. The int carries no text, so every second log line
    // ends without a "Fehlermeldung". All four reports arrive and the print still succeeds.
    observer.onReport = [&] { observer.reports.size() % 2 ? throw std::runtime_error("oje") : throw 42; };
    EXPECT_EQ(print(FORMAT_XML, &observer).result, 0);
    const std::string message = "Exception bei der Benachrichtigung eines Listeners - wird ignoriert";
    EXPECT_THAT(log.errors(),
                ElementsAre(message + ". Fehlermeldung: oje", message, message + ". Fehlermeldung: oje", message));
}

TEST_F(PrintRequest, TellsEachRegisteredListenerOnceUntilItIsRemoved) {
    const auto listener = makeIntrusive<PrintStateListenerImpl>(&observer);
    // The same listener is refused a second time, and so is null. Either would otherwise change
    // the number of reports below.
    EXPECT_TRUE(api->addPrintStateListener(listener));
    EXPECT_FALSE(api->addPrintStateListener(listener));
    EXPECT_FALSE(api->addPrintStateListener(nullptr));
    print(FORMAT_XML);
    EXPECT_TRUE(api->removePrintStateListener(listener));
    EXPECT_FALSE(api->removePrintStateListener(listener));
    print(FORMAT_XML);
    // Four reports come from the first print and none from the second, which runs after the
    // removal. The three errors are the three refused calls: the second add, the add of null and
    // the second remove.
    EXPECT_EQ(observer.reports.size(), 4U);
    EXPECT_EQ(log.errors().size(), 3U);
}

using Library = PrintRequest;

TEST_F(Library, RefusesRequestsBetweenShutDownAndTheNextStartUp) {
    const std::string before = print(FORMAT_XML).document;
    finalize_redaverar();
    // A second shut-down in a row has to be harmless.
    finalize_redaverar();
    EXPECT_EQ(PrintAPI::getObjectFactory(), nullptr);
    // The API object from the fixture outlives the library. It answers with 7 and does not tell
    // the observer, since no phase begins.
    EXPECT_EQ(print(FORMAT_XML, &observer).result, 7);
    EXPECT_THAT(observer.reports, IsEmpty());

    // Starting up twice is allowed too. The print below still goes through the old `api`, which
    // works again because the state belongs to the library and not to the object.
    const std::unique_ptr<IPrintAPI> second(init_redaverar());
    const std::unique_ptr<IPrintAPI> third(init_redaverar());
    const Printout after = print(FORMAT_XML);
    EXPECT_EQ(after.result, 0);
    EXPECT_EQ(after.document, before);
}

TEST_F(Library, AnnouncesEachStepOfStartUpAndShutDown) {
    // Created before the calls, so that it records every step from the start.
    const LogCapture info(LogCapture::Level::INFO);
    const std::unique_ptr<IPrintAPI> second(init_redaverar());
    // One call is enough after two start-ups, the fixture's and the one above: they are not
    // counted, and all steps of the shut-down follow.
    finalize_redaverar();
    EXPECT_THAT(info.messages(LogCapture::Level::INFO),
                ElementsAre("Initialisierung der ObjectFactory...", "Initialisierung der VEmO-Schnittstellen... ",
                            "Initialisierung der Businesslogik...", "Initialisierung des PDF-Ausgabekanals...",
                            "Initialisierung der Print API...", "Initialisierung beendet!", "Finalisiere REdAVerar",
                            "Finalisierung des PDF-Ausgabekanals", "Finalisierung des XML-Ausgabekanals",
                            "Abbau der ObjectFactory", "Finalisierung von REdAVerar beendet"));
}

TEST_F(Library, CreatesTheClassesOfTheEngineByName) {
    const char* classes[] = {"Bedingung_istWahr",
                             "Bedingung_istGesetzt",
                             "Bedingung_arithmetisch",
                             "Bedingung_variablenWert",
                             "Bedingung_einmaligWahr",
                             "FormatFinder",
                             "FormatTemplateTreeIndexed",
                             "FormatTemplateRendererIndexed",
                             "FormatTemplateUpdateStrategyIndexed",
                             "FormatTemplateUpdateStrategyField",
                             "FormatTemplateUpdateStrategySet",
                             "FormatTemplateSelectStrategyField",
                             "FormatTemplateSelectStrategyIndexed",
                             "FormatTemplateSelectStrategySet",
                             "IteratorAttendantDebug",
                             "OutputChannelDump"};
    for (const std::string name : classes) {
        // The factory finds a class by the name of its allocator or by its own name. Both ways
        // must lead to the same class, but to a new object on each call.
        const BaseIntrusivePtr<BaseObject> byName(objectFactory->allocateObject("Allocator" + name));
        const BaseIntrusivePtr<BaseObject> byClass(objectFactory->allocateObjectForClassname(name));
        // Has to stop here, because both pointers are dereferenced next.
        ASSERT_TRUE(byName && byClass) << name;
        EXPECT_NE(byName, byClass);
        // typeid gives the class of the object itself, and not BaseObject, when it is applied to a
        // reference to a polymorphic type.
        const BaseObject& first = *byName;
        const BaseObject& second = *byClass;
        EXPECT_EQ(typeid(first), typeid(second)) << name;
        // A mangled name holds each identifier after its length.
        EXPECT_THAT(typeid(first).name(), HasSubstr(std::to_string(name.size()) + name));
    }
}

TEST_F(Library, TellsItsVersions) {
    // Compared as whole texts, including the blanks after the commas, so a new version has to be
    // entered here as well.
    EXPECT_STREQ(getVemoSharedLibProductversion().text, "13, 5, 4, 44615");
    EXPECT_STREQ(getVemoSharedLibFileversion().text, "2011, 06, 14, 0");
}

}  // namespace
