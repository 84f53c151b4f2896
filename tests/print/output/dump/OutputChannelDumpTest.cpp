/*
 * Checks the XML dump of the output tree, once by driving the channel by hand and otherwise by
 * printing a small document through the fixture. A test sets the channel's attributes, prints, and
 * then looks at the paths, variables or template names of the dumped nodes. The error log is part
 * of several expectations, since the channel passes over what it cannot write as asked and reports
 * it there. The last test covers output buffers that refuse the data.
 */
#include "host/vemoutil/Latin9.h"
#include "host/vemoutil/VEmOFileBuffer.h"
#include "host/vemoutil/VEmOMemoryBuffer.h"
#include "print/formatting/OutputNode.h"
#include "print/output/dump/OutputChannelDump.h"
#include "support/PrintFixture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using vemo::print::output::xml::OutputChannelDump;

namespace {

struct DumpChannel : PrintFixture {
    DumpChannel() { addField("A", "1"); }

    // Replaces the channel's settings and describes the document again, so a test may call it more
    // than once. The values are picked for the element names test: "Ärger", "b-1" and "c" can be
    // XML names, "1 <2>" cannot, and "x:y" is refused too.
    void configure(const std::string& attributes) {
        components[FORMAT_XML] =
            R"(<komponente name="FormatOutputChannel" klassenname="OutputChannelDump" )" + attributes + "/>";
        describe(R"(<formatvorlagen><vorlage id="kopf"/><vorlage id="block"/><vorlage id="feld"/></formatvorlagen>
                    <fixierungen><ausgabe vorlageRef="kopf" a="1"/></fixierungen>
                    <laufdaten><block vorlageRef="block" außen="Ärger" innen="b-1" schlecht="1 &lt;2&gt;">
                      <feld id="A" vorlageRef="feld" außen="x:y" innen="c"/>
                    </block></laufdaten>)");
    }

    // Prints the document anew on each call, so whatever that run logs is added to the log as
    // well.
    std::vector<std::string> paths() {
        const XmlDump document = dump();
        std::vector<std::string> paths;
        for (const XmlDump::Node& node : document.nodes()) {
            paths.push_back(node.path);
        }
        return paths;
    }
};

TEST_F(DumpChannel, WritesOneIndentedLineForEachTagToAFileOfItsOwn) {
    FormatContext context("", 7, nullptr);
    context.setIntVariable("i", -5);
    context.setUnsignedVariable("u", 4000000000);
    context.setStringVariable("s", "\"ä\" <&>"_latin9);
    OutputNode node(OutputNode::STATIC, makeIntrusive<OutputContext>(context));
    node.addChild(makeIntrusive<OutputNode>(OutputNode::COMPLEX, nullptr));
    // This end node has no container to close. It leaves no tag in the file, only the error
    // expected at the end of the test.
    node.addChild(makeIntrusive<OutputNode>(OutputNode::CONTAINER_END_NODE, nullptr));

    OutputChannelDump channel;
    vemo::common::VemoTypedMap parameters;
    // The calls must come in this order: prepare, static part, dynamic part, finalize. The file is
    // read only after finalizeOutput, which completes it.
    channel.prepareOutput("", nullptr, parameters);
    channel.addStaticOutput(&node);
    channel.addDynamicOutput(nullptr);
    EXPECT_EQ(channel.finalizeOutput(), OutputChannelDump::RUN_MODE_CONTINUE);

    // The variables come out sorted by name, not in the order they were set. Quotes stay as they
    // are in element content, while <, & and > are escaped. A node without a context gets no
    // context element, and the null dynamic node leaves its section empty.
    EXPECT_EQ(vemo::util::latin9ToUtf8(folder.read("dump.xml")), R"(<?xml version="1.0" encoding="ISO-8859-15"?>
<xmldump>
    <staticOutput>
        <fixation>
            <node>
                <context id="7">
                    <variable name="i" type="int">-5</variable>
                    <variable name="s" type="vemo::VEmOString">"ä" &lt;&amp;&gt;</variable>
                    <variable name="u" type="unsigned">4000000000</variable>
                </context>
            </node>
            <complexNode>
                <node>
                </node>
            </complexNode>
        </fixation>
    </staticOutput>
    <dynamicOutput>
    </dynamicOutput>
</xmldump>
)");
    EXPECT_THAT(log.errors(), ElementsAre("Unbekannter Ausgabeknotentyp mit Typ-ID=4. Wird ignoriert."));
}

// Latin-9 has no character from 0x80 to 0x9F: they are control characters, as those below the blank are.
TEST_F(DumpChannel, KeepsEveryCharacterThatXmlCanHold) {
    configure("");
    std::string text;
    std::string printable;
    // The counter is an int because a char could not go past 0xFF to end the loop.
    for (int byte = ' '; byte <= 0xFF; ++byte) {
        text += static_cast<char>(byte);
        printable += byte >= 0x80 && byte <= 0x9F ? '?' : static_cast<char>(byte);
    }
    // These need care in XML: "]]>" may not stand in character data, and a parser turns a bare
    // carriage return into a line feed, and tabs and breaks in an attribute into blanks.
    text += "]]>\r\n\t";
    printable += "]]>\r\n\t";
    artefact.parameters.put(printable, std::string(40000, 'x') + text + std::string("\0\x1B", 2), true);
    const std::string utf8 = vemo::util::latin9ToUtf8(printable);
    EXPECT_EQ(dump().node("kopf")[utf8], std::string(40000, 'x') + utf8 + "??");
}

TEST_F(DumpChannel, LeavesOutWhatIsSwitchedOff) {
    // The words may be separated by blanks or, as further down, by commas. The node keeps its
    // variable despite "context"; it is "contexts" that removes the variables. vorlageRef does not
    // show up among them although it is listed.
    configure(R"(disableDumpElements="complexNodes containerEnd context" public.variables.list="a, vorlageRef")");
    EXPECT_THAT(paths(), ElementsAre("staticOutput/container/fixation"));
    EXPECT_THAT(dump().node("kopf").variables, ElementsAre(std::pair("a", "1")));

    configure(R"(disableDumpElements="nofixations,containerBegin,contexts")");
    EXPECT_THAT(paths(), ElementsAre("dynamicOutput/complexNode", "dynamicOutput/complexNode/complexNode",
                                     "dynamicOutput/complexNode/complexNode/complexNode"));
    EXPECT_THAT(dump().node("feld").variables, testing::IsEmpty());
}

// A node whose template is misspelt shows its parent's; one whose template a condition chose must show that one.
TEST_F(DumpChannel, NamesTheTemplateOfEveryNodeAlsoOneThatAConditionChose) {
    addField("B", "2");
    describe(R"(<formatvorlagen><vorlage id="block"/>
                  <bedingtevorlage id="wahl"><alternativen><alternative><bedingung auswerten="Bedingung_istWahr"/>
                    <vorlage/></alternative></alternativen></bedingtevorlage></formatvorlagen>
                <laufdaten><block vorlageRef="block"><feld id="A" vorlageRef="wahl"/><feld id="B"/></block></laufdaten>)");
    // The chosen inner template has no id, so the node shows "wahl", the id of the conditional
    // one. Field B names no template and shows the "block" of its parent.
    EXPECT_THAT(dump().vorlagen(), ElementsAre("block", "wahl", "block"));
}

TEST_F(DumpChannel, TurnsVariablesThatAreXmlNamesIntoElements) {
    configure(R"(variablesAsOpeningTagnames="außen,redaverar.framework.mode,schlecht,innen")");
    // Accepted values replace the complexNode tag, nested in the order of the list: außen, then
    // innen. The field's own außen is refused, so only its innen adds an element.
    EXPECT_THAT(paths(), ElementsAre("staticOutput/container/fixation", "dynamicOutput/container/complexNode",
                                     "dynamicOutput/container/complexNode/Ärger/b-1",
                                     "dynamicOutput/container/complexNode/Ärger/b-1/c"));
    // By the variable, whose value may be a taxpayer's.
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr(">schlecht<"), HasSubstr(">außen<"), HasSubstr(">schlecht<")));
    EXPECT_THAT(log.errors(), testing::Each(testing::Not(testing::AnyOf(HasSubstr("<2>"), HasSubstr("x:y")))));
}

TEST_F(DumpChannel, ALostWriteFailsTheRequest) {
    configure("");
    VEmOMemoryBuffer closed;
    closed.close();
    // On Linux, writing to /dev/full fails as if the disk had no space left.
    VEmOFileBuffer full("/dev/full", 1000);
    // The list type is spelled out because the two addresses have different pointer types, from
    // which none could be deduced.
    for (VEmOBuffer* buffer : std::initializer_list<VEmOBuffer*>{&closed, &full}) {
        EXPECT_EQ(api->createArtefacts(*fall, {{.outputFormat = FORMAT_XML, .outputBuffer = buffer}}, nullptr, nullptr),
                  IPrintAPI::RESULT_NOT_FINALIZED);
    }
    // Both rounds share one log, hence two matches. Contains lets other errors stand beside them.
    EXPECT_THAT(log.errors(), Contains(HasSubstr("nicht vollstaendig geschrieben")).Times(2));
}

}  // namespace
