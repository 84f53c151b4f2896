/*
 * Runs the fixations of a description and checks which templates they print, which variables they
 * leave behind and which errors they log. The field A is printed after them, so a variable seen at
 * its node "zeile" has outlived its fixation, while the nodes of the fixations show what held at
 * their turn. Probe stands for a class that a description names. The engine creates and destroys
 * it, so its events are static and are cleared before each test.
 */
#include <stdexcept>

#include "print/formatting/fixations/FormatFixationExternalClass.h"
#include "print/util/ObjectFactory.h"
#include "support/PrintFixture.h"

using namespace testing;

namespace {

/// Exports the field that its parameter "feld" names as "export.feld", and the number of expected names as
/// "export.anzahl". It throws in the operation that its parameter "wirft" names.
class Probe : public FormatFixationExternalClass {
public:
    Probe() { events.emplace_back("new"); }
    ~Probe() override { events.emplace_back("delete"); }

    // Exports first and throws last, so a failing call has already filled the exports. That lets a
    // test check that they are thrown away.
    void evaluate(FormatState* state, const std::vector<VEmOString>& exportNames, const SimplyTypedMap* parameters,
                  SimplyTypedMap* exports) override {
        exports->setStringVariable("export.anzahl", std::to_string(exportNames.size()));
        if (VEmOString field; parameters->getStringVariable("feld", field)) {
            // The entry "still" counts by being there, whatever its value, and keeps a missing
            // field out of the log. "Nr. " goes in front of the field's text.
            exportDataField(state, field, exports, "export.feld", parameters->hasEntry("still"), "Nr. ");
        }
        // Kept in the object because finalize() gets no parameters, so finalize() can throw only
        // if it is called on the same object as evaluate().
        parameters->getStringVariable("wirft", throwsIn_);
        record("evaluate");
    }

    void finalize(FormatState* /*state*/) override { record("finalize"); }

    static inline std::vector<std::string> events;

private:
    void record(const char* operation) const {
        // The event is noted before the throw, so an operation that fails still shows in the list.
        if (events.emplace_back(operation) == throwsIn_) {
            throw std::runtime_error(operation);
        }
    }

    VEmOString throwsIn_;
};

using AllocatorProbe = Allocator<Probe>;

class Fixations : public PrintFixture {
protected:
    Fixations() {
        PRINT_REGISTER(objectFactory, AllocatorProbe);
        Probe::events.clear();
        // The value looks like a reference to a variable but is typed text, and has to print as it
        // stands.
        addField("A", "${geheim}");
    }

    /// The fixations may print "kopf"; the field A is printed afterwards as "zeile".
    XmlDump run(const std::string& fixations) {
        // "falls" has one alternative, which needs the variable "v". Without it the id leads to no
        // template.
        describe("<fixierungen>" + fixations + R"(</fixierungen>
            <formatvorlagen>
                <vorlage id="kopf"/> <vorlage id="zeile"/>
                <bedingtevorlage id="falls"><alternativen><alternative>
                    <bedingung auswerten="Bedingung_istGesetzt" varname="v"/> <vorlage id="gesetzt"/>
                </alternative></alternativen></bedingtevorlage>
            </formatvorlagen>
            <laufdaten><feld id="A" vorlageRef="zeile"/></laufdaten>)");
        // Leaves only the messages of the print itself for the test.
        log.clear();
        return dump();
    }
};

}  // namespace

// The two elements differ in their default: "ausgabe" drops its variables afterwards,
// "globalevariablen" keeps them. The attribute "lokalevariablen" turns either round. With a
// "vorlageRef" both print.
TEST_F(Fixations, VariablesLastAsLongAsTheElementSays) {
    const struct {
        std::string tag;
        std::string attributes;
        const char* afterwards;
    } cases[] = {
        {"ausgabe", "", "(unset)"},
        {"ausgabe", "lokalevariablen='false'", "wert"},
        {"globalevariablen", "", "wert"},
        {"globalevariablen", "lokalevariablen='true'", "(unset)"},
    };
    for (const auto& [tag, attributes, afterwards] : cases) {
        SCOPED_TRACE(tag + " " + attributes);
        const XmlDump result = run("<" + tag + " vorlageRef='kopf' " + attributes +
                                   "><variable varname='v' varstringwert='wert'/></" + tag + ">");
        EXPECT_EQ(result.node("kopf").path, "staticOutput/container/fixation");
        EXPECT_EQ(result.node("kopf")["v"], "wert");
        EXPECT_EQ(result.node("zeile")["v"], afterwards);
    }
}

// The parameter "gast" makes gruss "Hallo Welt", and the next fixation makes v "Hallo Welt!" from
// that. Its variable is set before the template is chosen, or "falls" would find none. The later
// "Adieu" does not reach the node that was printed before it.
TEST_F(Fixations, RunInOrderAndSeeWhatIsSetSoFar) {
    artefact.parameters.put("gast", "Welt", true);
    const XmlDump result = run(R"(
        <globalevariablen><variable varname="gruss" varstringwert="Hallo ${gast}"/></globalevariablen>
        <ausgabe vorlageRef="falls"><variable varname="v" varstringwert="${gruss}!"/></ausgabe>
        <globalevariablen><variable varname="gruss" varstringwert="Adieu"/></globalevariablen>
        <ausgabe vorlageRef="kopf"/>)");
    EXPECT_THAT(result.vorlagen(), ElementsAre("gesetzt", "kopf", "zeile"));
    EXPECT_EQ(result.node("gesetzt")["v"], "Hallo Welt!");
    EXPECT_EQ(result.node("gesetzt")["gruss"], "Hallo Welt");
    EXPECT_EQ(result.node("kopf")["gruss"], "Adieu");
}

// Each fault costs one error, and the fixation after it still prints. "export.anzahl" tells
// whether something was left: the second case sets it itself, and the last one exports it just
// before the throw.
TEST_F(Fixations, OneThatFailsIsLoggedAndLeavesNothingBehind) {
    const std::pair<std::string, const char*> cases[] = {
        {"<block/>", "Unbekanntes Fixierungselement"},
        {"<ausgabe vorlageRef='falls'><variable varname='export.anzahl' varstringwert='1'/></ausgabe>",
         "Kann Vorlage \"falls\" fuer Fixierungselement nicht finden"},
        {"<fixierungsklasse vorlageRef='kopf'/>", "Fixierungsklasse ohne Klassennamen"},
        {"<fixierungsklasse klassenname='Fehlt'/>", "Fixierungsklasse \"Fehlt\" schlug fehl"},
        {"<fixierungsklasse klassenname='FormatFinder'/>", "ist nicht von FormatFixationExternalCall abgeleitet"},
        {"<fixierungsklasse klassenname='Probe' wirft='evaluate'/>",
         "Ausfuehrung der externen Fixierungsklasse \"Probe\""},
    };
    for (const auto& [fixation, error] : cases) {
        SCOPED_TRACE(fixation);
        const XmlDump result = run(fixation + "<ausgabe vorlageRef='kopf'/>");
        EXPECT_THAT(log.errors(), ElementsAre(HasSubstr(error)));
        EXPECT_THAT(result.vorlagen(), ElementsAre("kopf", "zeile"));
        EXPECT_EQ(result.node("zeile")["export.anzahl"], "(unset)");
    }
}

// "exportvariablen" lists what is expected and filters nothing. The first class sets neither of
// its two names, so each gets an error, while the empty entry between the commas gets none. Its
// throw in finalize() does not keep the second class from running, which expects one name and so
// exports "1". The parameter "feld" stays with the call.
TEST_F(Fixations, APreparationExportsAllThatItSetsAndMissingNamesAreLogged) {
    const XmlDump result = run(R"(
        <fixierungsklasse klassenname="Probe" exportvariablen="export.feld,,export.anderes" feld="B" wirft="finalize"/>
        <fixierungsklasse klassenname="Probe" exportvariablen="export.anzahl" feld="B" still="ja"/>)");
    EXPECT_EQ(result.node("zeile")["export.anzahl"], "1");
    EXPECT_EQ(result.node("zeile")["feld"], "(unset)");
    EXPECT_THAT(log.errors(), ElementsAre("Das Feld B konnte nicht als Variable export.feld exportiert werden!",
                                          StartsWith("Variable \"export.feld\" wurde von externer"),
                                          StartsWith("Variable \"export.anderes\" wurde von externer"),
                                          HasSubstr("Ausfuehrung von finalize")));
}

// The reference in the parameter "feld" is resolved to "A" before the class sees it. The text of
// field A is not resolved, though "geheim" is set, not even when "kopie" takes it over.
TEST_F(Fixations, AnExportedFieldPrintsAsItWasTyped) {
    const XmlDump result = run(R"(
        <globalevariablen>
            <variable varname="geheim" varstringwert="verraten"/> <variable varname="kennung" varstringwert="A"/>
        </globalevariablen>
        <fixierungsklasse klassenname="Probe"><variable varname="feld" varstringwert="${kennung}"/></fixierungsklasse>
        <globalevariablen><variable varname="kopie" varstringwert="[${export.feld}]"/></globalevariablen>)");
    EXPECT_EQ(result.node("zeile")["export.feld"], "Nr. ${geheim}");
    EXPECT_EQ(result.node("zeile")["kopie"], "[Nr. ${geheim}]");
}

TEST_F(Fixations, APreparationLivesForOneCall) {
    // The second element names no class and must not reach the object of the first.
    run("<fixierungsklasse klassenname='Probe'/> <fixierungsklasse/>");
    ObjectAllocator* allocator = nullptr;
    // Hands the allocator over to the test, which deletes it. The next print then cannot create a
    // Probe, so a fifth event could only come from an object kept since the first print.
    objectFactory->unregisterAllocator("AllocatorProbe", allocator);
    delete allocator;
    dump();
    EXPECT_THAT(Probe::events, ElementsAre("new", "evaluate", "finalize", "delete"));
}
