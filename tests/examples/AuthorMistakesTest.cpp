// The mistakes that a new author makes in a copy of the examples, and what the log must tell of each: its name, the
// file and the line.
#include <filesystem>
#include <vector>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// One replacement in the copied file. The edits of a mistake are applied in order, so a later one
// searches the text that the earlier ones have left.
struct Edit {
    const char* written;   // in the example, its first occurrence
    const char* mistaken;  // what the author wrote there instead; null when the file is gone
};

struct Mistake {
    const char* what;
    const char* file;  // in the data folder
    std::vector<Edit> edits;
    /// Each is part of what the program prints, and of a warning, said once. "%L" is the line of the first edit, its
    /// last line if it has several.
    std::vector<std::string> said;
    // The exit status expected of the host. Only with 0 is the log also tested for saying each
    // text once.
    int status = 0;
    bool once = true;  // false for what is said each time that its template prints
    const char* format = "pdf";
    // The name of the example case, without its folder and its ending .json.
    const char* fall = "euer";
};

// What stands between the line number and the message in the warnings about this description. It
// has to be defined before MISTAKES: both are built at start-up in the order of their definition,
// and the table joins this string into its own.
const std::string EUER = " von Seitenbeschreibung 2010_EUER: ";

const Mistake MISTAKES[] = {
    {"a misspelt template of a field",
     "2010_EUER.xml",
     {{R"(<feld id="6002201" vorlageRef=)", R"(<feld id="6002201" vorlagRef=)"}},
     {"Zeile %L" + EUER +
      "Element <feld> kennt kein Attribut vorlagRef, es wird als Variable gelesen; gemeint ist wohl vorlageRef"}},
    {"a misspelt attribute of a PDF element",
     "2010_EUER.xml",
     {{R"(ausrichtung="rechts")", R"(ausrichtng="rechts")"}},
     {"Zeile %L" + EUER + "Element <drucktext> kennt kein Attribut ausrichtng, es wird nicht gelesen"}},
    {"a start tag without its end",
     "2010_EUER.xml",
     {{R"(feldtext="Raumkosten"/>)", R"(feldtext="Raumkosten"/ )"}},
     {"Zeile %L, Spalte ", " von Seitenbeschreibung 2010_EUER: unterminated start tag 'feld'",
      "/data/2010_EUER.xml: the page description cannot be used (result 11)"},
     11},
    {"a misspelt tag",
     "2010_EUER.xml",
     {{R"(<feld id="6002301")", R"(<fled id="6002301")"}},
     {"Zeile %L" + EUER + "Exception in: ", "Unable to find Objekt for tag: fled"},
     11},
    {"a PDF element among the fields",
     "2010_EUER.xml",
     {{"<laufdaten>", "<laufdaten>\n    <drucktext inhalt=\"abschnitt\" breite=\"100\"/>"}},
     {"Zeile %L" + EUER + "Element >drucktext< unbekannt oder ungueltig an aktueller Stelle im Laufdatenbereich"}},
    {"a template among the fields",
     "2010_EUER.xml",
     {{"<laufdaten>", "<laufdaten>\n    <vorlage id=\"neu\"/>"}},
     {"Zeile %L" + EUER + "Element >vorlage< unbekannt oder ungueltig an aktueller Stelle im Laufdatenbereich"}},
    {"a field in a template",
     "2010_EUER.xml",
     {{R"(<vorlage id="abschnitt">)", "<vorlage id=\"abschnitt\">\n      <feld id=\"6000101\"/>"}},
     {"Zeile %L" + EUER + "Unknown format info given - ignoring it! <feld>"},
     0,
     false},
    {"no laufdaten",
     "2010_EUER.xml",
     {{"<laufdaten>", "<!--"}, {"</laufdaten>", "-->"}},
     {"Zeile 3" + EUER + "die Seitenbeschreibung hat keine <laufdaten>"},
     99},
    {"an unclosed condition in a fragment",
     "fragments/zeile.html",
     {{"</td></tr>", "</td></tr>\n@@@<if expression=\"${feld.wert}\">@@@"}},
     {"Zeile %L von fragments/zeile.html: Passendes @@@</if>@@@-Element fehlt",
      "Zeile %L von fragments/zeile.html: Schliessender IF-Ausdruck nicht vorzufinden"},
     0,
     false,
     "html",
     "einkommensteuer"},
    {"a command closed at both ends in a fragment",
     "fragments/zeile.html",
     {{"</td></tr>", "</td></tr>\n@@@</if/>@@@"}},
     {"Zeile %L von fragments/zeile.html: Fehler bei der Interpretation"},
     0,
     true,
     "html",
     "einkommensteuer"},
    {"a misspelt command in a fragment",
     "fragments/zeile.html",
     {{R"(<echo message="${feld.wert}"/>)", R"(<ehco message="${feld.wert}"/>)"}},
     {R"(Zeile %L von fragments/zeile.html: Fuer Kommando "ehco" konnte keine Snippet-Action gefunden werden)"},
     10,
     false,
     "html",
     "einkommensteuer"},
    {"a missing fragment",
     "fragments/betrag.html",
     {{"", nullptr}},
     {"Dateinamen >fragments/betrag.html< nicht laden", R"(Kann Fragment fuer Fragment-Id="betrag" nicht lesen)"},
     0,
     true,
     "html",
     "einkommensteuer"},
    {"a font size with a fraction",
     "2010_EUER.xml",
     {{R"(fontgroesse="18")", R"(fontgroesse="9.5")"}},
     {"Zeile %L" + EUER + R"(Attribut fontgroesse="9.5" ist keine ganze Zahl und wird als 9 gelesen)"}},
    {"a font size below 1",
     "2010_EUER.xml",
     {{R"(fontgroesse="18")", R"(fontgroesse="0")"}},
     {"Zeile %L" + EUER + R"(Attribut fontgroesse="0" ist keine Schriftgroesse von 1 bis 600 Punkt, es gilt 8)"}},
    {"a negative font size",
     "2010_EUER.xml",
     {{R"(fontgroesse="18")", R"(fontgroesse="-1")"}},
     {"Zeile %L" + EUER + R"(Attribut fontgroesse="-1" ist keine Schriftgroesse von 1 bis 600 Punkt, es gilt 8)"}},
    {"a font size beyond the range of its number",
     "2010_EUER.xml",
     {{R"(fontgroesse="18")", R"(fontgroesse="2147483647")"}},
     {"Zeile %L" + EUER +
      R"(Attribut fontgroesse="2147483647" liegt ausserhalb des Zahlenbereichs und wird als 8 gelesen)"}},
    // The host has this description read for the files that it names before the first case, and prints with that.
    {"a misspelt attribute in a description that names the files it reads",
     "2010_10.xml",
     {{R"(ausrichtung="zentriert" farbe="rot"/>)", R"(ausrichtng="zentriert" farbe="rot"/>)"}},
     {"Zeile %L von Seitenbeschreibung 2010_10: Element <drucktext> kennt kein Attribut ausrichtng, es wird nicht "
      "gelesen"},
     0,
     true,
     "pdf",
     "einkommensteuer"},
    {"a start tag without its end in a description that names the files it reads",
     "2010_10.xml",
     {{R"(ausrichtung="zentriert" farbe="rot"/>)", R"(ausrichtung="zentriert" farbe="rot"/ )"}},
     {"Zeile %L, Spalte ", " von Seitenbeschreibung 2010_10: unterminated start tag 'drucktext'",
      "/data/2010_10.xml: the page description cannot be used (result 11)"},
     11,
     true,
     "pdf",
     "einkommensteuer"},
};

// The line, counted from 1, in which the position `end` lies: one more than the newlines before
// it. In "a\nb" the end 3 has one newline before it and gives 2. A newline at `end` itself is not
// counted, so an edit that reaches to the end of its line still gives that line.
std::size_t lineAfter(const std::string& text, std::size_t end) {
    return 1 +
           static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

// The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
// again. `from` must not be empty, as it would be found without end. A text without `from` comes
// back unchanged, as for the messages that have no %L.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

struct AuthorMistakes : testing::Test {
    /// The line of the first edit.
    std::size_t write(const Mistake& mistake) {
        // Each mistake starts from the intact examples; otherwise the edits of the row before
        // would still be in the data.
        fs::remove_all(folder.path("data"));
        fs::copy(EXAMPLES "/data", folder.path("data"), fs::copy_options::recursive);
        std::string text = folder.read(std::string("data/") + mistake.file);
        std::size_t line = 0;
        for (const auto& [written, mistaken] : mistake.edits) {
            // A null replacement removes the file without searching for `written`. The 0 stands
            // for no line, which fits because the texts of that row hold no %L.
            if (!mistaken) {
                fs::remove(folder.path(std::string("data/") + mistake.file));
                return 0;
            }
            const auto at = text.find(written);
            EXPECT_NE(at, std::string::npos) << mistake.what << ": the example has no " << written;
            // The expectation above records the failure but does not leave the function, and the
            // fatal form cannot be used where a value is returned. Without this return, replace
            // would throw for a position of npos.
            if (at == std::string::npos) {
                return 0;
            }
            text.replace(at, std::string_view(written).size(), mistaken);
            // Only the first edit sets the line, which is at least 1 from then on. It is counted
            // in the changed text from the end of what was put in: where <laufdaten> becomes
            // <laufdaten> and a <drucktext> on the next line, the result is the line of the
            // <drucktext>.
            if (line == 0) {
                line = lineAfter(text, at + std::string_view(mistaken).size());
            }
        }
        folder.write(std::string("data/") + mistake.file, text);
        return line;
    }

    int print(const Mistake& mistake) {
        // The cd makes data, out and log relative to the temporary folder. EXAMPLE_HOST and
        // EXAMPLES are string literals that the compiler joins with their neighbours, and the
        // single quotes keep the shell from splitting paths at blanks. The shell empties the log
        // before each run, so it holds the messages of the last one only.
        const std::string command = "cd '" + folder.path() + "' && '" EXAMPLE_HOST "' --data data --out out --format " +
                                    mistake.format + " --log warn '" EXAMPLES "/cases/" + mistake.fall + ".json' 2>log";
        // std::system returns a wait status, from which the exit code has to be taken before it
        // can be compared with Mistake::status.
        return WEXITSTATUS(std::system(command.c_str()));
    }

    TempDir folder;
};

TEST_F(AuthorMistakes, AreEachSaidWithTheirNameFileAndLine) {
    for (const Mistake& mistake : MISTAKES) {
        // Has to come before the run, and its result is needed afterwards to fill in %L.
        const std::size_t line = write(mistake);
        EXPECT_EQ(print(mistake), mistake.status) << mistake.what;
        const std::string log = folder.read("log");
        for (const std::string& said : mistake.said) {
            const std::string expected = replaceAll(said, "%L", std::to_string(line));
            EXPECT_THAT(log, testing::HasSubstr(expected)) << mistake.what;
            // The first and the last occurrence are at the same position only if the text is there
            // once. A text that is missing gives npos for both and passes here, but the
            // expectation above has already reported it.
            if (mistake.status == 0 && mistake.once) {
                EXPECT_EQ(log.find(expected), log.rfind(expected)) << mistake.what << ": said twice";
            }
        }
    }
}

}  // namespace
