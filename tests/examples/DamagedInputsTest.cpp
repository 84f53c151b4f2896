// The inputs that offices produce by mistake, given to the example host as a user would: each is refused or said,
// and none prints another value than was given.
#include <fstream>
#include <functional>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "host/vemoutil/Latin9.h"
#include "support/PdfDocument.h"
#include "support/TempDir.h"

using testing::HasSubstr;
using testing::Not;

namespace {

using Change = std::function<void(std::string&)>;

/// Replaces the first `from`, which must be there.
Change replace(std::string from, std::string to) {
    // The closure owns both strings, so a change can be stored in a table and applied later. The
    // fatal assertion leaves only this lambda: if `from` is missing, the text stays as it was, the
    // failure is recorded and the test goes on.
    return [from = std::move(from), to = std::move(to)](std::string& text) {
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
}

// Runs the host in a temporary folder that holds a copy of the example data. A test damages the
// copy, runs the host with print or shell, and then reads the log and the documents from the same
// folder. The examples themselves are only read.
struct DamagedInputs : testing::Test {
    // The members are built before this body runs, so the folder is already there for the shell to
    // change into.
    DamagedInputs() { EXPECT_EQ(shell("cp -r '" EXAMPLES "/data' data"), 0); }

    int shell(const std::string& command) const {
        // A command of several parts joined by && stops at the first that fails, and the result is
        // the exit code of that part. A failed cd shows in the same way.
        return WEXITSTATUS(std::system(("cd '" + folder.path() + "' && " + command).c_str()));
    }

    /// The exit status of the host; its log is in "log".
    int print(const std::string& arguments) const {
        // The shell empties the log at the start of each run, so a test has to read it before it
        // prints again.
        return shell("'" EXAMPLE_HOST "' --data data --out out " + arguments + " 2>log");
    }

    // Works on the bytes of the whole file. Changes to one file add up until the test copies the
    // data folder anew.
    void change(const std::string& file, const Change& change) const {
        std::string text = folder.read(file);
        change(text);
        folder.write(file, text);
    }

    /// The example case `name` as `change` leaves it, as case.json.
    void writeCase(const std::string& name, const std::function<void(nlohmann::json&)>& change) const {
        // Begins with the example each time and not with the case.json of an earlier call, so
        // damages to a case do not add up.
        auto fall = nlohmann::json::parse(std::ifstream(EXAMPLES "/cases/" + name + ".json"));
        change(fall);
        folder.write("case.json", fall.dump());
    }

    std::string pdfText(const std::string& name) const {
        return PdfDocument(folder.read("out/" + name + ".pdf")).text();
    }

    TempDir folder;
};

// A copy cut short, a misspelt column, a number that the library reads as another: each printed other amounts at
// exit 0 without a word.
TEST_F(DamagedInputs, ACsvSourceIsReadAsItIsGivenOrNotAtAll) {
    // Two neighbouring columns of the header. Three of the cases replace the name of the first and
    // leave the second as it is.
    const std::string header = "property.feld.formatzeichen;property.feld.sachbereich";
    // The husband's wage tax on his form 1, and the first donation as entry 1.
    const auto vordruck = [](const std::string& number) {
        // Replaces the sixth of the eight values of the row, which is 1 in the example.
        return replace("0200301;5312,50;R;47;140;1;;", "0200301;5312,50;R;47;140;" + number + ";;");
    };
    const auto mzi = [](const std::string& number) {
        // Replaces the seventh of the eight values, one column to the right of vordruck.
        return replace("Tierheim Musterstadt e. V.;C;;;;1;", "Tierheim Musterstadt e. V.;C;;;;" + number + ";");
    };
    const std::string vordruckSaid =
        "Zeile 45 von 2010_10.csv: der Wert der Spalte >property.feld.vordruck< ist keine Nummer";
    const std::string mziSaid = "Zeile 17 von 2010_10.csv: der Wert der Spalte >property.feld.mzi< ist keine Nummer";
    // Cut to 32 bits, the large numbers would turn into others: 4294967296 into 0, 4294967297 into
    // 1, which is the valid number that the row had before, and 2147483648 into a negative one in
    // a signed type. The number of 20 digits does not even fit into 64 bits.
    const struct {
        const char* what;
        // The first case keeps the 11 characters of "0200301;531" and drops the rest of the file,
        // so the amount 5312,50 ends as 531 with no newline behind it.
        Change change;
        int status;
        std::string said;
        // Text that the PDF must not contain, in its printed form: 5.312,50 for the 5312,50 of the
        // CSV. Left empty where nothing is to be missing.
        std::string printsNot;
    } cases[] = {
        {"cut short", [](std::string& csv) { csv.resize(csv.find("0200301;531") + 11); }, 0,
         "Zeile 45 von 2010_10.csv hat kein Zeilenende", ""},
        {"a row of 2 of 8 values", replace("0107601;905;G;52;103;;;", "0107601;905"), 0,
         "Zeile 13 von 2010_10.csv: 2 Werte fuer 8 Spalten, die Spalten ab >property.feld.formatzeichen< bleiben leer",
         ""},
        {"the letter column in capitals", replace(header, "PROPERTY.FELD.FORMATZEICHEN;property.feld.sachbereich"), 1,
         "Zeile 1 von 2010_10.csv: die Spalte >PROPERTY.FELD.FORMATZEICHEN< ist unbekannt", ""},
        {"the letter column misspelt", replace(header, "property.feld.formatzeichn;property.feld.sachbereich"), 1,
         "Zeile 1 von 2010_10.csv: die Kopfzeile nennt die Spalte >property.feld.formatzeichen< nicht", ""},
        {"a second value column", replace(header, "property.feld.wert;property.feld.sachbereich"), 1,
         "Zeile 1 von 2010_10.csv: die Kopfzeile nennt die Spalte >property.feld.wert< mehrfach", ""},
        {"vordruck 0", vordruck("0"), 0, vordruckSaid, "5.312,50"},
        {"vordruck 2^32", vordruck("4294967296"), 0, vordruckSaid, "5.312,50"},
        {"vordruck 2^32 + 1", vordruck("4294967297"), 0, vordruckSaid, "5.312,50"},
        {"vordruck of 20 digits", vordruck("99999999999999999999"), 0, vordruckSaid, "5.312,50"},
        {"mzi 0", mzi("0"), 0, mziSaid, "Tierheim"},
        {"mzi -1", mzi("-1"), 0, mziSaid, "Tierheim"},
        {"mzi 2^31", mzi("2147483648"), 0, mziSaid, "Tierheim"},
        {"a name given twice", replace("0100301;", "0100201;Schulz;C;;;;;\n0100301;"), 0,
         "Zeile 3 von 2010_10.csv: das Feld 0100201, vordruck 1, mzi 1, untersachbereich 0 steht schon in Zeile 2 - "
         "nur das erste wird gedruckt",
         "Schulz"},
        {"Windows quotes", replace("Tierheim Musterstadt", "\x84Tierheim\x93 Musterstadt"), 0,
         "Zeile 17 von 2010_10.csv enthaelt Bytes von 0x80 bis 0x9F", ""},
    };
    for (const auto& [what, damage, status, said, printsNot] : cases) {
        SCOPED_TRACE(what);
        // Removes the damage of the case before, and its documents too: a PDF left in out could
        // otherwise be taken below for the one of this run.
        EXPECT_EQ(shell("rm -rf data out && cp -r '" EXAMPLES "/data' data"), 0);
        change("data/2010_10.csv", damage);
        // For the client vaq the values come from the CSV source and not from the case, so the
        // damaged file is the one that is read.
        EXPECT_EQ(print("--client vaq '" EXAMPLES "/cases/einkommensteuer.json'"), status);
        EXPECT_THAT(folder.read("log"), HasSubstr(said));
        if (status == 1) {  // one result for every cause, which the log above names
            EXPECT_THAT(folder.read("log"), HasSubstr("einkommensteuer.json is not printed: the data source could not "
                                                      "deliver the case's fields; the log says why (result 1)"));
        }
        // A refused run has no PDF to look into.
        if (status == 0 && !printsNot.empty()) {
            EXPECT_THAT(PdfDocument(folder.read("out/einkommensteuer.pdf")).text(), Not(HasSubstr(printsNot)));
        }
    }
}

// The library prints the first value of a place and drops the others; the host asks it which fields share one.
TEST_F(DamagedInputs, AValueAtThePlaceOfAnotherRefusesTheCase) {
    // The members from csv on have defaults, which the first three cases keep. The last one leaves
    // the case alone and damages the CSV source instead, which takes the client vaq.
    const struct {
        const char* what;
        std::function<void(nlohmann::json&)> change;
        std::string said;
        // A change that does nothing, not an empty function: the loop calls it for each case, and
        // calling an empty std::function throws.
        Change csv = [](std::string&) {};
        std::string client = "swhersteller";
        std::vector<std::string> formats = {"pdf", "html", "xml"};
    } cases[] = {
        {"a second workplace on a form without entries",
         [](nlohmann::json& fall) {
             // Differs from a field that the example already has only in its mzi, 2 instead of 1.
             // It is appended, so it comes after the field whose place it shares and is the one
             // that would not be printed.
             fall["felder"].push_back(
                 {{"kennung", "0203501"}, {"wert", "Filiale Nord, Beispielheim"}, {"vordruck", 1}, {"mzi", 2}});
         },
         "case.json/felder/78 gives the field 0203501 (vordruck 1, mzi 2, untersachbereich 0), which its page "
         "description prints at the place of 0203501 (vordruck 1, mzi 1, untersachbereich 0) that case.json/felder/46 "
         "gives: only the first of a place would be printed"},
        {"a second bank in a sub-area",
         [](nlohmann::json& fall) {
             // Gives neither vordruck nor mzi. The message names 1 for both, which is what counts
             // for a number that is left out.
             fall["felder"].push_back({{"kennung", "0102002"}, {"wert", "Zweitbank"}, {"untersachbereich", 2}});
         },
         "case.json/felder/78 gives the field 0102002 (vordruck 1, mzi 1, untersachbereich 2), which its page "
         "description prints at the place of 0102002 (vordruck 1, mzi 1, untersachbereich 0) that case.json/felder/34 "
         "gives"},
        {"properties numbered as entries",
         [](nlohmann::json& fall) {
             for (auto& feld : fall["felder"]) {
                 // Fields without a sub-area stay as they are. For the others the number moves to
                 // mzi and the old key goes, so what told two properties apart is now an entry
                 // number, and the second one meets the first at its place.
                 if (feld.contains("untersachbereich")) {
                     feld["mzi"] = feld["untersachbereich"];
                     feld.erase("untersachbereich");
                 }
             }
         },
         "case.json/felder/73 gives the field 0700101 (vordruck 1, mzi 2, untersachbereich 0), which its page "
         "description prints at the place of 0700101 (vordruck 1, mzi 1, untersachbereich 0) that case.json/felder/68 "
         "gives"},
        // The CSV source gives every value in place of the case, also those that the case gives too.
        {"a second workplace of the CSV source",
         [](nlohmann::json&) {},
         "case.json is not printed: 2010_10.csv, the data source of the page description, gives the field 0203501 "
         "(vordruck 2, mzi 2, untersachbereich 0), which the page description prints at the place of 0203501 "
         "(vordruck 2, mzi 1, untersachbereich 0) that it gives too: only the first",
         replace("0203501;Marktplatz 8, Musterstadt;C;;;2;;\n",
                 "0203501;Marktplatz 8, Musterstadt;C;;;2;;\n0203501;Filiale Nord;C;;;2;2;\n"),
         "vaq",
         {"pdf"}},
    };
    for (const auto& [what, damage, said, csv, client, formats] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(shell("rm -rf data && cp -r '" EXAMPLES "/data' data"), 0);
        // Applied for each case, also where the CSV stays as it is; only the data folder is made
        // anew, and case.json is written over by the next line.
        change("data/2010_10.csv", csv);
        writeCase("einkommensteuer", damage);
        for (const std::string& format : formats) {
            EXPECT_EQ(print("--client " + client + " --format " + format + " case.json"), 65);
            EXPECT_THAT(folder.read("log"), HasSubstr(said));
            // The out folder is not emptied between the cases. None of the runs may write a
            // document, so one left by an earlier case would fail here as well.
            EXPECT_FALSE(std::filesystem::exists(folder.path("out/case.") + format));
        }
    }
}

// A document in the place of a file that a description reads would be printed into every later document.
TEST_F(DamagedInputs, NoDocumentGoesWhereADescriptionReads) {
    namespace fs = std::filesystem;
    // Moves the fragments into a folder beside data and lets the description point there. Two
    // attributes name the old folder, and replace changes only the first place it finds, so each
    // attribute needs its own change.
    const auto shareFragments = [this] {
        fs::create_directory(folder.path("gemeinsam"));
        fs::rename(folder.path("data/fragments"), folder.path("gemeinsam/fragments"));
        change("data/2010_10.xml",
               replace(R"(fragmentBaseDirectory="fragments/")", R"(fragmentBaseDirectory="../gemeinsam/fragments/")"));
        change("data/2010_10.xml",
               replace(R"(abbrev.file.path="fragments/)", R"(abbrev.file.path="../gemeinsam/fragments/)"));
    };
    // Returns a setup that the loop calls later, which is why the file name is captured by value.
    // The text put in brings its own closing quotation mark after the file name, since the one
    // that was found is replaced with the rest.
    const auto writeTo = [this](const std::string& file) {
        return [this, file] {
            change("data/2010_10.xml", replace(R"(klassenname="AssembledOutputWriterByteBuffer")",
                                               R"(klassenname="AssembledOutputWriterFile" dateiname=")" + file + "\""));
        };
    };
    const auto writeAFragment = writeTo("fragments/erklaerung.html");
    // The target goes into the link as it is written, and is resolved from the folder of the link:
    // ../out in data leads to the out beside data. The target need not exist when the link is
    // made.
    const auto linkTo = [this](const char* target) {
        return [this, target] { fs::create_symlink(target, folder.path("data/ausgabe")); };
    };
    // `setup` prepares the folder after the copy, `arguments` takes the place of the usual --data
    // and --out line from --data on, and `input` is the file that a refused run must not touch.
    const struct {
        const char* what;
        std::function<void()> setup;
        std::string arguments;
        std::string input;  // keeps its content, or stays absent
        int status;
        std::string said;
    } cases[] = {
        {"out is a shared folder of fragments", shareFragments, "--format html --out gemeinsam/fragments",
         "gemeinsam/fragments/erklaerung.html", 74, "/gemeinsam/fragments: it is in the data folder"},
        {"out is below it", shareFragments, "--format html --out gemeinsam/fragments/neu",
         "gemeinsam/fragments/neu/erklaerung.html", 74, "/gemeinsam/fragments/neu: it is in the data folder"},
        {"out is beside it", shareFragments, "--format html --out gemeinsam", "gemeinsam/fragments/erklaerung.html", 0,
         ""},
        {"a file channel writes a fragment", writeAFragment, "--format html --out out",
         "data/fragments/erklaerung.html", 74,
         "the page description has an AssembledOutputWriterFile write fragments/erklaerung.html, which is an input"},
        {"a file channel writes a new file into the data folder", writeTo("neu.html"), "--format html --out out",
         "data/neu.html", 74,
         "the page description has an AssembledOutputWriterFile write neu.html, but the documents cannot go to"},
        {"a file channel of another format", writeAFragment, "--format pdf --out out", "data/fragments/erklaerung.html",
         0, ""},
        {"a link leads to out, which is not there yet", linkTo("../out"), "--out out", "out/erklaerung.pdf", 74,
         "/out: it is in the data folder"},
        {"a link leads to the document", linkTo("../out/erklaerung.pdf"), "--out out", "out/erklaerung.pdf", 74,
         "out/erklaerung.pdf is the name of an input file"},
    };
    for (const auto& [what, setup, arguments, input, status, said] : cases) {
        SCOPED_TRACE(what);
        // The case is copied as erklaerung.json because a document takes the name of its case: in
        // HTML it becomes erklaerung.html, the name of one of the fragments. With --out
        // gemeinsam/fragments the document would land on that fragment.
        EXPECT_EQ(shell("rm -rf data out gemeinsam && cp -r '" EXAMPLES "/data' data && cp '" EXAMPLES
                        "/cases/einkommensteuer.json' erklaerung.json"),
                  0);
        setup();
        // A missing file counts as the word absent, so a file that newly appears is noticed just
        // like one whose content changes.
        const auto content = [&] { return fs::exists(folder.path(input)) ? folder.read(input) : "absent"; };
        // Taken once, after the setup and before the first run, so the second run is compared with
        // the same state and not with what the first one left.
        const std::string before = content();
        // The second run meets what the first may have left: every run alike.
        for (int run = 0; run < 2; ++run) {
            // Calls the shell directly, as print would add an --out of its own to the one in the
            // arguments.
            EXPECT_EQ(shell("'" EXAMPLE_HOST "' --data data " + arguments + " erklaerung.json 2>log"), status);
            // An empty `said` is found in every log, so for the cases that print only the status
            // counts.
            EXPECT_THAT(folder.read("log"), HasSubstr(said));
            if (status != 0) {
                EXPECT_EQ(content(), before);
            }
        }
    }
}

/// The line of the first `part` in the file, counted from 1.
std::string lineOf(const std::string& text, const std::string& part) {
    // `part` has to occur in the text, because the position is used as find returns it. A part in
    // the first line has no newline before it and gives 1.
    return std::to_string(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(text.find(part)), '\n') +
                          1);
}

// A file in another encoding than it declares, or a character that Latin-9 lacks, printed other letters without a word.
TEST_F(DamagedInputs, AnEncodingThatPrintsOtherLettersIsSaid) {
    // Read from the copy that the constructor made, before the loop damages it. The lines counted
    // in it still hold afterwards, since both changes to the description stay within a line.
    const std::string description = folder.read("data/2010_10.xml");
    const std::string subtitle = R"(untertitel="Hauptvordruck, Zusammenveranlagung")";
    const struct {
        const char* what;
        std::function<void()> damage;
        std::string format;
        std::string said;
    } cases[] = {
        {"a fragment in UTF-8",
         [this] {
             // The literal is split after \x9F because a hexadecimal escape takes in all the hex
             // digits that follow, and the e would be one of them.
             folder.write("data/fragments/abschnitt.html",
                          "<p>Stra\xC3\x9F"
                          "e</p>\n");
         },
         "html", "Zeile 1 von fragments/abschnitt.html sieht nach UTF-8 aus; das Fragment wird als Latin-9 gelesen"},
        {"a fragment of Windows-1252",
         [this] {
             folder.write("data/fragments/abschnitt.html",
                          "\n<p>\x84"
                          "a\x93</p>\n");
         },
         "html", "Zeile 2 von fragments/abschnitt.html enthaelt Bytes von 0x80 bis 0x9F"},
        {"a description in UTF-8 that declares Latin-9",
         [this] { change("data/2010_10.xml", replace(R"(encoding="UTF-8")", R"(encoding="ISO-8859-15")")); }, "pdf",
         "2010_10.xml line " + lineOf(description, "\xC3") +
             " looks like UTF-8, but the page description declares "
             "ISO-8859-15"},
        {"characters that Latin-9 lacks",
         [&] {
             // Puts in two quotation marks, the sign for one half and the one for greater or
             // equal, in UTF-8. The half is a character of Latin-1, but Latin-9 has another letter
             // in its place.
             change("data/2010_10.xml",
                    replace(subtitle, "untertitel=\"\xE2\x80\x9EHaupt\xE2\x80\x9C \xC2\xBD \xE2\x89\xA5\""));
         },
         "pdf", "2010_10.xml line " + lineOf(description, subtitle) + " has characters that Latin-9 lacks"},
    };
    for (const auto& [what, damage, format, said] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(shell("rm -rf data out && cp -r '" EXAMPLES "/data' data"), 0);
        damage();
        // All four cases still print with status 0; the damage shows only in the log.
        EXPECT_EQ(print("--format " + format + " '" EXAMPLES "/cases/einkommensteuer.json'"), 0);
        EXPECT_THAT(folder.read("log"), HasSubstr(said));
    }

    // A description in UTF-16 that declares it is read as it declares, with and without its byte order mark.
    for (const char* encoding : {"UTF-16", "UTF-16LE", "UTF-16BE"}) {
        SCOPED_TRACE(encoding);
        // sed changes the declaration in the first line, then iconv converts the bytes. It reads
        // the example and not the copy, because the shell empties the copy for writing when the
        // pipeline starts. The declaration says UTF-16 for all three, and the status is that of
        // iconv, the last command.
        EXPECT_EQ(shell("rm -rf data out && cp -r '" EXAMPLES "/data' data && sed '1s/UTF-8/UTF-16/' '" EXAMPLES
                        "/data/2010_10.xml' | iconv -f UTF-8 -t " +
                        std::string(encoding) + " >data/2010_10.xml"),
                  0);
        EXPECT_EQ(print("'" EXAMPLES "/cases/einkommensteuer.json'"), 0);
        EXPECT_EQ(folder.read("log"), "");
        // The heading contains an umlaut, so it is only found if the bytes were decoded rightly.
        EXPECT_THAT(pdfText("einkommensteuer"), HasSubstr("Einkommensteuererklärung 2010"));
    }
}

/// The values of a case that the log must not hold: those long enough not to be found by chance.
std::vector<std::string> valuesOf(const nlohmann::json& fall) {
    // A case without a stnr gives an empty string here, which the filter below drops again.
    std::vector<std::string> values{fall.value("stnr", "")};
    for (const auto& feld : fall.value("felder", nlohmann::json::array())) {
        values.push_back(feld.at("wert"));
    }
    // Short values would match by accident: 2010, for one, has four characters and is part of the
    // file names in the log. Exactly five characters are kept.
    std::erase_if(values, [](const std::string& value) { return value.size() < 5; });
    return values;
}

// A tax case is personal data, and logs go where such data must not: a field is named by its key and entry.
TEST_F(DamagedInputs, TheLogHoldsNoValueOfACase) {
    // Taken from the folder and not from a list, so a new example case is tested without a change
    // here.
    std::vector<std::string> examples;
    for (const auto& file : std::filesystem::directory_iterator(EXAMPLES "/cases")) {
        examples.push_back(file.path().stem());
    }
    // Reads the log anew at each call, so it has to be called before the next run replaces it.
    const auto expectNoValue = [this](const std::string& what, const std::vector<std::string>& values) {
        const std::string log = folder.read("log");
        for (const std::string& value : values) {
            EXPECT_THAT(log, Not(HasSubstr(value))) << what;
        }
    };
    for (const std::string& name : examples) {
        writeCase(name, [](nlohmann::json&) {});
        // Read back from the copy, so the values looked for are those that the host was given.
        const auto values = valuesOf(nlohmann::json::parse(folder.read("case.json")));
        for (const char* format : {"pdf", "html", "xml"}) {
            print(std::string("--log info --format ") + format + " case.json");  // not every case has every format
            expectNoValue(name + " " + format, values);
        }
    }

    // What is said of a value must not quote it either: a date of the wrong form, an amount that is no number, a
    // second value at a place.
    change("data/2010_10.json", replace(R"("0101001": {"format": "D")", R"("0101001": {"format": "K")"));
    // The date of 0101001 stays as it is and becomes wrong through the changed format letter
    // above. The amount of 0107601 gets a point for the thousands, which makes it no number to the
    // host.
    writeCase("einkommensteuer", [](nlohmann::json& fall) {
        for (auto& feld : fall["felder"]) {
            if (feld["kennung"] == "0107601") {
                feld["wert"] = "5.840,00";
            }
        }
    });
    // Taken after the damage, so 5.840,00 itself is among the values that must not be quoted.
    auto values = valuesOf(nlohmann::json::parse(folder.read("case.json")));
    EXPECT_EQ(print("--log info case.json"), 0);
    // The two messages have to be there first: if nothing were said of the damaged values, the
    // search for quoted ones would prove nothing.
    EXPECT_THAT(folder.read("log"), HasSubstr("Der Wert von Feld 0107601 (vordruck 1, mzi 1, untersachbereich 0) ist "
                                              "keine Zahl"));
    EXPECT_THAT(folder.read("log"), HasSubstr("Der Wert von Feld 0101001 (vordruck 1, mzi 1, untersachbereich 0) ist "
                                              "kein Datum der Form MM"));
    expectNoValue("damaged case", values);
    // Begins with the example again, so the amount is whole and only the second value at one place
    // is left as damage.
    writeCase("einkommensteuer", [](nlohmann::json& fall) {
        fall["felder"].push_back(
            {{"kennung", "0203501"}, {"wert", "Filiale Nord, Beispielheim"}, {"vordruck", 1}, {"mzi", 2}});
    });
    EXPECT_EQ(print("--log info case.json"), 65);
    expectNoValue("a second value at a place", valuesOf(nlohmann::json::parse(folder.read("case.json"))));
    // A text that is no UTF-8, which the JSON parser would quote.
    folder.write("case.json",
                 R"({"unterfallart": "10", "jahr": 2010, "felder": [{"kennung": "0100201", "wert": "Geheim)"
                 "\xFC"
                 R"("}]})");
    EXPECT_EQ(print("case.json"), 65);
    // Only the letters before the byte 0xFC are looked for. That byte cannot occur in UTF-8, so
    // the parser stops at it, and a message quoting what was read up to there would contain them.
    expectNoValue("a case of no UTF-8", {"Geheim"});

    // And of the CSV source: a value that keeps its quotation mark, a format letter in the place of a value, a row
    // of no place, a row cut short.
    change("data/2010_10.csv", replace("0100201;M\xFC"
                                       "ller;C",
                                       "0100201;\"M\xFC"
                                       "ller;C"));
    // Swaps value and format letter, so the C stands where the name belongs.
    change("data/2010_10.csv", replace("0100301;J\xF6rg;C", "0100301;C;J\xF6rg"));
    change("data/2010_10.csv", replace("Tierheim Musterstadt e. V.;C;;;;1;", "Tierheim Musterstadt e. V.;C;;;;0;"));
    // Keeps the 13 characters of "0200301;5312," and drops all that follows, so the last row ends
    // within its amount.
    change("data/2010_10.csv", [](std::string& csv) { csv.resize(csv.find("0200301;5312,50;R") + 13); });
    values.clear();
    const std::string csv = folder.read("data/2010_10.csv");
    // Goes through the rows behind the header. The last one has no newline: find gives npos,
    // substr takes all that is left, and the min keeps remove_prefix within the length.
    for (std::string_view rest = std::string_view(csv).substr(csv.find('\n') + 1); !rest.empty();) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        // The value lies between the first and the second semicolon. In the row that was cut short
        // there is no second one; the length is then larger than the rest, and substr stops at the
        // end of the line. This gives "5312,", whose five characters are just enough to be kept.
        const auto begin = line.find(';') + 1;
        if (const std::string value(line.substr(begin, line.find(';', begin) - begin)); value.size() >= 5) {
            // The source is in Latin-9, where an umlaut is one byte and not two as in UTF-8.
            // Without the conversion such a value could not be found in a log written in UTF-8.
            values.push_back(vemo::util::latin9ToUtf8(value));
        }
    }
    EXPECT_EQ(print("--log info --client vaq '" EXAMPLES "/cases/einkommensteuer.json'"), 0);
    // Shows that the row with the quotation mark was reached and spoken of, before its value is
    // looked for.
    EXPECT_THAT(folder.read("log"), HasSubstr("von seinem Anfuehrungszeichen"));
    expectNoValue("damaged CSV source", values);
}

}  // namespace
