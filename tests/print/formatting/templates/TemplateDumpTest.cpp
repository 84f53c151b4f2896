// The templates in a whole print request, read back from the XML dump.
#include "print/data/DataField.h"
#include "print/formatting/FormatState.h"
#include "print/formatting/attendant/IteratorAttendant.h"
#include "print/util/ObjectFactory.h"
#include "support/PrintFixture.h"

namespace {

using namespace testing;

/// Publishes what the descriptions below refer to.
class Publisher : public IteratorAttendant {
    using Group = FormatTemplateInstanceGroupAbstract;

    // Writes to the innermost context, so a value ends with the element whose begin event set it.
    // ASSERT_TRUE leaves only this helper, not the test.
    static void set(FormatState* state, std::string_view name, VariableText value) {
        BaseIntrusivePtr<FormatStateVariables> variables;
        ASSERT_TRUE(state->getVariables(variables, FormatState::SCOPE_LOCAL));
        variables->setStringVariable(name, std::move(value));
    }

    void beginPrintout(FormatState* state, Group*, std::uint32_t n) override { set(state, "form", std::to_string(n)); }
    void beginSubArea(FormatState* state, Group*, std::uint32_t n) override { set(state, "area", std::to_string(n)); }
    void beginMultiBlock(FormatState* state, Group*, std::int32_t n) override { set(state, "row", std::to_string(n)); }
    // As literal text, a "${...}" in a typed value is not taken for a reference when the
    // description inserts it.
    void beginField(FormatState* state, FormatTemplateInstanceField*, DataField* field) override {
        set(state, "wert", literalText(field->getWert()));
    }
};
using AllocatorPublisher = Allocator<Publisher>;

class TemplateDump : public PrintFixture {
protected:
    // The description names the class, so it has to be known before the first print.
    TemplateDump() { PRINT_REGISTER(objectFactory, AllocatorPublisher); }

    // The debug attendant runs along in these prints, so a clean log covers it as well.
    void describeLaufdaten(const std::string& laufdaten) {
        describe(
            "<formatvorlagen><vorlage id='zeile'/></formatvorlagen>"
            "<dateniterator><beobachter klasse='Publisher'/><beobachter klasse='IteratorAttendantDebug'/></dateniterator>"
            "<laufdaten>" +
            laufdaten + "</laufdaten>");
    }

    // Each call is a whole print and gives the texts in document order.
    std::vector<std::string> lines() { return dump().values("zeile", "text"); }
};

// A field set, a heading and a text for row 2 inside three nested indexes. "weitere in 47" stands
// once, since area 47 is the only one with a second row, and it comes before that row's fields as
// it does in the description.
TEST_F(TemplateDump, SortsFieldsIntoFormsSubAreasAndRows) {
    describeLaufdaten(R"(
        <vordruck>
          <ueberschrift varname="text" vorlageRef="zeile">Anlage ${form}</ueberschrift>
          <untersachbereich>
            <mehrfachblock>
              <statischerinhaltmzi vorlageRef="zeile"><index wert="2" text="weitere in ${area}"/></statischerinhaltmzi>
              <feldmenge ids="A,B" vorlageRef="zeile" text="${form}/${area}/${row}: ${wert}"/>
            </mehrfachblock>
          </untersachbereich>
        </vordruck>)");
    // After the value come form, row and sub-area: "c" with 1, 2, 47 prints as "1/47/2: c". The
    // fields arrive in reverse, so the order of the output is the engine's own work. In row 2 the
    // set puts A before B, hence b before c.
    addFields(
        {{"A", "e", 2, 1, 0}, {"B", "d", 1, 1, 48}, {"B", "c", 1, 2, 47}, {"A", "b", 1, 2, 47}, {"A", "a", 1, 1, 47}});

    const auto expected = ElementsAre("Anlage 1", "1/47/1: a", "weitere in 47", "1/47/2: b", "1/47/2: c", "1/48/1: d",
                                      "Anlage 2", "2/0/1: e");
    EXPECT_THAT(lines(), expected);
    EXPECT_THAT(lines(), expected) << "from the cached description";
    EXPECT_THAT(log.messages(), IsEmpty());
}

// Goes in from row 999 down to row 1, each with its row number as its text. The output has to
// ascend by number: by text, "10" would come before "2".
TEST_F(TemplateDump, LosesNoRowOfALongReturn) {
    describeLaufdaten(R"(<mzi><feld id="A" vorlageRef="zeile" text="${wert}"/></mzi>)");
    constexpr std::uint32_t rows = 999;
    std::vector<Field> fields;
    std::vector<std::string> expected;
    for (std::uint32_t row = 1; row <= rows; ++row) {
        fields.push_back({"A", std::to_string(rows + 1 - row), 1, rows + 1 - row});
        expected.push_back(std::to_string(row));
    }
    addFields(fields);
    EXPECT_EQ(lines(), expected);
}

// The variable "geheim" is set, so a resolved reference would show as "verraten". "${wert}${wert}"
// would insert itself again and again if inserted text were read once more. The other texts try a
// dotted name, a backslash and a reference that never closes.
TEST_F(TemplateDump, TextFromTheTaxCasePrintsLiterally) {
    describeLaufdaten(R"(<mzi geheim="verraten"><feld id="A" vorlageRef="zeile" text="[${wert}]"/></mzi>)");
    const std::vector<std::string> typed = {"${geheim}", "${wert}${wert}", "${redaverar.framework.mode}", "\\${geheim}",
                                            "${"};
    std::vector<std::string> inBrackets;
    for (const std::string& text : typed) {
        inBrackets.push_back("[" + text + "]");
        // The size just after push_back gives each text a row of its own, counted from 1, so the
        // rows keep the order of the list.
        addFields({{.kennung = "A", .wert = text, .mzi = static_cast<std::uint32_t>(inBrackets.size())}});
    }
    const XmlDump document = dump();
    EXPECT_EQ(document.values("zeile", "wert"), typed);
    EXPECT_EQ(document.values("zeile", "text"), inBrackets);
}

// The backslash is used up where the variable is set, which leaves "${geheim}" as plain text.
// Inserting that at a lower level must not resolve it to "verraten". The five variables come from
// a fixation, from the section and from a block, as attributes and as elements. The last reference
// is escaped at the field itself and prints as "${wert}".
TEST_F(TemplateDump, AnEscapedReferenceStaysTextAtEveryLevelBelow) {
    describe(R"(
        <fixierungen><globalevariablen geheim="verraten" attribut="\${geheim}">
          <variable varname="variable" varstringwert="\${geheim}"/>
        </globalevariablen></fixierungen>
        <formatvorlagen><vorlage id="zeile"/></formatvorlagen>
        <dateniterator><beobachter klasse="Publisher"/></dateniterator>
        <laufdaten lauf="\${geheim}">
          <variable varname="laufvariable" varstringwert="\${geheim}"/>
          <block block="\${geheim}"><mzi>
            <feld id="A" vorlageRef="zeile" text="${attribut} ${variable} ${lauf} ${laufvariable} ${block} \${wert}"/>
          </mzi></block>
        </laufdaten>)");
    // Two rows use the same templates, so the second would show it if printing the first had
    // changed them.
    addFields({{.kennung = "A", .wert = "a", .mzi = 1}, {.kennung = "A", .wert = "b", .mzi = 2}});
    const std::string printed = "${geheim} ${geheim} ${geheim} ${geheim} ${geheim} ${wert}";
    EXPECT_THAT(dump().values("zeile", "text"), ElementsAre(printed, printed));
}

// The second A is ignored, so "a" prints once and "noch einmal" not at all. The element out of
// place costs only itself. The two blocks with one id each keep their field.
TEST_F(TemplateDump, SlipsInTheDescriptionNeitherDropNorDoubleAField) {
    describeLaufdaten(R"(
        <block id="gleich"><block>
          <feld id="A" vorlageRef="zeile" text="${wert}"/>
          <aufzaehlungsvariable varname="x">fehl am Platz</aufzaehlungsvariable>
          <feld id="A" vorlageRef="zeile" text="noch einmal"/>
        </block></block>
        <block id="gleich"><feld id="B" vorlageRef="zeile" text="${wert}"/></block>)");
    addFields({{"A", "a"}, {"B", "b"}});
    EXPECT_THAT(lines(), ElementsAre("a", "b"));
    EXPECT_THAT(log.errors(), IsSupersetOf({HasSubstr("Element >aufzaehlungsvariable< unbekannt"),
                                            HasSubstr("id=[A] existiert mehrfach")}));
}

// The same kind of mistake ends in two different results: a row index inside itself gives a failed
// output, a trigger that holds a field gives an exception. The field has to be there, since it is
// what needs the place.
TEST_F(TemplateDump, ADescriptionThatCannotHoldItsFieldsFailsTheRequest) {
    addField("A", "a");
    describeLaufdaten(R"(<mehrfachblock><mzi><feld id="A"/></mzi></mehrfachblock>)");
    EXPECT_EQ(print(FORMAT_XML).result, IPrintAPI::RESULT_OUTPUT_FAILED);
    describeLaufdaten(R"(<vorlagentrigger><feld id="A"/></vorlagentrigger>)");
    EXPECT_EQ(print(FORMAT_XML).result, IPrintAPI::RESULT_EXCEPTION);
}

}  // namespace
