/*
 * Runs whole print requests and single channels to pin down how a tree of output nodes becomes one
 * HTML document. Text fragments hold commands between @@@ marks; the root fragment takes in the
 * form's fragment, which takes in those of its fields. The first fixture goes through the print
 * API with XML built from strings, so changed settings count only after configure(). The second
 * calls prepare, add and finalize itself and can thus inspect nodes, reference counts and
 * exceptions. Failures are read from result codes, exceptions, the document and the captured log.
 */
#include <csignal>

#include <sys/resource.h>

#include "host/vemoutil/VEmOFileBuffer.h"
#include "host/vemoutil/VEmOMemoryBuffer.h"
#include "print/output/OutputWriterVEmOBuffer.h"
#include "print/output/assembled/OutputChannelAssembled.h"
#include "print/output/assembled/reader/FormatIdToFragmentIdFile.h"
#include "print/output/assembled/writer/AssembledFormatterHTML.h"
#include "print/output/assembled/writer/AssembledOutputWriterByteBuffer.h"
#include "print/output/assembled/writer/AssembledOutputWriterFile.h"
#include "support/PrintFixture.h"

namespace {

using namespace vemo::print::output::assembled;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

MATCHER(HasText, "") {
    return std::get<0>(arg).find(std::get<1>(arg)) != std::string::npos;
}

/// Prints forms "bogen" with the fields A, B and C, whose templates are "a", "b" and "c".
class Assembled : public PrintFixture {
protected:
    static constexpr const char* fileWriter = R"(klassenname="AssembledOutputWriterFile" dateiname="out.html")";

    Assembled() {
        addFields({{"A", "eins"}, {"B", "zwei"}, {"C", "drei"}});
        addFragment("root", "@@@<includeChildren/>@@@");
        addFragment("bogen", "@@@<includeChildren/>@@@");
        // With these fragments a plain html() gives "(eins)(zwei)(drei)": the outer brackets of
        // the raw string belong to its syntax, the inner ones to the text.
        for (const char* vorlage : {"a", "b", "c"}) {
            addFragment(vorlage, R"((@@@<echo message="${feld.wert}"/>@@@))");
        }
        configure();
    }

    /// Also empties the caches.
    void configure() {
        // The three gaps take used, channel and writer in this order, the first two inside the
        // channel's element, the third as the writer's attributes. A test that changes one of them
        // must come through here again.
        components[FORMAT_HTML] = vemo::util::formatString(R"(
            <komponente name="FormatOutputChannel" klassenname="OutputChannelAssembled" benutzeKomponenten="%s" %s/>
            <komponente name="mapper" klassenname="FormatIdToFragmentIdFile" fragmentBaseDirectory="fragments/"
                        fragmentFilenameSuffix=".html" rootFragmentName="root"/>
            <komponente name="writer" %s/>
            <komponente name="formatter" klassenname="AssembledFormatterHTML"/>
            <komponente name="abbreviationService" klassenname="AbbreviationService" abbrev.file.path="short.txt"/>
            <komponente name="other" klassenname="FormatFinder"/>
            <komponente name="FormatTemplateRenderer" klassenname="FormatTemplateRendererIndexed"
                        benutzeKomponenten="properties,public"/>
            <komponente name="properties" klassenname="PropertyPublisherAttendant" exportModus="MAPPING"/>
            <komponente name="public" klassenname="PublicPropertyPublisherAttendant"/>)",
                                                           used, channel, writer);
        describe(R"(
            <formatvorlagen><vorlage id="bogen"/><vorlage id="a"/><vorlage id="b"/><vorlage id="c"/></formatvorlagen>
            <laufdaten><vordruck vorlageRef="bogen">
                <feld id="A" vorlageRef="a"/><feld id="B" vorlageRef="b"/><feld id="C" vorlageRef="c"/>
            </vordruck></laufdaten>)");
        artefact.parameters.put("steuernummer_oder_ordnungsbegriff_seite1", "143/113/10010", true);
        log.clear();
    }

    /// The document when this is the fragment of a form.
    std::string htmlOfForm(std::string_view fragment) {
        // The order matters: a fragment already in the cache would be served with its old text, so
        // the cache is emptied after the file is written.
        addFragment("bogen", fragment);
        configure();
        return html();
    }

    // Reconfigures by itself, so callers only set the members or fragments first. The log is
    // emptied on the way, hence the error found stems from this print.
    void expectFailure(IPrintAPI::print_result_t result, const char* error) {
        configure();
        const Printout printout = print(FORMAT_HTML);
        EXPECT_EQ(printout.result, result) << error;
        EXPECT_EQ(printout.document, "");
        EXPECT_THAT(log.errors(), Contains(HasSubstr(error)));
    }

    std::string used = "mapper,writer,formatter";
    std::string channel;
    std::string writer = R"(klassenname="AssembledOutputWriterByteBuffer")";
};

TEST_F(Assembled, UnfoldsTheOutputTreeIntoFragments) {
    // Form 2 has B alone, so the root's command unfolds two forms: three fields, then one.
    // Entities, the reference ${x} and the line end in a fragment's plain text pass through
    // unchanged; the echo does resolve its reference.
    addFields({{.kennung = "B", .wert = "vier", .vordruck = 2}});
    addFragment("root", "<html>&auml;ä ${x}\r\n@@@<includeChildren/>@@@</html>");
    EXPECT_EQ(htmlOfForm(R"(<p>@@@<includeChildren/>@@@@@@<echo message="${vorlageID}"/>@@@</p>)"),
              "<html>&auml;ä ${x}\r\n<p>(eins)(zwei)(drei)bogen</p><p>(vier)bogen</p></html>"_latin9);
    EXPECT_THAT(log.messages(), ElementsAre());
}

// A fragment is Latin-9: written as UTF-8 each umlaut prints as two letters, and Windows quotation marks as "?".
TEST_F(Assembled, AFragmentInAnotherEncodingIsSaidWithItsLine) {
    folder.write("fragments/a.html",
                 "\n<p>Stra\xC3\x9F"
                 "e</p>\nM\xC3\xBCller\n");
    folder.write("fragments/b.html",
                 "\x84"
                 "b\x93\n\nx\x80\n");
    folder.write("fragments/c.html", "(M\xFCller \xA4)\n");
    configure();
    html();
    const std::string windows =
        " von fragments/b.html enthaelt Bytes von 0x80 bis 0x9F, fuer die Latin-9 kein Zeichen hat; sie werden als >?< "
        "gedruckt";
    EXPECT_THAT(log.warnings(),
                ElementsAre("Zeile 2 von fragments/a.html sieht nach UTF-8 aus; das Fragment wird als Latin-9 gelesen",
                            "Zeile 1" + windows, "Zeile 3" + windows));
}

// select filters but does not sort: "c,a" gives (eins)(drei). exclude wins over select, and blanks
// count, so " c" matches nothing. A command inside a failed if is not run: the h without a level
// would otherwise throw.
TEST_F(Assembled, RunsCommands) {
    // In the row with \${x}, x holds the text ${vorlageID} unresolved, since its value is not
    // substituted again; the backslash keeps a reference literal, the unknown y is empty, and set
    // cannot cover the output variable vorlageID.
    const struct {
        const char* fragment;
        const char* document;
        std::vector<const char*> errors{};
    } cases[] = {
        {"", ""},
        {R"(@@@<echo/>@@@@@@<echo message="<'&uuml;'> ÄÖÜäöüß é"/>@@@)",
         "&lt;&#39;&amp;uuml;&#39;&gt; &Auml;&Ouml;&Uuml;&auml;&ouml;&uuml;&szlig; é"_latin9},
        {R"(@@@<set varname="x" varvalue="1"/>@@@@@@<set varname="x" varvalue="${vorlageID}"/>@@@)"
         R"(@@@<set varname="vorlageID" varvalue="hidden"/>@@@@@@<echo message="${x} \${x} ${y} ${vorlageID}"/>@@@)",
         "${vorlageID} ${x}  bogen"},
        {R"(a@@@<set varvalue="1"/>@@@b)", "ab", {"Kein Variablenname angegeben!"}},
        {R"(@@@<includeChildren select="c,a"/>@@@-@@@<includeChildren exclude="a"/>@@@)", "(eins)(drei)-(zwei)(drei)"},
        {R"(@@@<includeChildren select="a,b, c" exclude="a"/>@@@-@@@<includeChildren select=""/>@@@)", "(zwei)-"},
        {R"(a@@@<if expression="ja">@@@b@@@<if expression="${no}">@@@c@@@</if>@@@d@@@</if>@@@e)", "abde"},
        {R"(a@@@<if>@@@b@@@<if expression="1">@@@@@@<h>@@@@@@</if>@@@d@@@</if>@@@e)", "ae"},
        {R"(@@@<if expression="1">@@@a@@@</if>@@@b@@@</if>@@@c)", "abc", {"OHNE oeffnendes"}},
        {R"(a@@@<if expression="1">@@@b)", "ab", {"Passendes @@@</if>@@@-Element fehlt"}},
        {R"(@@@<h level="x">@@@a@@@</h>@@@@@@</h>@@@)", "a"},
        {R"(@@@<configure command="echo" enable="0"/>@@@@@@<configure/>@@@)"
         R"(@@@<echo message="[${FragmentSnippetConfiguration.doEnableCommand.echo}]"/>@@@)",
         "[]"},
        {R"(@@@<configure command="echo"/>@@@)", "", {"Konfigurationskommando fehlerhaft"}},
        {"\x01"
         "a\x1F@@@<echo message=\"\x0B<\x7F\"/>@@@\t\r\n",
         "?a??&lt;\x7F\t\r\n"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.fragment);
        EXPECT_EQ(htmlOfForm(expected.fragment), expected.document);
        // Pointwise also compares lengths, so a row without errors demands that none was logged.
        EXPECT_THAT(log.errors(), testing::Pointwise(HasText(), expected.errors));
    }
}

// x goes from 0 to a to c: fragment a prints 0 and sets a, b prints text, c prints a and sets c,
// and the form's last echo prints c. Commands that arrive through an include thus run before those
// behind it.
TEST_F(Assembled, IncludedCommandsRunInDocumentOrder) {
    addFragment("a", R"(@@@<echo message="${x}"/>@@@@@@<set varname="x" varvalue="a"/>@@@)");
    addFragment("b", "text");
    addFragment("c", R"(@@@<echo message="${x}"/>@@@@@@<set varname="x" varvalue="c"/>@@@)");
    EXPECT_EQ(
        htmlOfForm(R"(@@@<set varname="x" varvalue="0"/>@@@@@@<includeChildren/>@@@@@@<echo message="${x}"/>@@@)"),
        "0textac");
}

TEST_F(Assembled, AFailedIfThatIsNeverClosedHidesTheRestOfItsOwnFragment) {
    // The inner if takes the one closing mark, so the outer stays open and hides the rest of a.
    // The hiding stops at the fragment's end: (drei) still follows, and the form's own surplus
    // closing mark is not used for it.
    addFragment("a", R"(a@@@<if expression="0">@@@hidden@@@<if expression="1">@@@hidden@@@</if>@@@hidden)");
    addFragment("b", R"(b@@@<if expression="0">@@@)");
    EXPECT_EQ(htmlOfForm("@@@<includeChildren/>@@@@@@</if>@@@!"), "ab(drei)!");
    EXPECT_THAT(log.errors(), Contains(HasSubstr("Schliessender IF-Ausdruck nicht vorzufinden")).Times(2));
}

// All forms share one fragment, and their steps stand in the document before the first "if" runs.
TEST_F(Assembled, AnIfOfASharedFragmentDecidesForEachNodeAndEndsAtItsOwnEnd) {
    addFields({{.kennung = "A", .wert = "ja", .vordruck = 2},
               {.kennung = "A", .wert = "nein", .vordruck = 3},
               {.kennung = "A", .wert = "1", .vordruck = 4}});
    addFragment("a", R"(<@@@<if expression="${feld.wert}">@@@@@@<echo message="${feld.wert}"/>@@@@@@</if>@@@>)");
    // x is unset when form 1 runs its if, which leaves only the bar; set then makes it ja for
    // forms 2 to 4. There the field decides: ja and 1 let the echo through, nein leaves the empty
    // pair of angle signs.
    EXPECT_EQ(htmlOfForm(R"(@@@<if expression="${x}">@@@@@@<includeChildren/>@@@@@@</if>@@@)"
                         R"(@@@<set varname="x" varvalue="ja"/>@@@|)"),
              "|<ja>|<>|<1>|");
}

TEST_F(Assembled, TextFromTheCaseIsNeitherReferenceNorCommandNorMarkup) {
    addFields({{.kennung = "A", .wert = R"(${vorlageID} \${x} ${x} @@@<h>@@@ "ü")", .vordruck = 2}});
    // The value is inserted as data: after the echo nothing in it is resolved or parsed again, and
    // only the characters that are escaped for HTML change.
    EXPECT_EQ(htmlOfForm(R"(@@@<set varname="x" varvalue="1"/>@@@@@@<includeChildren select="a"/>@@@)"),
              R"((eins)(${vorlageID} \${x} ${x} @@@&lt;h&gt;@@@ &quot;&uuml;&quot;))");
}

// As in the XML dump: HTML takes them for errors.
TEST_F(Assembled, ControlCharactersOfTheCaseStandAsQuestionMarks) {
    // The explicit length keeps the text behind the \0, where a constructor without it would stop.
    // It is 14 because U+0080 and U+009F take two bytes each in UTF-8. Of the control characters
    // only the tab survives.
    addFields({{.kennung = "A",
                .wert = std::string("A\x01"
                                    "B\x0B"
                                    "C\0D\tE\u0080"
                                    "F\u009F",
                                    14),
                .vordruck = 2}});
    addFragment("a", R"(@@@<echo message="${feld.wert}"/>@@@@@@<dump info="v"/>@@@)");
    const std::string document = htmlOfForm(R"(@@@<includeChildren select="a"/>@@@)");
    EXPECT_THAT(document, HasSubstr("-->\nA?B?C?D\tE?F?<!--"));
    EXPECT_THAT(document, HasSubstr("\t\tfeld.wert=A?B?C?D\tE?F?\n"));
}

TEST_F(Assembled, EchoAbbreviatesBetweenItsTwoEscapes) {
    folder.write("short.txt", "Straße|<i>Sträß.</i>"_latin9);
    used = "mapper,,writer,missing,other,formatter,abbreviationService";
    // Angle signs of the message are escaped before the lookup, so those of the replacement stay
    // markup. Umlauts are converted after it: done earlier, the key Straße would meet Stra&szlig;e
    // and not match. Plain fragment text is not abbreviated at all.
    EXPECT_EQ(htmlOfForm(R"(Straße @@@<echo message="<Straße>"/>@@@)"),
              "Straße &lt;<i>Str&auml;&szlig;.</i>&gt;"_latin9);
    EXPECT_THAT(log.errors(), ElementsAre("Referenzierte Komponente missing konnte nicht geladen werden!"));
}

TEST_F(Assembled, DumpDescribesTheAssembly) {
    used += ",abbreviationService";
    const auto node = [](const std::string& id) { return "\tOutputNode:\n\t\tformatId=" + id + "\n"; };
    const std::string child = "\t--------------Childnode--------------\n";
    EXPECT_EQ(htmlOfForm(R"(@@@<dump/>@@@@@@<dump message="${vorlageID}" info="cXisr"/>@@@)"),
              "<!-- **FragmentSnippetDump**\n-->\n<!-- **FragmentSnippetDump**\n\t${vorlageID}\n" + child + node("a") +
                  child + node("b") + child + node("c") + node("bogen") +
                  "\tFragment-ID: bogen/fragments/bogen.html\n" + node("bogen") +
                  "\tService Registry:\n\tabbreviationService\n-->\n");
}

TEST_F(Assembled, NoDumpedValueEndsTheComment) {
    // HTML ends a comment at --> and also at --!>, so the closing angle sign is escaped after
    // both; the one of script may stay.
    addFields({{.kennung = "A", .wert = "--><script>--!>--->", .vordruck = 2}});
    addFragment(
        "a", R"(@@@<set varname="x" varvalue="1"/>@@@@@@<configure command="h" enable="1"/>@@@@@@<dump info="v"/>@@@)");
    const std::string document = htmlOfForm(R"(@@@<includeChildren select="a"/>@@@)");
    EXPECT_THAT(document, HasSubstr("\tRuntime-Variablen:\n\t\tx=1\n\tAusgabe-Variablen, teils interne Variablen:\n"));
    EXPECT_THAT(document, HasSubstr("\t\tfeld.mzi=1\n"));
    EXPECT_THAT(document, HasSubstr("\t\tfeld.wert=--&gt;<script>--!&gt;---&gt;\n"));
    EXPECT_THAT(log.errors(),
                Contains(HasSubstr("key=\"FragmentSnippetConfiguration.doEnableCommand.h\" keinen Wert")));
}

TEST_F(Assembled, LeavesOutChildrenWhoseFragmentIsMissingOrMalformedAndTriesThemAgain) {
    std::filesystem::remove(folder.path("fragments/a.html"));
    addFragment("b", "b@@@</if/>@@@");
    EXPECT_EQ(html(), "(drei)");
    EXPECT_THAT(log.errors(), Contains(HasSubstr("Kann Fragment fuer Fragment-Id=")).Times(2));

    // No configure() in between: the failed a and b are read again, while c, once parsed, comes
    // from the cache with its old text.
    addFragment("a", "a");
    addFragment("b", "b");
    addFragment("c", "not read again");
    EXPECT_EQ(html(), "ab(drei)");
}

// A fragment that every field uses would otherwise fill the log with one line for each.
TEST_F(Assembled, ParsesAMalformedFragmentOncePerRequestAndReportsItOnce) {
    // Two includes ask for each field's fragment twice in one request, yet the malformed b is
    // parsed and reported once.
    addFragment("root", "@@@<includeChildren/>@@@@@@<includeChildren/>@@@");
    addFragment("b", "b@@@</if/>@@@");
    EXPECT_EQ(html(), "(eins)(drei)(eins)(drei)");
    EXPECT_THAT(log.errors(), Contains(HasSubstr("fragments/b.html: Fehler bei der Interpretation")).Times(1));
    EXPECT_THAT(log.errors(), Contains(HasSubstr("Kann Fragment fuer Fragment-Id=\"b\"")).Times(1));
}

TEST_F(Assembled, ASmallCacheForgetsFragments) {
    // With one place for several fragments, later ones push a out, so its new text is read without
    // configure(), unlike in the test with the default size.
    channel = R"(fragmentCacheSize="1")";
    configure();
    EXPECT_EQ(html(), "(eins)(zwei)(drei)");
    addFragment("a", "a");
    EXPECT_EQ(html(), "a(zwei)(drei)");
}

TEST_F(Assembled, ReportsWhatKeepsItFromMakingADocument) {
    // A missing mapper or writer stops the setup; a missing formatter is reported only as not
    // finalized. So is a malformed root fragment, whereas an unknown command, Echo with a capital,
    // or an h without a level fails as output.
    const struct {
        const char* used;
        const char* root;
        IPrintAPI::print_result_t result;
        const char* error;
    } cases[] = {
        {"writer,formatter", "a", IPrintAPI::RESULT_SETUP_FAILED, "FormatIdToFragmentId-Mapper nicht angegeben"},
        {"mapper,formatter", "a", IPrintAPI::RESULT_SETUP_FAILED, "(OutputWriter) nicht konfiguriert"},
        {"mapper,writer", "a", IPrintAPI::RESULT_NOT_FINALIZED, "nicht vollstaendig konfiguriert"},
        {"mapper,writer,formatter", "a@@@</if/>@@@", IPrintAPI::RESULT_NOT_FINALIZED, "Wurzelfragment ist leer"},
        {"mapper,writer,formatter", "a@@@<Echo/>@@@", IPrintAPI::RESULT_OUTPUT_FAILED,
         "\"<Echo/>\" konnte keine Snippet"},
        {"mapper,writer,formatter", "a@@@<h>@@@", IPrintAPI::RESULT_OUTPUT_FAILED, "Kein Heading-Level angegeben!"},
    };
    for (const auto& expected : cases) {
        used = expected.used;
        addFragment("root", expected.root);
        expectFailure(expected.result, expected.error);
    }
}

TEST_F(Assembled, WritesAFileAndReplacesOneOnlyWhenAllowedTo) {
    writer = fileWriter;
    configure();
    EXPECT_EQ(html(), "");
    EXPECT_EQ(folder.read("out.html"), "(eins)(zwei)(drei)");

    // The refusal must leave the existing file as it was, so the new text may show up only after
    // ueberschreibenWennVorhanden is set.
    addFragment("bogen", "new");
    expectFailure(IPrintAPI::RESULT_NOT_FINALIZED, "\"out.html\" existiert bereits");
    EXPECT_EQ(folder.read("out.html"), "(eins)(zwei)(drei)");

    writer += R"( ueberschreibenWennVorhanden="ja")";
    configure();
    html();
    EXPECT_EQ(folder.read("out.html"), "new");
}

TEST_F(Assembled, ReportsAFileThatItCannotWrite) {
    writer = R"(klassenname="AssembledOutputWriterFile")";
    expectFailure(IPrintAPI::RESULT_EXCEPTION, "Dateiname nicht angegeben");
    writer += R"( dateiname="no/such/folder")";
    expectFailure(IPrintAPI::RESULT_NOT_FINALIZED, "kann nicht fuer die Ausgabe erstellt werden");

    writer = fileWriter;
    configure();
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // Only the soft limit drops to 4 bytes; the hard one keeps its value, so the test can raise
    // the soft one again.
    const rlimit fourBytes{4, unlimited.rlim_max};
    // By default SIGXFSZ kills the process; ignored, it lets the write fail with an error that the
    // writer can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fourBytes);
    const Printout printout = print(FORMAT_HTML);
    setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(printout.result, IPrintAPI::RESULT_NOT_FINALIZED);
    EXPECT_THAT(log.errors(), Contains(HasSubstr("nicht vollstaendig geschrieben")));
}

TEST_F(Assembled, ReportsABufferThatLosesBytes) {
    struct Narrow : VEmOMemoryBuffer {
        std::uint32_t write(const unsigned char* data, std::uint32_t offset, std::uint32_t length) override {
            return VEmOMemoryBuffer::write(data, offset, std::min(length, 1U));
        }
    } narrow;
    VEmOFileBuffer fullDisk("/dev/full", 50);  // takes every write and fails when it is flushed
    artefact.outputFormat = FORMAT_HTML;
    for (VEmOBuffer* buffer : std::initializer_list<VEmOBuffer*>{&narrow, &fullDisk}) {
        artefact.outputBuffer = buffer;
        EXPECT_EQ(api->createArtefacts(*fall, {artefact}, nullptr, nullptr), IPrintAPI::RESULT_NOT_FINALIZED);
    }
    EXPECT_THAT(log.errors(), Contains(HasSubstr("Fehler beim Finalisierung der Ausgabe")).Times(2));
}

TEST_F(Assembled, SetFilenameNamesTheFile) {
    const auto file = writer::AssembledOutputWriterFile::allocate(objectFactory);
    // Writing needs a prepared file; without prepare() it throws. The working order is
    // setFilename, prepare, writeText, finalize, with one result object for both prepare and
    // finalize.
    EXPECT_THROW(file->writeText("too early"), IllegalStateException);
    file->setFilename("named.html");
    writer::AssembledOutputWriter::OperationResult result;
    file->prepare(result);
    file->writeText("text");
    file->finalize(result);
    EXPECT_FALSE(result.hasFailed());
    EXPECT_EQ(folder.read("named.html"), "text");
}

/// The channel driven by hand, over nodes that the test can hold on to.
class AssembledChannel : public PrintFixture {
protected:
    AssembledChannel() {
        const auto mapper = reader::FormatIdToFragmentIdFile::allocate(objectFactory);
        mapper->setFragmentFilenameSuffix(".html");
        mapper->setRootFragmentName("root");
        mapper->setFragmentBaseDirectory("fragments/");
        channel.addComponent(mapper);
        channel.addComponent(writer::AssembledOutputWriterByteBuffer::allocate(objectFactory));
        channel.addComponent(writer::AssembledFormatterHTML::allocate(objectFactory));
        addFragment("root", "@@@<includeChildren/>@@@");
        // top hangs under root because the channel renders what is below the node it gets: the
        // root fragment then includes the children of top.
        root->addChild(top);
    }

    static BaseIntrusivePtr<OutputNode> nodeOf(const VEmOString& formatId) {
        FormatContext context("node", 1, nullptr);
        context.setStringVariable("vorlageID", formatId);
        return makeIntrusive<OutputNode>(OutputNode::COMPLEX, makeIntrusive<OutputContext>(context));
    }

    // One complete request. "stopped" sets a refused run apart from an empty document.
    // sharedByRequests is the same map each time, so whatever is stored there outlasts a request.
    std::string assemble(OutputNode* node) {
        buffer.reset();
        const auto sink = makeIntrusive<vemo::print::output::OutputWriterVEmOBuffer>();
        sink->setVEmOBuffer(&buffer);
        channel.prepareOutput("", sink, sharedByRequests);
        channel.addDynamicOutput(node);
        return channel.finalizeOutput() == OutputChannelAssembled::RUN_MODE_CONTINUE ? buffer.getBytes() : "stopped";
    }

    // Declared before channel and thus destroyed after it; the sink given to the channel is set up
    // with a pointer to buffer.
    VEmOMemoryBuffer buffer;
    vemo::common::VemoTypedMap sharedByRequests;
    OutputChannelAssembled channel;
    BaseIntrusivePtr<OutputNode> root = nodeOf("");
    BaseIntrusivePtr<OutputNode> top = nodeOf("");
};

TEST_F(AssembledChannel, AFormatIdCannotLeaveTheFragmentFolder) {
    using namespace std::string_literals;
    folder.write("secret.html", "secret");
    addFragment("sub/a..b", "nested ");
    addFragment("unbekannte-vorlage", "unknown ");
    // The ids climb out with either slash, begin with one, or carry a NUL, which would cut off an
    // appended .html where a C string is expected; the s suffix keeps that NUL. Dots inside a name
    // are allowed, as sub/a..b shows.
    for (const auto& id : {"../secret"s, "sub\\..\\..\\secret"s, "/sub/a..b"s, "\\sub/a..b"s, "root.html\0"s}) {
        top->addChild(nodeOf(id));
    }
    top->addChild(nodeOf("sub/a..b"));
    // From the null child and the node without a context together come one error and one use of
    // the fragment unbekannte-vorlage.
    top->addChild(nullptr);
    top->addChild(makeIntrusive<OutputNode>(OutputNode::COMPLEX, nullptr));
    EXPECT_EQ(assemble(root.get()), "nested unknown ");
    EXPECT_THAT(log.errors(), Contains(HasSubstr("keine Fragment-Id zuordnen")).Times(5));
    EXPECT_THAT(log.errors(), Contains(HasSubstr("kann keine Vorlage ermittelt werden")).Times(1));
}

TEST_F(AssembledChannel, KeepsNothingOfARequestEvenAfterAnException) {
    addFragment("good", R"(@@@<echo message="${vorlageID}"/>@@@)");
    addFragment("bad", "@@@<h>@@@");
    const auto good = nodeOf("good");
    top->addChild(good);
    const auto holders = [&] {
        // Counts the owners of two nodes and of one context. A pointer to them kept after a
        // request, or after the exception from h, would raise one of the counts.
        return std::tuple(top->getReferenceCount(), good->getReferenceCount(), good->getContext()->getReferenceCount());
    };
    const auto before = holders();

    EXPECT_EQ(assemble(root.get()), "good");
    EXPECT_EQ(holders(), before);
    top->addChild(nodeOf("bad"));
    EXPECT_THROW(assemble(root.get()), IllegalStateException);
    EXPECT_EQ(holders(), before);
}

TEST_F(AssembledChannel, StopsWithoutANodeToRender) {
    EXPECT_EQ(assemble(nullptr), "stopped");
    EXPECT_EQ(assemble(top.get()), "stopped");
    EXPECT_THAT(log.errors(), Contains("Keine Ausgaberepraesentation auffindbar - Abbruch").Times(2));
}

TEST_F(AssembledChannel, RendersOnlyBetweenPrepareAndFinalize) {
    EXPECT_THROW(channel.addDynamicOutput(root.get()), IllegalStateException);
    EXPECT_EQ(assemble(root.get()), "");
    EXPECT_THROW(channel.addDynamicOutput(root.get()), IllegalStateException);
}

TEST_F(AssembledChannel, ACacheSizeThatIsNoTextCountsAsAbsent) {
    const auto parameters = makeIntrusive<SimplyTypedMap>();
    // The value is an int where a text is expected, so it is ignored. As a size, 0 would be
    // refused: FragmentCache(0) throws.
    parameters->setIntVariable("fragmentCacheSize", 0);
    channel.setParameters(parameters);
    EXPECT_EQ(assemble(root.get()), "");
}

TEST_F(AssembledChannel, RefusesAComponentThatOnlyClaimsARole) {
    const auto impostor = makeIntrusive<XMLConfigComponent>();
    for (const int typeCode : {1, 2, 3}) {
        impostor->setTypeCode(typeCode);
        EXPECT_THROW(channel.addComponent(impostor), IllegalArgumentException);
    }
    // This code does not make addComponent throw: the component is merely logged as not installed,
    // and those added before keep working.
    impostor->setTypeCode(1000);
    channel.addComponent(impostor);
    EXPECT_THAT(log.errors(), Contains(HasSubstr("Service wird nicht installiert")));
    EXPECT_EQ(assemble(root.get()), "");
}

}  // namespace
