/*
 * Runs the example host as a process of its own on the JSON cases and checks the PDF, HTML or XML
 * it writes. The fixture starts the host in a temporary folder, where its error output becomes
 * "log" and its document lands in "out". A case is printed as it stands, or read, altered in
 * memory and printed under the name "changed". The text is then taken out of the document and
 * mostly brought to single blanks, so that line breaks and layout do not decide a comparison.
 * Later runs overwrite these files, so a log or a document has to be looked at before the next
 * print.
 */
#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/PdfDocument.h"
#include "support/TempDir.h"
#include "support/XmlDump.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

/// The fields whose value is a key that the attendants print as a text.
const std::map<std::string, std::string> KEY_TEXTS{
    {"0100402", "evangelisch"}, {"0101002", "römisch-katholisch"}, {"4000501", "Offene Handelsgesellschaft"}};

/// The words of `text` between single blanks, with their punctuation.
std::string blanksOf(const std::string& text) {
    // The blank at both ends makes a search hit whole words: " Rita " is not found in " Ritas ".
    // Line breaks and runs of blanks become one blank, so "Am\n  Probeplatz" gives " Am Probeplatz
    // ". A text without words gives a single blank.
    std::istringstream stream(text);
    std::string words = " ";
    for (std::string word; stream >> word;) {
        words += word + ' ';
    }
    return words;
}

/// Every word between blanks, and without what printing may add: thousands separators and a comma after it.
std::string wordsOf(std::string text) {
    // Points go everywhere, not just in amounts: "1.460" becomes "1460" and "15.03.2010" becomes
    // "15032010". That is harmless as long as the value and the printed text both pass through
    // here before they are compared.
    std::erase(text, '.');
    std::istringstream stream(text);
    std::string words = " ";
    for (std::string word; stream >> word;) {
        // Only commas at the end of a word go, so "12,50," keeps its decimals as "12,50". For a
        // word of nothing but commas the search gives npos, and npos + 1 is 0, which leaves an
        // empty word.
        words += word.substr(0, word.find_last_not_of(',') + 1) + ' ';
    }
    return words;
}

int countOf(const std::string& part, const std::string& text) {
    int count = 0;
    // The search goes on one character after a hit, not behind it, because neighbouring values
    // share a blank: " 5 5 " holds " 5 " twice. A step by the length of `part` would count one.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

/// A value has to be there as often as the case has it.
void expectEveryField(const std::string& name, const std::string& text) {
    const auto fall = nlohmann::json::parse(std::ifstream(EXAMPLES "/cases/" + name + ".json"));
    std::map<std::string, int> expected;
    for (const auto& feld : fall.at("felder")) {
        const auto key = KEY_TEXTS.find(feld.at("kennung"));
        // Fields with the same value are added up, so two fields with the same town ask for two
        // places in the print. For a field in KEY_TEXTS the text is looked for, and the key itself
        // is not required.
        ++expected[wordsOf(key != KEY_TEXTS.end() ? key->second : feld.at("wert").get<std::string>())];
    }
    const std::string words = wordsOf(text);
    for (const auto& [value, count] : expected) {
        // More hits than expected are fine, since a value such as a small number may also occur in
        // a label or in another place. The message needs no blank after "lacks", as `value` begins
        // with one.
        EXPECT_GE(countOf(value, words), count) << name << " lacks" << value;
    }
    EXPECT_THAT(text, Not(testing::AnyOf(HasSubstr("${"), HasSubstr("fehlender Wert")))) << name;
}

struct ExampleCases : testing::Test {
    bool run(const std::string& command) {
        // The change of folder is part of the command, so relative names such as "out", "log" and
        // "text" belong to the temporary folder and the test's own working directory stays as it
        // is. The result is true only for exit status 0. The path and many arguments stand in
        // single quotes, so XPath expressions use double quotes inside.
        return std::system(("cd '" + folder.path() + "' && " + command).c_str()) == 0;
    }

    /// The log holds nothing, or what `said` matches.
    std::string print(const std::string& name, const std::string& format, const std::string& options = "",
                      const testing::Matcher<std::string>& said = testing::IsEmpty()) {
        // The options stay without quotes, so that the shell splits "--client server" into two
        // arguments. The redirection empties "log" first, so it speaks of the latest run alone.
        EXPECT_TRUE(run("'" EXAMPLE_HOST "' --data '" EXAMPLES "/data' --out out --format " + format + " " + options +
                        " '" EXAMPLES "/cases/" + name + ".json' 2>log"));
        EXPECT_THAT(folder.read("log"), said) << name;
        // The host names its output after the case file: "euer" as pdf is read from
        // "out/euer.pdf".
        return folder.read("out/" + name + "." + format);
    }

    // Checks the log through print() as well, so a test that only looks at the document still
    // fails on an unexpected warning.
    PdfDocument pdf(const std::string& name, const std::string& options = "",
                    const testing::Matcher<std::string>& said = testing::IsEmpty()) {
        return PdfDocument(print(name, "pdf", options, said));
    }

    /// The example case `name` as `change` leaves it; its log is in "log".
    std::string printChanged(const std::string& name, const std::function<void(nlohmann::json&)>& change,
                             const std::string& format, const std::string& options = "") {
        // The case is read afresh for each call, so a change does not carry over to the next
        // print, and the file of the example stays as it is.
        auto fall = nlohmann::json::parse(std::ifstream(EXAMPLES "/cases/" + name + ".json"));
        change(fall);
        folder.write("changed.json", fall.dump());
        // Unlike print(), this does not look at the log. A caller that cares has to check it
        // before the next run replaces it.
        EXPECT_TRUE(run("'" EXAMPLE_HOST "' --data '" EXAMPLES "/data' --out out --format " + format + " " + options +
                        " changed.json 2>log"));
        // The name does not depend on the case: a second call with the same format overwrites the
        // document of the first.
        return folder.read("out/changed." + format);
    }

    // A new one for each test, as the test framework builds the fixture anew. Within a test, the
    // runs share it.
    TempDir folder;
};

TEST_F(ExampleCases, ConditionsFollowTheClientAndTheMode) {
    const struct {
        const char* name;
        const char* options;
        // False means that the options take the text away: "einkommensteuer" has "Verfügung" by
        // default and loses it in preview. True is the reverse: "anlage-34a" says "nicht zur
        // Abgabe" in preview alone.
        bool withOptions;  ///< whether the text is printed only with the options, or only without them
        const char* text;
    } cases[] = {
        {"einkommensteuer", "--mode preview", false, "Verfügung"},
        {"umsatzsteuer", "--mode preview", false, "Bearbeitungshinweis"},
        {"gewerbesteuer", "--mode preview", false, "Verfügung"},
        {"gewerbesteuer-zerlegung", "--client server", false, "Verfügung"},
        {"koerperschaftsteuer", "--client server", false, "Verfügung"},
        {"lohnsteuer-anmeldung", "--client server", false, "für Ihre Unterlagen"},
        {"feststellung", "--client server", true, "Verfügung"},
        {"anlage-34a", "--mode preview", true, "nicht zur Abgabe"},
    };
    for (const auto& [name, options, withOptions, text] : cases) {
        // Both prints are needed. With the options alone, a text that is missing for another
        // reason, or is there in either mode, would pass.
        EXPECT_EQ(countOf(text, pdf(name, options).text()) > 0, withOptions) << name;
        EXPECT_EQ(countOf(text, pdf(name).text()) > 0, !withOptions) << name;
    }
}

TEST_F(ExampleCases, EveryDeclarationHasItsLongText) {
    constexpr const char* unsigned_ = "Mir ist bekannt, dass unrichtige oder unvollständige Angaben";
    constexpr const char* signed_ = "Die Erklärung ist elektronisch signiert und übermittelt.";
    const struct {
        const char* name;
        bool signiert;
        const char* text;
    } cases[] = {
        {"einkommensteuer", false, "Uns ist bekannt, dass unrichtige oder unvollständige Angaben"},
        {"einkommensteuer", true, signed_},
        {"koerperschaftsteuer", false, unsigned_},
        {"koerperschaftsteuer", true, signed_},
        {"gewerbesteuer", false, unsigned_},
        {"gewerbesteuer", true, signed_},
        {"gewerbesteuer-zerlegung", false, unsigned_},
        {"gewerbesteuer-zerlegung", true, signed_},
        {"umsatzsteuer", false, unsigned_},
        {"umsatzsteuer", true, signed_},
        {"euer", false, unsigned_},
        {"euer", true, "Die Einnahmenüberschussrechnung ist elektronisch signiert und übermittelt."},
    };
    for (const auto& [name, signiert, text] : cases) {
        SCOPED_TRACE(name);
        const auto lang = [signiert](nlohmann::json& fall) {
            // The marker and the signature are set together, because the signature decides which
            // of the two wordings the long text has to be.
            fall["langtextMerkmal"] = "J";
            fall["signiert"] = signiert;
        };
        std::string printed = PdfDocument(printChanged(name, lang, "pdf")).text();
        // A long sentence is wrapped in the PDF. With blanks for the line breaks it can be found
        // across the end of a line.
        std::ranges::replace(printed, '\n', ' ');
        EXPECT_THAT(printed, HasSubstr(text));
        EXPECT_EQ(folder.read("log"), "");
    }
    const auto lang = [](nlohmann::json& fall) { fall["langtextMerkmal"] = "J"; };
    printChanged("einkommensteuer", lang, "html");
    // Several paragraphs may have this class, and the declaration is expected in the last one, so
    // the parentheses matter: without them, last() would count within each parent element.
    ASSERT_TRUE(run("xmllint --html --xpath 'string((//p[@class=\"rahmen\"])[last()])' out/changed.html >text 2>log"));
    EXPECT_THAT(folder.read("text"), HasSubstr("Wir versichern, dass wir die Angaben"));
}

TEST_F(ExampleCases, PrintOfALineWhatTheCaseHasAndNothingOfWhatItLacks) {
    const struct {
        const char* name;
        const char* format;
        const char* options;
        const char* lacks;  ///< a key of the case or the kennung of its fields
        const char* printed;
        const char* warning;  ///< for a reference that the description has no way to leave out
    } cases[] = {
        {"feststellung", "pdf", "--client server", "transferTicket",
         "Elektronisch übermittelt am 20.05.2011 um 14:32:10 Uhr.", ""},
        {"feststellung", "pdf", "--client server", "", "Transferticket muster-0002", ""},
        {"lohnsteuer-anmeldung", "pdf", "", "uebermittlungsZeitpunkt",
         "Dieser Ausdruck ist für Ihre Unterlagen bestimmt. Seite 1 von 1", ""},
        {"einkommensteuer", "pdf", "", "0102701", "Rita Ratgeber Am Probeplatz 3 Seite", ""},
        {"einkommensteuer", "html", "", "0102701", "Rita Ratgeber Am Probeplatz 3 Anlage", ""},
        {"einkommensteuer", "html", "", "0102401", "mitgewirkt: Rita Am Probeplatz 3 12345 Musterstadt", ""},
        {"einkommensteuer", "pdf", "", "0102501", "mitgewirkt: Ratgeber Am Probeplatz 3 12345 Musterstadt", ""},
        {"einkommensteuer", "html", "", "0102501", "mitgewirkt: Ratgeber Am Probeplatz 3 12345 Musterstadt", ""},
    };
    for (const auto& [name, format, options, lacks, printed, warning] : cases) {
        SCOPED_TRACE(std::string(name) + " without " + lacks);
        const auto without = [lacks](nlohmann::json& fall) {
            // A row names either a key of the case or a kennung. Both removals run for each row,
            // since erasing a key that is not there does nothing.
            fall.erase(lacks);
            auto& felder = fall["felder"];
            felder.erase(std::remove_if(felder.begin(), felder.end(),
                                        [lacks](const nlohmann::json& feld) { return feld["kennung"] == lacks; }),
                         felder.end());
        };
        std::string document = printChanged(name, without, format, options);
        // Read right after the print. The HTML branch below sends the messages of xmllint
        // elsewhere, so they cannot be taken for warnings of the host.
        const std::string log = folder.read("log");
        if (std::string_view(format) == "html") {
            ASSERT_TRUE(run("xmllint --html --xpath 'string(//body)' out/changed.html >text 2>/dev/null"));
            document = folder.read("text");
        } else {
            document = PdfDocument(document).run("pdftotext -raw {} -");
        }
        // With single blanks, the words on either side of the gap have to be neighbours. Without
        // 0102701, the street "Am Probeplatz 3" is followed at once by "Seite" in the PDF and by
        // "Anlage" in the HTML, so a leftover comma or label in between fails.
        EXPECT_THAT(blanksOf(document), HasSubstr(blanksOf(printed)));
        EXPECT_THAT(document, Not(HasSubstr("${")));
        if (*warning) {
            EXPECT_THAT(log, AllOf(HasSubstr("WARN"), HasSubstr(warning)));
        } else {
            EXPECT_EQ(log, "");
        }
    }
}

TEST_F(ExampleCases, PrintEveryField) {
    for (const char* name :
         {"einkommensteuer", "umsatzsteuer", "gewerbesteuer", "gewerbesteuer-zerlegung", "koerperschaftsteuer",
          "lohnsteuer-anmeldung", "euer", "feststellung", "anlage-34a", "bilanz"}) {
        // In drawing order, the lines of a wrapped value follow one another.
        expectEveryField(name, pdf(name).run("pdftotext -raw {} -"));
    }
}

TEST_F(ExampleCases, IncomeTaxHasABookmarkAndAPageCountForEachForm) {
    const PdfDocument document = pdf("einkommensteuer");
    std::vector<std::pair<std::string, int>> bookmarks;
    for (const PdfDocument::Outline& outline : document.outlines()) {
        bookmarks.emplace_back(outline.title, outline.page);
    }
    // Titles and pages are checked as an ordered list, so an additional bookmark fails too. The
    // first form takes pages 1 and 2, which is why the next one begins on page 3.
    EXPECT_THAT(bookmarks, ElementsAre(FieldsAre("Einkommensteuererklärung 2010", 1),
                                       FieldsAre("Anlage N (Ehemann)", 3), FieldsAre("Anlage N (Ehefrau)", 4),
                                       FieldsAre("Anlage V", 5), FieldsAre("Nur vom Finanzamt auszufüllen", 6)));
    // The count is that of the form, not of the document: page 2 ends a form of two pages, while
    // the document has six.
    EXPECT_THAT(document.lines(2).back(), HasSubstr("Seite 2 von 2"));
    EXPECT_THAT(document.pagesOf("MUSTER"), ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(ExampleCases, IncomeTaxPrintsAlikeFromTheCsvFile) {
    // Once, for the values are another taxpayer's.
    const auto said = testing::MatchesRegex(
        "WARN [^\n]* - Die Werte kommen aus der CSV Datei >2010_10\\.csv<, nicht aus dem Steuerfall\n");
    // The pattern has to match the whole log, and its wildcard stops at a line break, so a second
    // warning would fail. Apart from that warning, the text has to equal the print of the plain
    // case, down to its line breaks.
    EXPECT_EQ(pdf("einkommensteuer-csv", "--client vaq", said).text(), pdf("einkommensteuer").text());
}

TEST_F(ExampleCases, IncomeTaxHasEveryFieldInHtml) {
    print("einkommensteuer", "html");
    // The XPath string joins the text of the elements without adding anything. Two values in
    // neighbouring cells are separate words only if the HTML has white space between them.
    ASSERT_TRUE(run("xmllint --html --xpath 'string(//body)' out/einkommensteuer.html >text 2>log"));
    expectEveryField("einkommensteuer", folder.read("text"));
}

TEST_F(ExampleCases, IncomeTaxKeepsEachValueOfAnEntryInItsColumnInHtml) {
    // Adds three entries that each lack a different field: 5 has no date (0108101), 6 no recipient
    // (0108102) and 7 no amount (0108103). The fields of one entry are held together by their
    // common `mzi`.
    const auto gaps = [](nlohmann::json& fall) {
        // The first element spells out std::tuple because the type of the list is deduced from it.
        // The braces after it have no type of their own.
        for (const auto& [kennung, wert, mzi] : {std::tuple("0108102", "Ohne Datum e. V.", 5),
                                                 {"0108103", "30", 5},
                                                 {"0108101", "01.07.2010", 6},
                                                 {"0108103", "40", 6},
                                                 {"0108101", "02.08.2010", 7},
                                                 {"0108102", "Ohne Betrag", 7}}) {
            fall["felder"].push_back({{"kennung", kennung}, {"wert", wert}, {"mzi", mzi}});
        }
    };
    printChanged("einkommensteuer", gaps, "html");
    for (const char* cells :
         {R"(td[1]="15.03.2010" and td[2]="Tierheim Musterstadt e. V." and starts-with(td[3], "150"))",
          R"(td[1]="" and td[2]="Ohne Datum e. V." and starts-with(td[3], "30"))",
          R"(td[1]="01.07.2010" and td[2]="" and starts-with(td[3], "40"))",
          R"(td[1]="02.08.2010" and td[2]="Ohne Betrag" and td[3]="")"}) {
        SCOPED_TRACE(cells);
        // The row has to have three cells even where a value is missing. If the empty cell were
        // left out, the values after it would move one column to the left, such as "Ohne Datum e.
        // V." into the column of the dates.
        const std::string row = std::string("//table[caption=\"Spenden\"]/tbody/tr[count(td)=3 and ") + cells + "]";
        ASSERT_TRUE(run("xmllint --html --xpath 'count(" + row + ")' out/changed.html >count 2>/dev/null"));
        // Exactly one row may match, so an entry that is printed twice fails as well. The line
        // break comes from xmllint.
        EXPECT_EQ(folder.read("count"), "1\n");
    }
}

TEST_F(ExampleCases, IncomeTaxDumpKeepsTheOrderOfFormsSubAreasAndEntries) {
    const XmlDump dump(print("einkommensteuer", "xml"));
    EXPECT_THAT(dump.values("vordruck", "titel"),
                ElementsAre("Einkommensteuererklärung 2010", "Anlage N (Ehemann)", "Anlage N (Ehefrau)", "Anlage V"));
    // Order and number both count. Titles that occur twice, such as "Arbeitslohn", are therefore
    // listed twice, and sections merged under one title would fail.
    EXPECT_THAT(dump.values("abschnitt", "abschnitt"),
                ElementsAre("Steuerpflichtige Person", "Ehegatte", "Sonderausgaben", "Außergewöhnliche Belastungen",
                            "Bankverbindung", "Arbeitslohn", "Wege zur Arbeitsstätte", "Arbeitslohn",
                            "Wege zur Arbeitsstätte", "1. Grundstück", "2. Grundstück"));
    EXPECT_THAT(dump.values("betragszelle", "feld.wert"),
                ElementsAre("150", "75", "250", "1.460", "185", "186", "349", "120"));
    std::string values;
    for (const XmlDump::Node& node : dump.nodes()) {
        // The line break keeps neighbouring values apart, as expectEveryField looks for whole
        // words.
        values += node["feld.wert"] + '\n';
    }
    expectEveryField("einkommensteuer", values);
}

}  // namespace

namespace {

/// The text of a printed example, PDF or HTML, with its words between single blanks.
std::string printedText(const std::string& document, const std::string& format, ExampleCases& cases) {
    // For HTML, `document` is not used: the text comes from "out/changed.html". So this has to
    // follow the printChanged() call whose document is meant, before another HTML print replaces
    // the file. "log" stays that of the host.
    if (format == "html") {
        EXPECT_TRUE(cases.run("xmllint --html --xpath 'string(//body)' out/changed.html >text 2>/dev/null"));
        return blanksOf(cases.folder.read("text"));
    }
    return blanksOf(PdfDocument(document).run("pdftotext -raw {} -"));
}

/// The printed text holds each of `present`, its words between single blanks, and none of `absent`.
void expectWords(const std::string& text, const std::vector<const char*>& present,
                 const std::vector<const char*>& absent) {
    // `text` has to come from printedText() or blanksOf(), since the words looked for are brought
    // to single blanks and get a blank at both ends.
    for (const char* words : present) {
        EXPECT_THAT(text, HasSubstr(blanksOf(words)));
    }
    for (const char* words : absent) {
        // These are looked for without blanks around them, so they are ruled out inside longer
        // words too: "Ehegatte" also forbids "Ehegatten".
        EXPECT_THAT(text, Not(HasSubstr(words)));
    }
}

// Removes the fields with one of the `kennungen` and, if `vordruck` is not 0, the fields of that
// form too. A field without a form number counts as form 1, so passing 1 would remove those as
// well. With `spouse` and 2, the five fields go wherever they are, and form 2 goes whole.
void eraseFields(nlohmann::json& fall, const std::set<std::string>& kennungen, int vordruck = 0) {
    auto& felder = fall["felder"];
    felder.erase(std::remove_if(felder.begin(), felder.end(),
                                [&](const nlohmann::json& feld) {
                                    return kennungen.contains(feld["kennung"]) ||
                                           (vordruck != 0 && feld.value("vordruck", 1) == vordruck);
                                }),
                 felder.end());
}

}  // namespace

TEST_F(ExampleCases, IncomeTaxIsWordedForOnePersonOrACouple) {
    const std::set<std::string> spouse{"0100801", "0100082", "0101001", "0101002", "0100701"};
    const struct {
        bool couple;
        bool langtext;
        std::vector<const char*> present, absent;
    } cases[] = {
        {true,
         false,
         {"Hauptvordruck, Zusammenveranlagung", "Wir versichern, dass wir", "Datum, Unterschriften beider Ehegatten",
          "Anlage N (Ehemann)", "Anlage N (Ehefrau)"},
         {"Ich versichere"}},
        {true, true, {"Uns ist bekannt,"}, {"Mir ist bekannt"}},
        {false,
         false,
         {"Hauptvordruck An", "Ich versichere, dass ich die Angaben", "gemacht habe.", "Ich habe den Ausdruck",
          "Datum, Unterschrift"},
         {"Zusammenveranlagung", "Wir versichern", "beider Ehegatten", "Ehemann", "Ehefrau", "Ehegatte"}},
        {false, true, {"Mir ist bekannt,"}, {"Uns ist bekannt"}},
    };
    // Both formats are held to the same wording: four combinations of couple and long text,
    // printed twice each.
    for (const char* format : {"pdf", "html"}) {
        for (const auto& [couple, langtext, present, absent] : cases) {
            SCOPED_TRACE(std::string(format) + (couple ? " couple" : " single") + (langtext ? " long" : ""));
            const auto change = [&](nlohmann::json& fall) {
                // The example is a couple's case as it stands. A single person is made from it by
                // taking the spouse's fields and the second form away.
                if (!couple) {
                    eraseFields(fall, spouse, 2);
                }
                if (langtext) {
                    fall["langtextMerkmal"] = "J";
                }
            };
            const std::string text = printedText(printChanged("einkommensteuer", change, format), format, *this);
            EXPECT_EQ(folder.read("log"), "");
            expectWords(text, present, absent);
        }
    }
}

TEST_F(ExampleCases, EveryKindPrintsItsAdviserHoweverMuchOfItTheCaseHas) {
    const struct {
        const char* name;
        const char* options;
        // The order has to be the same in each row, because the variants below pick the parts by
        // position.
        std::vector<std::string> adviser;  ///< surname, first name, street, town
    } kinds[] = {
        {"einkommensteuer", "", {"0102401", "0102501", "0102601", "0102701"}},
        {"umsatzsteuer", "", {"3002501", "3002502", "3002503", "3002504"}},
        {"gewerbesteuer", "", {"4001610", "4001611", "4001612", "4001613"}},
        {"gewerbesteuer-zerlegung", "", {"4103101", "4103201", "4103301", "4103401"}},
        {"koerperschaftsteuer", "", {"8019910", "8019911", "8019912", "8019913"}},
        {"feststellung", "--client server", {"9750080", "9750081", "9750082", "9750084"}},
        {"euer", "", {"0102401", "0102501", "0102601", "0102701"}},
    };
    const struct {
        // {1} takes the first name away and {2, 3} the street and the town. For "umsatzsteuer" the
        // latter means 3002503 and 3002504.
        std::set<std::size_t> lacks;  ///< positions in `adviser`
        const char* printed;
    } variants[] = {
        {{}, "mitgewirkt: Rita Ratgeber Am Probeplatz 3 12345 Musterstadt"},
        {{1}, "mitgewirkt: Ratgeber Am Probeplatz 3 12345 Musterstadt"},
        {{2, 3}, "mitgewirkt: Rita Ratgeber"},
    };
    for (const auto& [name, options, adviser] : kinds) {
        for (const auto& [lacks, printed] : variants) {
            SCOPED_TRACE(std::string(name) + " without " + std::to_string(lacks.size()) + " parts");
            std::set<std::string> kennungen;
            for (const std::size_t part : lacks) {
                kennungen.insert(adviser[part]);
            }
            const auto change = [&](nlohmann::json& fall) { eraseFields(fall, kennungen); };
            const std::string text = printedText(printChanged(name, change, "pdf", options), "pdf", *this);
            EXPECT_EQ(folder.read("log"), "");
            // The remaining parts have to follow one another directly. Without the first name,
            // "mitgewirkt:" is followed at once by "Ratgeber".
            EXPECT_THAT(text, HasSubstr(blanksOf(printed)));
        }
    }
}

// The partnership and the trade-tax returns have a second line under the line to sign.
TEST_F(ExampleCases, EachDeclarationWithASecondLineToSignHasItSignedOrNot) {
    // Expected where the declaration is unsigned and ruled out where it is signed, so both kinds
    // of row have to use the same wording.
    constexpr const char* trade = "Bei Gesellschaften unterschreibt, wer zur Vertretung befugt ist.";
    const struct {
        const char* name;
        bool signiert;
        std::vector<const char*> present, absent;
    } cases[] = {
        {"feststellung",
         true,
         {"Die Erklärung ist elektronisch signiert."},
         {"Ich versichere", "Ort, Datum, Unterschrift", "Für die Gemeinschaft"}},
        {"feststellung",
         false,
         {"Ich versichere, die Angaben", "Ort, Datum, Unterschrift",
          "Für die Gemeinschaft unterschreibt, wer zu ihrer Vertretung befugt ist."},
         {"elektronisch signiert"}},
        {"gewerbesteuer", true, {"Die Erklärung ist elektronisch signiert."}, {"Ort, Datum, Unterschrift", trade}},
        {"gewerbesteuer", false, {"Ich versichere, die Angaben", "Ort, Datum, Unterschrift", trade}, {"signiert"}},
        {"gewerbesteuer-zerlegung",
         true,
         {"Die Erklärung ist elektronisch signiert."},
         {"Ort, Datum, Unterschrift", trade}},
        {"gewerbesteuer-zerlegung",
         false,
         {"Ich versichere, die Angaben", "Ort, Datum, Unterschrift", trade},
         {"signiert"}},
    };
    for (const auto& [name, signiert, present, absent] : cases) {
        SCOPED_TRACE(std::string(name) + (signiert ? " signed" : " unsigned"));
        // Set in both directions, so the result does not depend on what the example itself says
        // about the signature.
        const auto change = [signiert](nlohmann::json& fall) { fall["signiert"] = signiert; };
        const std::string text = printedText(printChanged(name, change, "pdf"), "pdf", *this);
        EXPECT_EQ(folder.read("log"), "");
        expectWords(text, present, absent);
    }
}

TEST_F(ExampleCases, IncomeTaxPrintsTheDenominationThatKey10Names) {
    const auto change = [](nlohmann::json& fall) {
        // Both persons get key 10, and the names themselves are added as fields of their own,
        // 0100422 and 0101022. The keys that the example had for these fields stand for the texts
        // in KEY_TEXTS.
        for (auto& feld : fall["felder"]) {
            if (feld["kennung"] == "0100402" || feld["kennung"] == "0101002") {
                feld["wert"] = "10";
            }
        }
        fall["felder"].push_back({{"kennung", "0100422"}, {"wert", "Freireligiöse Gemeinde"}});
        fall["felder"].push_back({{"kennung", "0101022"}, {"wert", "Unitarier"}});
    };
    for (const char* format : {"pdf", "html"}) {
        SCOPED_TRACE(format);
        const std::string text = printedText(printChanged("einkommensteuer", change, format), format, *this);
        EXPECT_EQ(folder.read("log"), "");
        // The name has to follow its label directly, so a print of the bare key, as in "Religion
        // 10", would fail. The two different names show that the persons are not mixed up.
        EXPECT_THAT(text, AllOf(HasSubstr(" Religion Freireligiöse Gemeinde "), HasSubstr(" Religion Unitarier ")));
    }
}

TEST_F(ExampleCases, EachSenderBlockKeepsItsHeadingAndNoHeadingStandsAlone) {
    const nlohmann::json berater = nlohmann::json::array({{{"kennung", "BERATER_NACHNAME"}, {"wert", "Beraterhaus"}},
                                                          {{"kennung", "BERATER_ORT"}, {"wert", "Musterstadt"}}});
    const struct {
        const char* name;
        bool datenLieferant, unternehmer, mitBerater;
        const char* printed;
        // An empty string would be found in any text and fail the check below. A row with nothing
        // to rule out therefore names "~", a character that its document is not expected to have.
        const char* absent;
    } cases[] = {
        {"euer", false, true, false, "", "Erstellt von"},
        {"bilanz", false, true, false, "", "Erstellt von"},
        {"euer", true, true, false, "Erstellt von Steuerbüro Rita Ratgeber", "~"},
        {"lohnsteuer-anmeldung", false, true, false, "Arbeitgeber Musterwerk", "Übermittelt von"},
        {"lohnsteuer-anmeldung", true, true, true, "Berater Beraterhaus", "~"},
        {"lohnsteuer-anmeldung", true, false, true, "Berater Übermittelt von Beraterhaus", "Arbeitgeber"},
    };
    for (const auto& [name, datenLieferant, unternehmer, mitBerater, printed, absent] : cases) {
        SCOPED_TRACE(std::string(name) + (datenLieferant ? "" : " without sender") +
                     (unternehmer ? "" : " without employer") + (mitBerater ? " with adviser" : ""));
        const auto change = [&](nlohmann::json& fall) {
            if (!datenLieferant) {
                fall.erase("datenLieferant");
            }
            auto& felder = fall["felder"];
            // The employer consists of several fields, which are recognised by the common start of
            // their kennung.
            if (!unternehmer) {
                felder.erase(std::remove_if(felder.begin(), felder.end(),
                                            [](const nlohmann::json& feld) {
                                                return feld["kennung"].get<std::string>().starts_with("UNTERNEHMER_");
                                            }),
                             felder.end());
            }
            if (mitBerater) {
                felder.insert(felder.end(), berater.begin(), berater.end());
            }
        };
        const std::string document = printChanged(name, change, "pdf");
        const std::string text = blanksOf(PdfDocument(document).text());
        EXPECT_EQ(folder.read("log"), "");
        // A heading without its block would show up in `absent`, as "Erstellt von" does when the
        // sender is missing. Where blocks are printed, the words in `printed` tie the heading to
        // the name that belongs to it.
        EXPECT_THAT(text, AllOf(HasSubstr(blanksOf(printed)), Not(HasSubstr(absent))));
    }
}

TEST_F(ExampleCases, TheNumbersOfTheTaxOfficesNotesKeepApartFromTheirText) {
    // Both patterns have to match a whole word. "3." is a number, and "3.Text" is one glued to its
    // text. A digit after the point is neither, so dates such as "20.05.2011" and amounts such as
    // "1.460" are passed over.
    const std::regex number(R"(\d{1,2}\.)");
    const std::regex glued(R"(\d{1,2}\.[^\d\s].*)");
    for (const auto& [name, options] : {std::pair("einkommensteuer", ""),
                                        {"koerperschaftsteuer", ""},
                                        {"gewerbesteuer", ""},
                                        {"gewerbesteuer-zerlegung", ""},
                                        {"feststellung", "--client server"}}) {
        SCOPED_TRACE(name);
        const PdfDocument document = pdf(name, options);
        // The numbers are looked for on this page alone, since other pages may have numbered lines
        // of another kind.
        const int page = document.pagesOf("Verfügung").at(0);
        int numbers = 0;
        for (const PdfDocument::Word& word : document.words()) {
            if (word.page != page) {
                continue;
            }
            EXPECT_FALSE(std::regex_match(word.text, glued)) << word;
            if (!std::regex_match(word.text, number)) {
                continue;
            }
            // The nearest word to the right on the same line, which may be a check box's neighbour.
            double gap = 1000;
            for (const PdfDocument::Word& next : document.words()) {
                // Words count as being on the same line if their tops differ by less than 0.5. The
                // word itself drops out, as it starts to the left of its own right edge. If
                // nothing stands to the right, the gap stays 1000 and passes.
                if (next.page == page && std::abs(next.top - word.top) < 0.5 && next.left >= word.right) {
                    gap = std::min(gap, next.left - word.right);
                }
            }
            EXPECT_GE(gap, 1.0) << word;
            ++numbers;
        }
        // Without this, a page on which no number is recognised would pass, as the loop would have
        // checked nothing.
        EXPECT_GE(numbers, 5);
    }
}

TEST_F(ExampleCases, IncomeTaxHtmlDrawsTheLineToSignOnlyWhereThePdfDoes) {
    for (const bool signiert : {false, true}) {
        SCOPED_TRACE(signiert ? "signed" : "unsigned");
        const auto change = [signiert](nlohmann::json& fall) { fall["signiert"] = signiert; };
        const PdfDocument document(printChanged("einkommensteuer", change, "pdf"));
        // The PDF sets what the HTML has to do. The plural is right here because the example is a
        // couple's case.
        const bool inPdf = !document.pagesOf("Unterschriften").empty();
        printChanged("einkommensteuer", change, "html");
        EXPECT_EQ(folder.read("log"), "");
        ASSERT_TRUE(run("xmllint --html --xpath 'count(//p[@class=\"linie\"])' out/changed.html >count 2>/dev/null"));
        EXPECT_EQ(folder.read("count"), inPdf ? "1\n" : "0\n");
        // Pins the PDF as well. Otherwise both formats could lack the line to sign, or both have
        // it, whatever the signature says, and still agree.
        EXPECT_EQ(inPdf, !signiert);
    }
}

TEST_F(ExampleCases, IncomeTaxHtmlLeavesNoEmptyLineInTheAdvisersBlock) {
    // A break followed by nothing but blanks up to the next break or the block's end is an empty line, and so is a
    // bold name without a letter.
    const std::regex emptyLine(R"(<br\s*/?>\s*(<br|</p>|</div>)|<b>\s*</b>)");
    // Without the street, without the town, without both, and without either name. The last one is
    // the case in which the bold name could be left empty.
    const std::set<std::string> variants[] = {{"0102601"}, {"0102701"}, {"0102601", "0102701"}, {"0102401", "0102501"}};
    for (const std::set<std::string>& lacks : variants) {
        std::string without = "without";
        for (const std::string& kennung : lacks) {
            without += " " + kennung;
        }
        SCOPED_TRACE(without);
        const auto change = [&](nlohmann::json& fall) { eraseFields(fall, lacks); };
        const std::string html = printChanged("einkommensteuer", change, "html");
        EXPECT_EQ(folder.read("log"), "");
        const std::size_t begin = html.find("mitgewirkt:");
        // Has to stop the test here: with npos as its start, substr would throw.
        ASSERT_NE(begin, std::string::npos);
        // The search is limited to the adviser's block, from its first words to the end of the
        // article around it, so breaks elsewhere in the document have no say.
        const std::string block = html.substr(begin, html.find("</article>", begin) - begin);
        EXPECT_FALSE(std::regex_search(block, emptyLine)) << block;
    }
}
