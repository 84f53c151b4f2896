/*
 * Checks the printing program from outside and two of its building blocks from inside. The outer
 * tests write cases and page descriptions into a temporary folder, start the program through a
 * shell there, and then judge the exit status, the captured stderr and the documents in the output
 * folder. The inner tests call readCase and DataFolder in the test process and look at the
 * returned objects or at the thrown Failure. Both kinds share one fixture, whose constructor lays
 * down a page description, a fragment and a valid case, so a test writes only what differs from
 * them. Files must be in place before the run or call that reads them.
 */
#include <optional>
#include <sstream>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "CaseFile.h"
#include "DataFolder.h"
#include "Failure.h"
#include "host/ruduzaziz/FeldFormat.h"
#include "host/vemoutil/Latin9.h"
#include "support/TempDir.h"
#include "support/XmlDump.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using vemo::data::VEmOErklSteuerFall;
using vemo::data::anmst::VEmOAnmeldeSteuerFall;

namespace {

// The framework builds a new fixture for each test, so the files that one test changes or prints
// are not seen by the next. Within a test they stay: a loop over cases works on what the earlier
// rounds left behind.
struct ExampleHost : testing::Test {
    ExampleHost() {
        // An empty declaration leaves the description without an XML prolog, and the title is
        // UTF-8. With gut.json this gives the smallest print that succeeds: one title line from
        // the template kopf and no field.
        describe("", "Erklärung");
        folder.write("gut.json", R"({"unterfallart": "10", "jahr": 2010})");
        folder.write("data/fragmente/wurzel.html", "<p>Erklärung</p>");
    }

    // Writes the page description that belongs to the year 2010 and Unterfallart 10; a second call
    // puts a new one in its place. The declaration goes before the root element byte for byte, so
    // it may hold a byte order mark. The preparation stands ahead of the title output. Apart from
    // the title the text is plain ASCII, so the bytes of the title alone decide whether the
    // encoding is read correctly.
    void describe(const std::string& declaration, const std::string& title, const std::string& preparation = "") {
        folder.write("data/2010_10.xml", declaration + R"(<redaverar>
            <konfigurationen>
              <konfiguration typ="xml" klienten="swhersteller">
                <komponente name="FormatOutputChannel" klassenname="OutputChannelDump"/>
              </konfiguration>
              <konfiguration typ="xml" klienten="server">
                <komponente name="FormatOutputChannel" klassenname="OutputChannelDump"/>
                <komponente name="FormatDataItemSetFactory" klassenname="DataItemSetFactorySynthetic" csvDatei="a.csv"/>
              </konfiguration>
              <konfiguration typ="html" klienten="swhersteller">
                <komponente name="FormatOutputChannel" klassenname="OutputChannelAssembled"
                            benutzeKomponenten="fragmente,ziel,formatierer"/>
                <komponente name="fragmente" klassenname="FormatIdToFragmentIdFile" fragmentBaseDirectory="fragmente/"
                            rootFragmentName="wurzel.html"/>
                <komponente name="ziel" klassenname="AssembledOutputWriterFile" dateiname="../ziel.html"
                            ueberschreibenWennVorhanden="true"/>
                <komponente name="formatierer" klassenname="AssembledFormatterHTML"/>
              </konfiguration>
            </konfigurationen>
            <formatvorlagen><vorlage id="kopf"/><vorlage id="feld"/></formatvorlagen>
            <fixierungen>)" + preparation + R"(<ausgabe vorlageRef="kopf" titel=")" +
                                             title + R"("/></fixierungen>
            <laufdaten><feld id="A" vorlageRef="feld"/></laufdaten></redaverar>)");
    }

    /// The exit status of the program, run in `folder` after the shell commands of `setup`.
    int run(const std::string& arguments, const std::string& setup = "") {
        // The arguments reach the shell as they are, so a test quotes what the shell must not
        // split. The setup has to end with "&& ", as in "umask 022 && ", because the program name
        // follows it directly. Each run overwrites stdout and stderr in the folder, so these two
        // files tell of the last run only.
        const std::string command =
            "cd '" + folder.path() + "' && " + setup + "'" EXAMPLE_HOST "' " + arguments + " >stdout 2>stderr";
        const int status = std::system(command.c_str());
        return WEXITSTATUS(status);
    }
    // The fixed options come first, and an option given again in the arguments takes precedence
    // over them: "--out ." prints into the folder itself, and "--format html" asks for HTML in
    // spite of the xml here.
    int printXml(const std::string& arguments) { return run("--data data --out out/neu --format xml " + arguments); }

    /// Whether there is a document of that name, in either format.
    bool isPrinted(const std::string& name) {
        return std::filesystem::exists(folder.path("out/neu/" + name + ".xml")) ||
               std::filesystem::exists(folder.path("out/neu/" + name + ".html"));
    }
    // Lists whatever lies in the output folder, so a temporary file left behind shows up too. The
    // order of a directory listing is unspecified, so an exact comparison holds for one entry at
    // most. A missing folder throws.
    std::vector<std::string> documents() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path("out/neu"))) {
            names.push_back(entry.path().filename());
        }
        return names;
    }
    // Reads the xml document alone; a test of the html format has to read its file itself.
    XmlDump dump(const std::string& name) { return XmlDump(folder.read("out/neu/" + name + ".xml")); }

    /// A case of 2010 and Unterfallart 10, unless `members` name others.
    auto readCaseWith(const std::string& members) {
        // Puts the default members ahead of the given ones and ends each with a comma. For
        // "monat": 3 the text becomes {"unterfallart": "10", "jahr": 2010, "monat": 3}. Empty
        // members leave a comma before the closing brace, which is no valid JSON; one of the tests
        // relies on that.
        std::string text = "{";
        for (const auto& [key, value] : {std::pair{"\"unterfallart\"", "\"10\""}, std::pair{"\"jahr\"", "2010"}}) {
            // The key is searched together with its quotes and anywhere in the text, so a nested
            // member of the same name would suppress the default too. With "jahr": null the
            // default year is left out, and the null is what the reader sees.
            if (members.find(key) == std::string::npos) {
                text.append(key).append(": ").append(value).append(", ");
            }
        }
        // The name is the same each time, which is why the expected messages begin with fall.json.
        // A refused case leaves this method as an exception.
        return readCase(folder.write("fall.json", text + members + "}"));
    }

    TempDir folder;
};

TEST_F(ExampleHost, PassesItsOptionsOnAndResolvesPathsInTheDataFolder) {
    // The description calls the source just a.csv, and the file lies in the data folder although
    // the program runs one level above it. Only the configuration for xml and the client server
    // names this source, so the test has to choose that client.
    folder.write("data/a.csv", "property.feld.kennung;property.feld.wert;property.feld.formatzeichen\nA;1;C\n");
    // The parameter is split at its first equals sign: "Gruß=a=ü" gives the key "Gruß" and the
    // value "a=ü". The single quotes are for the shell.
    ASSERT_EQ(printXml("gut.json --client server --mode preview --param 'Gruß=a=ü' --log info"), 0);
    const XmlDump::Node feld = dump("gut").node("feld");
    EXPECT_EQ(feld["vemo.betriebsmodus"], "1");
    EXPECT_EQ(feld["redaverar.framework.mode"], "1");
    EXPECT_EQ(feld["Gruß"], "a=ü");
    // The level info has to let the first message through and hold back the second.
    EXPECT_THAT(folder.read("stderr"), HasSubstr("Initialisierung beendet!"));
    EXPECT_THAT(folder.read("stderr"), Not(HasSubstr("Lesen der Daten")));
}

TEST_F(ExampleHost, ReadsADescriptionInItsOwnEncoding) {
    // In each row the bytes of the title match the declaration, or there is no declaration to go
    // by. "ä€" is E4 A4 in Latin-9 and E4 80 in windows-1252. Followed by the closing quote of the
    // attribute, E4 A4 is no valid UTF-8, which is what tells the second row from the first.
    const std::pair<const char*, const char*> cases[] = {
        {"", "ä€"},
        {"", "ä€"_latin9},
        {"\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8'?>", "ä€"},
        {"<?xml version='1.0' encoding='ISO-8859-15'?>", "ä€"_latin9},
        {"<?xml version='1.0' encoding='windows-1252'?>", "\xE4\x80"},
    };
    for (const auto& [declaration, title] : cases) {
        describe(declaration, title);
        ASSERT_EQ(printXml("gut.json"), 0) << declaration;
        EXPECT_EQ(dump("gut").node("kopf")["titel"], "ä€") << declaration;
        // Falling back to another encoding is no reason for a warning, so the log has to stay
        // empty in every row.
        EXPECT_EQ(folder.read("stderr"), "");
    }
}

TEST_F(ExampleHost, GoesOnAfterAFailureAndExitsWithTheFirst) {
    folder.write("fremd.json", R"({"unterfallart": "20", "jahr": 2010})");
    // The failed print must also take away this earlier document, or it would pass for the result
    // of the new run.
    folder.write("out/neu/fremd.xml", "an earlier printout");
    // No description exists for Unterfallart 20, which gives 11. The missing file that follows
    // would give 65 on its own, so 11 shows that the first failure decides, and the printed
    // gut.json that the run did not end there.
    EXPECT_EQ(printXml("fremd.json fehlt.json gut.json"), 11);
    EXPECT_FALSE(isPrinted("fremd"));
    EXPECT_FALSE(isPrinted("fehlt"));
    EXPECT_TRUE(isPrinted("gut"));
    EXPECT_THAT(folder.read("stderr"), HasSubstr("fremd.json is not printed: cannot read the page description"));
    EXPECT_THAT(folder.read("stderr"), HasSubstr("fehlt.json is not printed: cannot read"));
}

TEST_F(ExampleHost, KeepsTheFirstOfTwoCasesWithOneName) {
    folder.write("data/2010_10.json", R"({"felder": {"A": {}}})");
    // This case has a field and the one in the constructor has none, so the templates in gut.xml
    // tell which of the two was printed: kopf and feld for this one, kopf alone for the other.
    folder.write("b/gut.json", R"({"unterfallart": "10", "jahr": 2010, "felder": [{"kennung": "A", "wert": "b"}]})");
    EXPECT_EQ(printXml("b/gut.json gut.json"), 74);
    EXPECT_THAT(folder.read("stderr"), HasSubstr("gut.xml is taken by"));
    EXPECT_THAT(dump("gut").vorlagen(), ElementsAre("kopf", "feld"));
    // Two paths to one file are one case and no clash of names, so nothing is refused here.
    EXPECT_EQ(printXml("gut.json b/../gut.json"), 0);
}

TEST_F(ExampleHost, NeverReplacesOrRemovesItsInput) {
    folder.write("data/2010_10.json", "{}");
    folder.write("fall.xml", "no case");
    // With "--out ." the document of fall.xml would be fall.xml itself. It must be refused, and it
    // must not be removed as an outdated printout either. The case after it fails as well, since
    // it lacks its keys, but gut.json is still printed into the same folder.
    EXPECT_EQ(printXml("--out . fall.xml data/2010_10.json gut.json"), 74);
    EXPECT_THAT(folder.read("data/2010_10.xml"), HasSubstr("<laufdaten>"));
    EXPECT_EQ(folder.read("fall.xml"), "no case");
    EXPECT_THAT(XmlDump(folder.read("gut.xml")).vorlagen(), ElementsAre("kopf"));
}

// A print may read any file that the data folder holds or leads to, as a fragment, a CSV source or a font, and a
// document there would pass for an input of a later print. Files count, not the paths that name them.
TEST_F(ExampleHost, PutsNoDocumentInTheDataFolderNorInThePlaceOfAnyFileThatAPrintMayRead) {
    namespace fs = std::filesystem;
    // A document takes the name of its case, so the names are chosen to hit certain files: wurzel
    // meets the fragment, gut the sources, and 2011_10 the place of a page description. Nothing is
    // called neu.xml, so that case shows that an unused name in such a folder is refused as well.
    folder.write("wurzel.json", R"({"unterfallart": "10", "jahr": 2010})");
    folder.write("neu.json", R"({"unterfallart": "10", "jahr": 2010})");
    folder.write("2011_10.json", R"({"unterfallart": "10", "jahr": 2010})");
    folder.write("data/quellen/gut.xml", "a source");
    folder.write("spaeter/gut.xml", "a later case");
    folder.write("extern/gut.xml", "a source that a link in the data folder leads to");
    folder.write("hart/gut.xml", "a source of the data folder under another name");
    folder.write("tief/weiter/gut.xml", "a source behind two links");
    // The fragments now lie outside the data folder and are reached through a link in it. Printing
    // to anderswo must be refused just as printing to data/fragmente is, since both are one
    // folder.
    fs::rename(folder.path("data/fragmente"), folder.path("anderswo"));
    fs::create_directory_symlink(folder.path("anderswo"), folder.path("data/fragmente"));
    // This link goes the other way, from outside into the data folder, so the path given as the
    // output folder does not show where it ends.
    fs::create_directory_symlink(folder.path("data/quellen"), folder.path("verweis"));
    fs::create_symlink(folder.path("extern/gut.xml"), folder.path("data/quelle.csv"));
    // A hard link has no target to follow: hart/gut.xml and data/kopie.xml are equal names of one
    // file, and only the identity of the file tells that they belong together.
    fs::create_hard_link(folder.path("hart/gut.xml"), folder.path("data/kopie.xml"));
    fs::create_directory_symlink(folder.path("tief"), folder.path("data/quellen/tief"));
    // Following the links leads from data to quellen, tief, weiter and zurueck, and so to data
    // again. A search that did not remember the folders it has seen would not come to an end.
    fs::create_directory_symlink(folder.path("data"), folder.path("tief/weiter/zurueck"));  // a loop
    constexpr auto inDataFolder = "it is in the data folder, or in a folder that a link in it leads to";
    // Here the folder itself is free, and a single file in it is an input: extern and hart hold
    // one that the data folder names by a link, spaeter holds a case that comes later in the same
    // command.
    constexpr auto inputName = "is the name of an input file";
    const struct {
        const char* arguments;
        const char* input;  // keeps its content, or stays absent
        const char* message;
    } cases[] = {
        {"--format html --out data/fragmente wurzel.json", "anderswo/wurzel.html", inDataFolder},
        {"--format html --out anderswo wurzel.json", "anderswo/wurzel.html", inDataFolder},
        {"--out data/quellen gut.json", "data/quellen/gut.xml", inDataFolder},
        {"--out data/neu/../quellen gut.json", "data/quellen/gut.xml", inDataFolder},
        {"--out verweis gut.json", "data/quellen/gut.xml", inDataFolder},
        {"--out tief/weiter gut.json", "tief/weiter/gut.xml", inDataFolder},
        {"--out data/quellen neu.json", "data/quellen/neu.xml", inDataFolder},
        {"--out data/neu gut.json", "data/neu", inDataFolder},
        {"--out tief/neu gut.json", "tief/neu", inDataFolder},
        // A later print of 2011 would take this document for its page description.
        {"--out data 2011_10.json", "data/2011_10.xml", inDataFolder},
        {"--out extern gut.json", "extern/gut.xml", inputName},
        {"--out hart gut.json", "hart/gut.xml", inputName},
        {"--out spaeter gut.json spaeter/gut.xml", "spaeter/gut.xml", inputName},
        {"--out spaeter gut.json ./spaeter/../spaeter/gut.xml", "spaeter/gut.xml", inputName},
    };
    // Tells three states apart: nothing for a missing path, a fixed word for a folder, and the
    // text for a file. So the rows for data/neu and tief/neu also prove that a refused print does
    // not even create its output folder.
    const auto content = [this](const char* name) {
        if (!fs::exists(folder.path(name))) {
            return std::optional<std::string>();
        }
        return std::optional(fs::is_directory(folder.path(name)) ? "a folder" : folder.read(name));
    };
    for (const auto& [arguments, input, message] : cases) {
        const std::optional<std::string> before = content(input);
        // Each row brings its own output folder. Status 74 together with the unchanged content
        // shows that the refusal comes before anything is written.
        EXPECT_EQ(run("--data data --format xml " + std::string(arguments)), 74) << arguments;
        EXPECT_EQ(content(input), before) << arguments;
        EXPECT_THAT(folder.read("stderr"), HasSubstr(message)) << arguments;
    }
}

TEST_F(ExampleHost, HasAnExitStatusForEachKindOfFailure) {
    folder.write("doppelt.json", R"({"unterfallart": "10", "jahr": 2010, "jahr": 2011})");
    folder.write("data/2010_10.json", R"({"felder": {"A": {}}})");
    folder.write("feld.json", R"({"unterfallart": "10", "jahr": 2010, "felder": [{"kennung": "A", "wert": "1"}]})");
    // The client server fails with 1 because its description names a.csv, which is not written in
    // this test. The html row fails because the writer in the description has a file name of its
    // own: the text goes to ziel.html, and feld.html never appears.
    const struct {
        const char* arguments;
        int status;
        // Rows without a message of their own check just this prefix, with which the program
        // begins its messages.
        const char* message = "redaverar-print: ";
    } cases[] = {
        {"", 64},
        {"gut.json --format doc", 64},
        {"gut.json --param a", 64},
        {"gut.json --unknown", 64},
        {"gut.json --log", 64},
        {"gut.json --data nirgends", 64},
        {"data", 65},
        {"doppelt.json", 65, "doppelt.json has the key \"jahr\" twice"},
        {"gut.json --out gut.json", 74},
        {"gut.json --client vaq", 8},
        {"gut.json --client server", 1},
        {"feld.json --format html", 74,
         "feld.html is not written; an AssembledOutputWriterFile in the page description"},
    };
    for (const auto& [arguments, status, message] : cases) {
        EXPECT_EQ(printXml(arguments), status) << arguments;
        EXPECT_THAT(folder.read("stderr"), HasSubstr("redaverar-print: ")) << arguments;
        EXPECT_THAT(folder.read("stderr"), HasSubstr(message)) << arguments;
        EXPECT_FALSE(isPrinted("gut")) << arguments;
        EXPECT_FALSE(isPrinted("feld")) << arguments;
        // There is no earlier document here, also where the folder of the documents is a file.
        EXPECT_THAT(folder.read("stderr"), Not(HasSubstr("the earlier"))) << arguments;
    }
    // Written by the html row, whose print fails only for want of feld.html. The name
    // "../ziel.html" in the description counts from the data folder, so the file lies beside it.
    EXPECT_EQ(folder.read("ziel.html"), "<p>Erklärung</p>");
    EXPECT_EQ(run("--help"), 0);
    EXPECT_THAT(folder.read("stdout"), HasSubstr("--param KEY=VALUE"));
}

TEST_F(ExampleHost, WarnsOfWhatItCannotTakeOver) {
    folder.write("data/2010_10.json", R"({"felder": {"A": {}}})");
    // The number 10 is taken for Unterfallart as well as the text "10". The tax number is one
    // digit short, which earns a warning, while one of 14 characters is refused elsewhere. Of the
    // letters in the value, Ł and ź have no place in Latin-9, but ó has.
    folder.write("fall.json", R"({"unterfallart": 10, "jahr": 2010, "stnr": "914301131001",
                                  "felder": [{"kennung": "A", "wert": "Łódź?", "vordruk": 2}]})");
    // 143/113/10010 has 13 characters, so its length passes and only the slashes give it away. The
    // office is given separately here; a number of the same shape without finanzamtsnummer is
    // refused.
    folder.write("form.json",
                 R"({"unterfallart": 10, "jahr": 2010, "stnr": "143/113/10010", "finanzamtsnummer": 9143})");
    EXPECT_EQ(printXml("fall.json form.json"), 0);
    EXPECT_THAT(folder.read("stderr"), HasSubstr("fall.json/felder/0/wert has characters that Latin-9 lacks"));
    EXPECT_THAT(folder.read("stderr"), HasSubstr("fall.json/felder/0 has the unknown key \"vordruk\""));
    EXPECT_THAT(folder.read("stderr"), HasSubstr("fall.json/stnr has 12 characters, but a tax number has 13"));
    EXPECT_THAT(folder.read("stderr"), HasSubstr("form.json/stnr is not the 13 digits of a tax number"));
}

// The log is for whoever reads it: one that cannot be written must cost no document and change no exit status.
TEST_F(ExampleHost, PrintsEveryCaseWhenTheLogCannotBeWritten) {
    for (const char* name : {"a", "b", "c"}) {
        // The unknown key forces a warning for every case, so each print does try to write to the
        // log that fails.
        folder.write(name + std::string(".json"), R"({"unterfallart": "10", "jahr": 2010, "x": "warns"})");
    }
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    close(pipeEnds[0]);  // nobody reads: each write fails, and raises SIGPIPE unless that is ignored
    // The write end stays open in this process until both rounds are over, and the shell inherits
    // it; closed earlier, the redirection itself would fail and the program would not start.
    const std::string closedPipe = "2>&" + std::to_string(pipeEnds[1]);
    for (const std::string& log : {closedPipe, std::string("2>/dev/full")}) {
        for (const char* name : {"a", "b", "c"}) {
            // A case that is skipped would leave this text or no document at all, and the
            // comparison of the templates below would then fail.
            folder.write("out/neu/" + std::string(name) + ".xml", "an earlier printout");
        }
        // The command is built here and not by run, which would send stderr to a file.
        const std::string command =
            "cd '" + folder.path() +
            "' && '" EXAMPLE_HOST "' --data data --out out/neu --format xml a.json b.json c.json fehlt.json " + log;
        const int status = std::system(command.c_str());
        // fehlt.json is missing, and its 65 has to come through although its message cannot be
        // written. A shell ended by a signal counts as -1, so it cannot pass for an exit status.
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 65) << log;
        for (const char* name : {"a", "b", "c"}) {
            EXPECT_THAT(dump(name).vorlagen(), ElementsAre("kopf")) << log << ' ' << name;
        }
    }
    close(pipeEnds[1]);
}

TEST_F(ExampleHost, ReplacesADocumentOnlyByAWholeOne) {
    folder.write("out/neu/gut.xml", "an earlier printout");
    // The second name keeps hold of the old file. If the program wrote into the existing file, the
    // new text would show up under this name too.
    std::filesystem::create_hard_link(folder.path("out/neu/gut.xml"), folder.path("kopie.xml"));
    EXPECT_EQ(printXml("gut.json"), 0);
    EXPECT_EQ(folder.read("kopie.xml"), "an earlier printout");  // the document takes its place, not its content
    EXPECT_THAT(documents(), ElementsAre("gut.xml"));

    // The title alone makes the document larger than the limit below, whether the shell counts 64
    // blocks of 512 bytes (32768) or of 1024 bytes (65536). The description itself is written by
    // the test process, which has no such limit.
    describe("", std::string(100'000, 'x'));
    // Crossing the limit raises SIGXFSZ, which by default ends the process. The status 74 and the
    // message can only come about if the program survives the signal and sees the write fail.
    EXPECT_EQ(run("--data data --out out/neu --format xml gut.json", "ulimit -f 64 && "), 74);
    EXPECT_THAT(folder.read("stderr"),
                HasSubstr("cannot write " + folder.path("out/neu/gut.xml") + ": File too large"));
    EXPECT_THAT(documents(), testing::IsEmpty());  // neither a part, nor a temporary file, nor the earlier printout
}

// A reprint must not make a private document readable by others, nor take away what its owner has granted.
TEST_F(ExampleHost, GivesADocumentTheModeOfTheOneThatItReplaces) {
    // A new document gets 0666 without the bits of the umask: 022 gives 0644, and 077 gives 0600.
    // With an earlier document the umask must not matter: 0600 is not widened under 022, and 0664
    // is not narrowed under 077.
    const struct {
        const char* umask;
        std::optional<mode_t> earlier;
        mode_t printed;
    } cases[] = {
        {"022", std::nullopt, 0644},
        {"077", std::nullopt, 0600},
        {"022", 0600, 0600},
        {"077", 0664, 0664},
    };
    // Drops the bits for the file type, which st_mode holds besides the permissions, and gives
    // text, so that a failure shows the modes in octal.
    const auto octal = [](mode_t mode) { return (std::ostringstream() << std::oct << (mode & 07777)).str(); };
    const std::string document = folder.path("out/neu/gut.xml");
    for (const auto& [umask, earlier, printed] : cases) {
        // Takes away the printout of the previous round, whose mode would otherwise carry over. In
        // the first round there is none, which is no error for remove.
        std::filesystem::remove(document);
        if (earlier) {
            folder.write("out/neu/gut.xml", "an earlier printout");
            // The mode of a newly written file depends on the umask of the test process; chmod
            // sets it exactly.
            chmod(document.c_str(), *earlier);
        }
        EXPECT_EQ(run("--data data --out out/neu --format xml gut.json", "umask " + std::string(umask) + " && "), 0);
        struct stat printout {};
        ASSERT_EQ(stat(document.c_str(), &printout), 0);
        EXPECT_EQ(octal(printout.st_mode), octal(printed)) << "umask " << umask;
    }
}

TEST_F(ExampleHost, ReadsEveryKeyOfADeclaration) {
    // The values differ from one another, so two keys that were mixed up would be noticed. With
    // the type "O" the tax number is free text, here of 16 characters, and is not held to the 13
    // digits. The vordruck 4000000000 fits an unsigned 32-bit number but not a signed one.
    const auto fall = readCaseWith(R"(
        "stnr": "Az. 1234/5678-90", "steuernummerTyp": "O", "finanzamtsnummer": 2801, "transferTicket": "t", "vorgang": "v",
        "copyright": "©", "testmerker": "m", "herstellerID": "h", "programmVersion": "p", "signiert": true,
        "versandart": 2, "uebermittlungsZeitpunkt": "2011-03-05T09:07:03", "telenummer": "n", "langtextMerkmal": "l",
        "datenLieferant": {"name": "1", "strasseMitHausNr": "2", "plz": "3", "ort": "4", "email": "5", "telefonnr": "6"},
        "ohneKennzahlzuordnung": ["A"],
        "felder": [{"kennung": "A", "wert": "", "vordruck": 4000000000, "mzi": 3, "untersachbereich": 4}])");
    // With neither anmeldeTyp nor art the case is a declaration; for the other kind this cast
    // would throw and end the test.
    const auto& erklaerung = dynamic_cast<const VEmOErklSteuerFall&>(*fall);
    const DatenLieferant& lieferant = fall->getDatenLieferant();
    EXPECT_THAT((std::vector{fall->getSteuerFallId().getStnr(), fall->getSteuernummerTyp(), fall->getTransferTicket(),
                             fall->getVorgang(), fall->getCopyright(), fall->getTestmerker(), fall->getHerstellerID(),
                             fall->getProgrammVersion(), erklaerung.getTelenummer(), erklaerung.getLangtextMerkmal()}),
                ElementsAre("Az. 1234/5678-90", "O", "t", "v", "©"_latin9, "m", "h", "p", "n", "l"));
    EXPECT_EQ(lieferant.name + lieferant.strasseMitHausNr + lieferant.plz + lieferant.ort + lieferant.email +
                  lieferant.telefonnr,
              "123456");
    EXPECT_EQ(fall->getFinanzamtsnummer(), 2801);
    EXPECT_EQ(fall->getVersandart(), 2);
    EXPECT_TRUE(fall->istSigniert());
    EXPECT_FALSE(fall->hatEmpfangsvollmacht());
    // The key was absent above and gave false; this second case shows that true is read and not
    // just replaced by a default.
    EXPECT_TRUE(readCaseWith(R"("empfangsvollmacht": true)")->hatEmpfangsvollmacht());
    VemoDate zeitpunkt;
    EXPECT_TRUE(fall->getUebermittlungsZeitpunkt(zeitpunkt));
    EXPECT_EQ(zeitpunkt.getFormatted("%d.%m.%Y %H:%M:%S"), "05.03.2011 09:07:03");
    EXPECT_TRUE(fall->istKennzahlzuordnungIgnoriert(FeldSchluessel("A")));
    // The arguments are untersachbereich, kennung, vordruck and mzi, in this order. A field whose
    // value is empty still counts as present. These four together make up the place of a field, so
    // the same kennung may come again where one of the others differs.
    EXPECT_TRUE(fall->hatFeldWert(4, "A", 4000000000U, 3));
    // One field at several places
    EXPECT_NO_THROW(readCaseWith(R"("felder": [{"kennung": "A", "wert": "1"}, {"kennung": "A", "wert": "2", "mzi": 2},
        {"kennung": "A", "wert": "3", "vordruck": 2}, {"kennung": "A", "wert": "4", "untersachbereich": 1}])"));
}

// A preparation that gets the other kind of case stops, and the document lacks the tax number, the year and more.
TEST_F(ExampleHost, RefusesACaseOfAKindThatItsPreparationCannotRead) {
    // The first rows pair a kind of case with a preparation for the other kind, the last two with
    // one for its own. A month alone does not make a registration return. The empty message of the
    // last rows is contained in any text, so for them the status is what counts.
    const struct {
        const char* members;
        const char* preparation;
        int status;
        const char* message;
    } cases[] = {
        {R"("anmeldeTyp": 56)", "EStVorbereitung", 65,
         "fall.json/anmeldeTyp makes it a registration return, but its page description prepares a declaration with "
         "EStVorbereitung, which would stop"},
        {R"("art": "anmeldung")", "BilanzVorbereitung", 65, "fall.json/art makes it a registration return, but"},
        {R"("art": "erklaerung")", "AnmStVorbereitung", 65,
         "fall.json/art makes it a declaration, but its page description prepares a registration return with "
         "AnmStVorbereitung"},
        {R"("monat": 3)", "AnmStVorbereitung", 65,
         R"(fall.json has neither "anmeldeTyp" nor "art", and is so a declaration, but)"},
        {R"("anmeldeTyp": 56)", "AnmStVorbereitung", 0, ""},
        {R"("art": "erklaerung")", "EStVorbereitung", 0, ""},
    };
    for (const auto& [members, preparation, status, message] : cases) {
        describe("", "Erklärung", "<fixierungsklasse klassenname='" + std::string(preparation) + "'/>");
        folder.write("fall.json", R"({"unterfallart": "10", "jahr": 2010, )" + std::string(members) + "}");
        EXPECT_EQ(printXml("fall.json"), status) << members << ' ' << preparation;
        EXPECT_THAT(folder.read("stderr"), HasSubstr(message)) << members << ' ' << preparation;
        // The word would stand in the log if a preparation had started and stopped, so the
        // mismatch has to be found before that.
        EXPECT_THAT(folder.read("stderr"), Not(HasSubstr("abgebrochen"))) << members << ' ' << preparation;
    }
}

TEST_F(ExampleHost, ReadsRegistrationReturnsAndTheirPeriods) {
    // The five numbers are anmeldeTyp, the kind of period, quarter, month and day. A case without
    // anmeldeTyp has -1 there, and parts of the period that are not given are 0. The second
    // quarter is held as 42. The Unterfallart "kapesta" makes a registration return by itself,
    // without art or anmeldeTyp.
    const std::pair<const char*, std::array<int, 5>> cases[] = {
        {R"("anmeldeTyp": 58, "quartal": 2)", {58, Veranlagungszeitraum::QUARTAL, 42, 0, 0}},
        {R"("art": "anmeldung", "monat": 3)", {-1, Veranlagungszeitraum::MONAT, 0, 3, 0}},
        {R"("unterfallart": "kapesta", "monat": 3, "tag": 31)", {-1, Veranlagungszeitraum::TAG, 0, 3, 31}},
    };
    for (const auto& [members, expected] : cases) {
        const auto fall = readCaseWith(members);
        const Veranlagungszeitraum& vz = fall->getVeranlagungszeitraum();
        const int anmeldeTyp = dynamic_cast<const VEmOAnmeldeSteuerFall&>(*fall).getAnmeldeTyp();
        EXPECT_EQ((std::array<int, 5>{anmeldeTyp, vz.art, vz.quartal, vz.monat, vz.tag}), expected) << members;
    }
}

TEST_F(ExampleHost, NamesThePlaceWhereACaseIsInvalid) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "fall.json is no valid JSON"},
        {"\"stnr\": \"Kä\""_latin9,
         "fall.json is no valid JSON: [json.exception.parse_error.101] parse error at line 1"},
        {R"("jahr": null)", "fall.json lacks \"jahr\""},
        {R"("jahr": "2010")", "fall.json/jahr must be a whole number"},
        {R"("unterfallart": "10/../../x")", "fall.json/unterfallart must be"},
        {R"("monat": 2, "tag": 29)", "fall.json/tag is no day"},
        {R"("tag": 1)", "fall.json lacks \"monat\""},
        {R"("monat": 2, "quartal": 1)", "fall.json/quartal goes with neither"},
        {R"("art": "x")", "fall.json/art must be"},
        {R"("signiert": "ja")", "fall.json/signiert must be true or false"},
        {R"("uebermittlungsZeitpunkt": "2011-03-05")", "must be a date and time"},
        {R"("uebermittlungsZeitpunkt": "2011-13-05T09:07:03")", "must be a date and time"},
        {R"("felder": {})", "fall.json/felder must be a list"},
        {R"("felder": [7])", "fall.json/felder/0 must be an object"},
        {R"("felder": [{"kennung": "A", "wert": 12.50}])", "fall.json/felder/0/wert must be a text"},
        {R"("felder": [{"kennung": "A", "wert": "", "mzi": 4294967297}])", "fall.json/felder/0/mzi must be from 1"},
        {R"("felder": [{"kennung": "A", "wert": "", "mzi": 0}])", "fall.json/felder/0/mzi must be from 1"},
        {R"("felder": [{"kennung": "A", "wert": "", "vordruck": 0}])", "fall.json/felder/0/vordruck must be from 1"},
        {R"("felder": [], "felder": [{"kennung": "A", "wert": "1"}])", "fall.json has the key \"felder\" twice"},
        {R"("felder": [], "\u0066elder": [])", "fall.json has the key \"felder\" twice"},
        {R"("felder": [{"kennung": "A", "wert": ""}, {"kennung": "B", "wert": "1", "wert": "2"}])",
         "fall.json/felder/1 has the key \"wert\" twice"},
        {R"("datenLieferant": {"name": "a", "name": "b"})", "fall.json/datenLieferant has the key \"name\" twice"},
        {R"("felder": [{"kennung": "A", "wert": "1"}, {"kennung": "A", "wert": "2"}])",
         "fall.json/felder/1 gives the field A (vordruck 1, mzi 1, untersachbereich 0) that fall.json/felder/0 gives"},
        {R"("felder": [{"kennung": "A", "wert": "1", "untersachbereich": -1, "mzi": 2}, {"kennung": "B", "wert": "2"},
                       {"kennung": "A", "wert": "3", "vordruck": 1, "mzi": 2}])",
         "fall.json/felder/2 gives the field A (vordruck 1, mzi 2, untersachbereich 0) that fall.json/felder/0 gives"},
        {R"("stnr": "91430113100101")", "fall.json/stnr has 14 characters, but a tax number has 13"},
        {R"("stnr": "91430113100101", "steuernummerTyp": "O", "anmeldeTyp": 56)", "fall.json/stnr has 14 characters"},
        {R"("stnr": "199/567/89012")", "fall.json/stnr does not begin with the four digits of the office"},
        {R"("stnr": "91/4301131001", "anmeldeTyp": 56)", "fall.json/stnr does not begin with the four digits"},
        {R"("steuernummerTyp": "s")", R"(fall.json/steuernummerTyp must be "S", for a tax number, or "O")"},
        {R"("steuernummerTyp": "")", R"(fall.json/steuernummerTyp must be "S")"},
        {R"("anmeldeTyp": 59)", "fall.json/anmeldeTyp must be 56, 57, 58 or 64"},
        {R"("anmeldeTyp": "abc", "art": "erklaerung")", "fall.json/anmeldeTyp is that of a registration return"},
    };
    for (const auto& [members, message] : cases) {
        // The matcher needs something that it can call itself in order to catch the exception. The
        // text gets a name of its own because C++17 does not let a lambda capture a structured
        // binding.
        const auto read = [this, text = members] { readCaseWith(text); };
        EXPECT_THAT(read, testing::ThrowsMessage<Failure>(HasSubstr(message)));
    }
}

// The parser would end the text at a NUL byte, and the fields after it would be lost; the library, a value at \u0000.
TEST_F(ExampleHost, RefusesACaseWithANulOrBytesOutsideItsJson) {
    // Offsets count from 0. The closing brace is thus at 35 and a NUL right after it at 36; in "}
    // x" the letter is at 37, and in the row with a line feed and a tab the digit 1 is at 38.
    const std::string head = R"({"unterfallart": "10", "jahr": 2010)";  // 35 bytes
    const std::pair<std::string, const char*> cases[] = {
        {head + std::string("}\0", 2) + R"(, "felder": [{"kennung": "A", "wert": "1"}])",
         "fall.json holds a NUL byte at offset 36"},
        {head + R"(, "felder": [{"kennung": "A", "wert": "1")" + std::string("\0", 1) + "}]}",
         "fall.json holds a NUL byte at offset 76"},
        {head + "} x", "fall.json has something other than white space after its value, at offset 37"},
        {head + "}\n\t12", "fall.json has something other than white space after its value, at offset 38"},
        // The library ends a text at it: the tax number would print as "9143".
        {head + R"(, "stnr": "9143\u000011310010"})", "fall.json/stnr holds the character \\u0000, at which"},
        {head + R"(, "felder": [{"kennung": "A", "wert": "M\u0000ller"}]})", "fall.json/felder/0/wert holds the"},
    };
    for (const auto& [text, message] : cases) {
        const auto read = [this, &text] { readCase(folder.write("fall.json", text)); };
        EXPECT_THAT(read, testing::ThrowsMessage<Failure>(HasSubstr(message))) << message;
    }
    // White space after the value is allowed, and so the counterpart of the rows above.
    EXPECT_NO_THROW(readCase(folder.write("fall.json", head + "} \t\r\n")));
}

TEST_F(ExampleHost, ServesTheMetaInformationOfTheDataFolder) {
    folder.write("data/2010_10.json", R"({
        "felder": {"A": {"format": "R", "kennzahl": "110", "sachbereich": "47", "sonderdruck": "s"}, "B": {}},
        "finanzaemter": {"9143": ["Amt", "Süd"]}})");
    // The object is not handed to the service, yet the answers come from its folder, so it has to
    // be created before the service is asked for.
    const DataFolder data(folder.path("data"));
    // The period is a single month, but the file is found by its year: 2010_10.json serves March
    // as well.
    const auto service = vemo::service::getUfaVzDatenService(Unterfallart(10), Veranlagungszeitraum::ofMonat(2010, 3));

    KennzahlMetaInformation meta;
    ASSERT_TRUE(service->getKennzahlMetaInformation(FeldSchluessel("A"), meta));
    // The parts are joined to compare them at once: "110", "47", "s" and the letter R.
    EXPECT_EQ(meta.kennzahl + meta.sachbereich + meta.sonderdruck + meta.feldFormat->getFormatZeichen(), "11047sR");
    // The same object is filled again. B has no members, so its format must become plain text and
    // not remain the one of A.
    ASSERT_TRUE(service->getKennzahlMetaInformation(FeldSchluessel("B"), meta));
    EXPECT_EQ(meta.feldFormat->getIDTyp(), FeldFormat::STRING);
    EXPECT_FALSE(service->getKennzahlMetaInformation(FeldSchluessel("C"), meta));
    vemo::common::Finanzamt finanzamt;
    ASSERT_TRUE(service->getFinanzamt(9143, finanzamt));
    EXPECT_EQ(finanzamt.getName1() + finanzamt.getName2(), "AmtSüd"_latin9);
}

// The library reads any other text as the format of plain text, which prints an amount in cents as it stands.
TEST_F(ExampleHost, WarnsOfAFormatLetterThatItDoesNotKnow) {
    folder.write("data/2010_10.json", R"({"felder": {"A": {"format": "r"}, "B": {"format": ""}, "C": {"format": "RR"},
                                                     "D": {}, "E": {"format": "C"}, "F": {"format": "R"}}})");
    const DataFolder data(folder.path("data"));
    // Capturing has to begin before the service is asked for, because the file may be read then or
    // at the first query. It ends after that query, so both are covered.
    testing::internal::CaptureStderr();
    const auto service = vemo::service::getUfaVzDatenService(Unterfallart(10), Veranlagungszeitraum::ofJahr(2010));
    KennzahlMetaInformation meta;
    ASSERT_TRUE(service->getKennzahlMetaInformation(FeldSchluessel("A"), meta));
    const std::string log = testing::internal::GetCapturedStderr();
    // The letter counts only in its exact form: "r" and "RR" are not R and fall back to C, as the
    // empty text does. D names no format and gets C too, but without a warning.
    const std::pair<const char*, char> cases[] = {{"A", 'C'}, {"B", 'C'}, {"C", 'C'},
                                                  {"D", 'C'}, {"E", 'C'}, {"F", 'R'}};
    for (const auto& [kennung, letter] : cases) {
        ASSERT_TRUE(service->getKennzahlMetaInformation(FeldSchluessel(kennung), meta));
        EXPECT_EQ(meta.feldFormat->getFormatZeichen(), letter) << kennung;
    }
    // The whole log is compared, so each wrong letter is reported once, in the order of the
    // fields, and D, E and F not at all.
    EXPECT_EQ(
        log,
        "redaverar-print: warning: 2010_10.json/felder/A/format is \"r\", which is no format letter: the field is "
        "printed as text, as with \"C\"\n"
        "redaverar-print: warning: 2010_10.json/felder/B/format is \"\", which is no format letter: the field is "
        "printed as text, as with \"C\"\n"
        "redaverar-print: warning: 2010_10.json/felder/C/format is \"RR\", which is no format letter: the field "
        "is printed as text, as with \"C\"\n");
}

// Each spelling is a key of its own in JSON, but they name one office, and only one of them could be kept.
TEST_F(ExampleHost, RefusesMetaInformationThatGivesAnOfficeTwice) {
    // Both spellings have the value 9143, so the clash shows only after the keys are turned into
    // numbers; the check for repeated keys in the JSON would not see it.
    for (const char* spelling : {"09143", "+9143"}) {
        folder.write("data/2010_10.json", R"({"finanzaemter": {"9143": ["Amt", "Süd"], ")" + std::string(spelling) +
                                              R"(": ["Amt", "Nord"]}})");
        // A new object in each round reads the file just written. load is called directly, so the
        // Failure arrives here without a service in between.
        DataFolder data(folder.path("data"));
        const auto load = [&data] { data.load(Unterfallart(10), Veranlagungszeitraum::ofJahr(2010)); };
        EXPECT_THAT(load, testing::ThrowsMessage<Failure>(HasSubstr("gives the office 9143 a second time")))
            << spelling;
    }
}

}  // namespace
