#include "../DataSourceTest.h"
#include "host/ruduzaziz/FeldFormat.h"
#include "host/vemoutil/FormattedString.h"
#include "print/data/DataItemDataField.h"
#include "print/data/synthetic/CsvDataSource.h"
#include "print/data/synthetic/DataItemSetFactorySynthetic.h"
#include "print/data/synthetic/SyntheticFormats.h"
#include "print/util/PrintException.h"
#include "support/LogCapture.h"
#include "support/PrintFixture.h"
#include "support/TempDir.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using namespace vemo::print::data::synthetic;

namespace {

/// "[name:type=value]" for each cell, and a line for each row.
std::string cellsOf(const CsvDataSource& source) {
    std::string text;
    for (const auto rows = source.getDataRowIterator(); rows->hasNext(); text += '\n') {
        for (const auto& [name, cell] : rows->getNext()) {
            text += "[" + name + ":" + std::to_string(cell.type) + "=" + cell.value + "]";
        }
    }
    return text;
}

TEST(CsvDataSource, ReadsTypedColumnsAndQuotedValues) {
    const std::pair<const char*, const char*> cases[] = {
        {"\n\na{S}; b{I} ;c {U}\r\n\n1;2;3\r\n4;;\r\n", "[a:1=1][b:2=2][c :3=3]\n[a:1=4]\n"},
        {"a,b;c\n1,5;2\n", "[a,b:1=1,5][c:1=2]\n"},
        {"a\n1;2,3\n", "[a:1=1;2,3]\n"},
        {";a;;b\n1;2; \n", "[a:1=1][b:1=2]\n"},
        {"a;n{I};u{U}\nM\xFCller;-12;+7\n", "[a:1=M\xFCller][n:2=-12][u:3=+7]\n"},
        {"a;b\n;2\n ; \n  \n", "[b:1=2]\n"},
        {"a;a\n1;2\n1;\n", "[a:1=2]\n[a:1=1]\n"},
        {"a;b;c;d\n  \"x \"  ;\"\";\";\"\"\"y\"\"\"\n", "[a:1=x ][c:1=\"][d:1=\"y\"]\n"},
        {"a;b\n", ""},
    };
    const TempDir dir;
    const LogCapture log;
    for (const auto& [csv, expected] : cases) {
        EXPECT_EQ(cellsOf(CsvDataSource(dir.write("data.csv", csv))), expected) << csv;
    }
    EXPECT_THAT(log.messages(), IsEmpty());
}

/// Each warning as "Zeile <line> von <path>" followed by the text.
void expectRead(std::string_view csv, std::string_view cells, std::initializer_list<std::pair<int, std::string>> said) {
    SCOPED_TRACE(csv);
    const TempDir dir;
    const LogCapture log;
    const std::string path = dir.write("data.csv", csv);
    EXPECT_EQ(cellsOf(CsvDataSource(path)), cells);
    std::vector<std::string> warnings;
    for (const auto& [line, text] : said) {
        warnings.push_back(vemo::util::formatString("Zeile %d von %s%s", line, path, text));
    }
    EXPECT_EQ(log.messages(), warnings);
}

const std::string CUT =
    ": ein Wert in Anfuehrungszeichen enthaelt das Trennzeichen >;< und wird dort geteilt, die "
    "Spalten danach verschieben sich";

// The file format has no quoting of the separator, so the columns after it shift: the line is named.
TEST(CsvDataSource, ASeparatorBetweenQuotationMarksCutsTheValueAndIsReported) {
    expectRead("a;b\n\"x;y\"\n", "[a:1=\"x][b:1=y\"]\n", {{2, CUT}});
    expectRead("\na;b;c\n\n1; \" x ; y \" ;2\n", "[a:1=1][b:1=\" x][c:1=y \"]\n",
               {{4, CUT}, {4, ": 4 Werte fuer 3 Spalten, der 4. Wert und die nach ihm werden nicht gelesen"}});
    expectRead("a;b;c\n\"x\";\"y;\"\"z\"\"\"\n", "[a:1=x][b:1=\"y][c:1=\"z\"]\n", {{2, CUT}});
    expectRead("a;b\n\"x\";\"\"\"y\"\"\"\n", "[a:1=x][b:1=\"y\"]\n", {});
    expectRead("a;b\n\";x\n", "[a:1=\"][b:1=x]\n", {});
}

// What is not read as it is written, or not at all, is said with its line, and read as the file format says.
TEST(CsvDataSource, WhatIsNotReadAsWrittenIsSaid) {
    const std::string comma =
        ": die Kopfzeile enthaelt kein >;<, das Trennzeichen ist >,<; es teilt auch jeden Betrag "
        "mit Dezimalkomma";
    expectRead("\n\na{S}, b{I} ,c {U}\r\n\n1,2,3\r\n4", "[a:1=1][b:2=2][c :3=3]\n[a:1=4]\n",
               {{3, comma},
                {6, ": 1 Werte fuer 3 Spalten, die Spalten ab >b< bleiben leer"},
                {6, " hat kein Zeilenende: die Datei ist vielleicht nicht vollstaendig"}});
    expectRead("a,b\n\"x,y,z\",1\n", "[a:1=\"x][b:1=y]\n",
               {{1, comma},
                {2,
                 ": ein Wert in Anfuehrungszeichen enthaelt das Trennzeichen >,< und wird dort geteilt, die Spalten "
                 "danach verschieben sich"},
                {2, ": 4 Werte fuer 2 Spalten, der 3. Wert und die nach ihm werden nicht gelesen"}});
    expectRead("k,w,b\nA,47,12,R\n", "[b:1=12][k:1=A][w:1=47]\n",
               {{1, comma}, {2, ": 4 Werte fuer 3 Spalten, der 4. Wert und die nach ihm werden nicht gelesen"}});
    expectRead(";a;;b\n1;2;3\n", "[a:1=1][b:1=2]\n",
               {{2, ": 3 Werte fuer 2 Spalten, der 3. Wert und die nach ihm werden nicht gelesen"}});
    expectRead("a;b\n\"M\xFCller;1\n \"x\" y ;\"a\"\n\"a;b\" x;c\n",
               "[a:1=\"M\xFCller][b:1=1]\n[a:1=\"x\" y][b:1=a]\n[a:1=\"a][b:1=b\" x]\n",
               {{2, ": der Wert der Spalte >a< wird von seinem Anfuehrungszeichen nicht umschlossen und behaelt es"},
                {3, ": der Wert der Spalte >a< wird von seinem Anfuehrungszeichen nicht umschlossen und behaelt es"},
                {4, CUT},
                {4, ": 3 Werte fuer 2 Spalten, der 3. Wert und die nach ihm werden nicht gelesen"}});
    expectRead("n{I};u{U}\nx;-2\n12a;1 2\n", "[n:2=x][u:3=-2]\n[n:2=12a][u:3=1 2]\n",
               {{2, ": der Wert der Spalte >n< ist keine ganze Zahl und wird als eine andere gelesen"},
                {2, ": der Wert der Spalte >u< ist keine Zahl ohne Vorzeichen und wird als eine andere gelesen"},
                {3, ": der Wert der Spalte >n< ist keine ganze Zahl und wird als eine andere gelesen"},
                {3, ": der Wert der Spalte >u< ist keine Zahl ohne Vorzeichen und wird als eine andere gelesen"}});
    expectRead("a;b\n1;2\nM\xC3\xBCller;J\xC3\xB6rg\nM\xC3\xBCller\n",
               "[a:1=1][b:1=2]\n[a:1=M\xC3\xBCller][b:1=J\xC3\xB6rg]\n[a:1=M\xC3\xBCller]\n",
               {{3, " sieht nach UTF-8 aus; die Datei wird als Latin-9 gelesen"},
                {4, ": 1 Werte fuer 2 Spalten, die Spalten ab >b< bleiben leer"}});
    const std::string windows =
        " enthaelt Bytes von 0x80 bis 0x9F, fuer die Latin-9 kein Zeichen hat (wie die Anfuehrungszeichen von "
        "Windows-1252); sie werden als >?< gedruckt";
    expectRead("a;b\n\x84Haus\x93;\x80 5\n\xA4 5;\xFF\n", "[a:1=\x84Haus\x93][b:1=\x80 5]\n[a:1=\xA4 5][b:1=\xFF]\n",
               {{2, windows}});
    // A copy cut short: a row of fewer values, and no line end.
    expectRead("a;b;c\n1;2;3\n1;2\n1;2;3\n1", "[a:1=1][b:1=2][c:1=3]\n[a:1=1][b:1=2]\n[a:1=1][b:1=2][c:1=3]\n[a:1=1]\n",
               {{3, ": 2 Werte fuer 3 Spalten, die Spalten ab >c< bleiben leer"},
                {5, ": 1 Werte fuer 3 Spalten, die Spalten ab >b< bleiben leer"},
                {5, " hat kein Zeilenende: die Datei ist vielleicht nicht vollstaendig"}});
    expectRead("w;property.feld.formatzeichen\n1234;R\n1234;r\n",
               "[property.feld.formatzeichen:1=R][w:1=1234]\n[property.feld.formatzeichen:1=r][w:1=1234]\n",
               {{3,
                 ": der Wert der Spalte >property.feld.formatzeichen< ist kein Formatzeichen, der Wert des Feldes "
                 "wird als Text gedruckt wie mit >C<"}});
}

TEST(CsvDataSource, AHeaderWithoutColumnsGivesNoRows) {
    const TempDir dir;
    const LogCapture log;
    const auto rows = CsvDataSource(dir.write("data.csv", " ; \n1;2\n")).getDataRowIterator();
    EXPECT_FALSE(rows->hasNext());
    EXPECT_THROW(rows->getNext(), IllegalStateException);
    EXPECT_THAT(log.errors(), ElementsAre(StartsWith("Keine Spaltendefinitionen")));
}

TEST(SyntheticFormats, ALetterChoosesItsFormatAndAnythingElseIsText) {
    const SyntheticFormats& formats = *SyntheticFormats::getInstance();
    for (const char letter : std::string_view("BDETZKLW%FVGMNPSRAOIdeXJYCH")) {
        EXPECT_EQ(formats.get({&letter, 1})->getFormatZeichen(), letter);
    }
    for (const char* unknown : {"", "Q", "s", "DD"}) {
        EXPECT_EQ(formats.get(unknown)->getFormatZeichen(), 'C');
    }
}

class SyntheticData : public testing::Test {
protected:
    SyntheticData() {
        ObjectFactory objects;
        redaverar_syntheticdata_init(&objects);
        factory = objects.create<AbstractDataItemSetFactory>("DataItemSetFactorySynthetic");
    }

    bool load() { return factory->getDataItemSet(makeIntrusive<DataItemSetIdSteuerfall>(&fall), set); }
    bool loadFile(const std::string& path) {
        factory->getParameters()->setStringVariable("csvDatei", path);
        return load();
    }
    bool loadCsv(std::string_view csv) { return loadFile(dir.write("data.csv", csv)); }

    const vemo::data::VEmOErklSteuerFall fall{einkommensteuer2010()};
    const TempDir dir;
    LogCapture log;
    BaseIntrusivePtr<AbstractDataItemSetFactory> factory;
    BaseIntrusivePtr<AbstractDataItemSet> set;
};

TEST_F(SyntheticData, RowsBecomeItemsWithDefaultsAndFormats) {
    ASSERT_TRUE(
        loadCsv("property.feld.kennung;property.feld.wert;property.feld.mzi{I};property.feld.formatzeichen\n"
                "123456;a;2;S\n12345;first;;\nABCDEF;;;\n12345;other;3;\n"));
    EXPECT_THAT(idsOf(*set), ElementsAre("0123456", "12345", "ABCDEF", "12345"));

    const auto amount = itemOf(*set, "0123456");
    const auto text = itemOf(*set, "12345");
    EXPECT_EQ(propertiesOf(*amount), "feldformat= kennung=0123456 mzi=2 untersachbereich=0 vordruck=1 wert=a");
    EXPECT_EQ(propertiesOf(*text), "feldformat= kennung=12345 mzi=1 untersachbereich=0 vordruck=1 wert=first");
    EXPECT_EQ(DataItemDataField(amount).getMzi(), 2);
    EXPECT_EQ(DataItemDataField(amount).getFeldFormat()->getIDTyp(), FeldFormat::GELD_MIT_CENT);
    EXPECT_EQ(DataItemDataField(text).getFeldFormat()->getIDTyp(), FeldFormat::STRING);
    EXPECT_FALSE(itemOf(*set, "123456"));
    // For each set, as each print of a case makes one: the case's own values print nowhere.
    EXPECT_THAT(log.messages(), ElementsAre("Die Werte kommen aus der CSV Datei >" + dir.path("data.csv") +
                                            "<, nicht aus dem Steuerfall"));
}

TEST_F(SyntheticData, ARowWithoutIdAndACellWithoutTypeAreLeftOut) {
    factory->setDataItemIdFeatures("nr{U},property.feld.mzi{I}");
    ASSERT_TRUE(
        loadCsv("property.feld.kennung;property.feld.wert;property.feld.formatzeichen;nr{U};x{Q};y\n"
                "1;w;C;7;1;\n;;;;;2\n"));
    EXPECT_THAT(idsOf(*set), ElementsAre("7@1"));
    EXPECT_FALSE(itemOf(*set, "7@1")->hasProperty("x"));
    EXPECT_THAT(log.errors(), ElementsAre(StartsWith("Ungueltiger Variablentyp"),
                                          StartsWith("Unbekannter Parametertyp >0<"), StartsWith("Feature >nr<"),
                                          "Datenelement konnte fuer Zeile 3 von " + dir.path("data.csv") +
                                              " nicht erstellt werden!"));
}

TEST_F(SyntheticData, ThereIsNoSetWithoutAReadableFile) {
    EXPECT_FALSE(load());
    EXPECT_FALSE(loadFile(""));
    EXPECT_FALSE(loadFile(dir.path("missing.csv")));
    EXPECT_FALSE(loadFile(dir.path()));
    EXPECT_FALSE(set);
    EXPECT_THAT(log.errors(),
                ElementsAre(StartsWith("Parameter >csvDatei< nicht gesetzt"), HasSubstr("existiert nicht"),
                            HasSubstr("existiert nicht"), HasSubstr("konnte nicht eingelesen werden")));

    ASSERT_TRUE(loadCsv("property.feld.kennung;property.feld.wert;property.feld.formatzeichen\n"));
    EXPECT_THAT(idsOf(*set), IsEmpty());
}

// Without its key, value or format letter no field prints as it is given: a misspelt letter column printed every
// amount in cents as whole euros, and a second value column printed the letters.
TEST_F(SyntheticData, AHeaderWithoutTheColumnsOfAFieldGivesNoSet) {
    const std::string required = "property.feld.kennung;property.feld.wert;property.feld.formatzeichen";
    const struct {
        std::string header;
        std::vector<std::string> errors;
        std::vector<std::string> unknown;
    } cases[] = {
        {required + ";property.feld.kennzahl;property.feld.vordruck{U}", {}, {}},
        {"property.feld.kennung;property.feld.wert;PROPERTY.FELD.FORMATZEICHEN",
         {"property.feld.formatzeichen< nicht"},
         {"PROPERTY.FELD.FORMATZEICHEN"}},
        {"property.feld.kennung;property.feld.wert;property.feld.formatzeichn",
         {"property.feld.formatzeichen< nicht"},
         {"property.feld.formatzeichn"}},
        {"property.feld.kennung;property.feld.wert;property.feld.wert",
         {"property.feld.wert< mehrfach", "property.feld.formatzeichen< nicht"},
         {}},
        {required + ";property.feld.kennung", {"property.feld.kennung< mehrfach"}, {}},
        {"property.feld.wert;property.feld.formatzeichen", {"property.feld.kennung< nicht"}, {}},
        {required + ";bemerkung", {}, {"bemerkung"}},
        {required + ";property.feld.vordruck{U};property.feld.kennzahl;property.feld.vordruck{U}",
         {"property.feld.vordruck< mehrfach"},
         {}},
        // A form or entry number read as text places no field.
        {required + ";property.feld.vordruck;property.feld.mzi{S};property.feld.untersachbereich{I}",
         {"property.feld.vordruck< ohne den Typ {U} oder {I}", "property.feld.mzi< ohne den Typ {U} oder {I}"},
         {}},
    };
    for (const auto& [header, errors, unknown] : cases) {
        SCOPED_TRACE(header);
        log.clear();
        set = nullptr;
        const std::string path = dir.write("data.csv", "\n" + header + "\n0100201;M\xFCller;C\n");
        EXPECT_EQ(loadFile(path), errors.empty());
        std::vector<std::string> expected;
        for (const std::string& error : errors) {
            expected.push_back("Zeile 2 von " + path + ": die Kopfzeile nennt die Spalte >" + error +
                               " - die Datei wird nicht gelesen");
        }
        EXPECT_EQ(log.errors(), expected);
        std::vector<std::string> warned;
        for (const std::string& column : unknown) {
            warned.push_back("Zeile 2 von " + path + ": die Spalte >" + column +
                             "< ist unbekannt und wird von nichts gelesen");
        }
        std::vector<std::string> columnWarnings;
        std::ranges::copy_if(log.warnings(), std::back_inserter(columnWarnings), [](const std::string& warning) {
            return warning.find("ist unbekannt") != std::string::npos;
        });
        EXPECT_EQ(columnWarnings, warned);
    }
}

// 0 would be read as 1, and a number beyond its range as another: the amount moved to another form or entry.
TEST_F(SyntheticData, ARowWhosePlaceIsNoneOfTheLibrarysIsLeftOut) {
    const struct {
        const char* column;
        const char* value;
        bool kept;
    } cases[] = {
        {"property.feld.vordruck{U}", "1", true},
        {"property.feld.vordruck{U}", "4294967295", true},
        {"property.feld.vordruck{U}", "0", false},
        {"property.feld.vordruck{U}", "4294967296", false},
        {"property.feld.vordruck{U}", "4294967297", false},
        {"property.feld.vordruck{U}", "99999999999999999999", false},
        {"property.feld.vordruck{U}", "2x", false},
        {"property.feld.mzi{I}", "2147483647", true},
        {"property.feld.mzi{I}", "0", false},
        {"property.feld.mzi{I}", "-1", false},
        {"property.feld.mzi{I}", "2147483648", false},
        {"property.feld.untersachbereich{U}", "0", true},
        {"property.feld.untersachbereich{U}", "2147483648", false},
    };
    for (const auto& [column, value, kept] : cases) {
        SCOPED_TRACE(std::string(column) + " " + value);
        log.clear();
        const std::string path =
            dir.write("data.csv", std::string("property.feld.kennung;property.feld.wert;property.feld.formatzeichen;") +
                                      column + "\n0200301;531250;R;1\n0200302;531250;R;" + value + "\n");
        ASSERT_TRUE(loadFile(path));
        EXPECT_EQ(idsOf(*set).size(), kept ? 2 : 1);
        const std::string name = std::string(column).substr(0, std::string(column).find('{'));
        EXPECT_EQ(std::ranges::count(log.warnings(), "Zeile 3 von " + path + ": der Wert der Spalte >" + name +
                                                         "< ist keine Nummer von " +
                                                         (name == "property.feld.vordruck" ? "1 bis 4294967295"
                                                          : name == "property.feld.mzi"    ? "1 bis 2147483647"
                                                                                           : "0 bis 2147483647") +
                                                         " - die Zeile wird nicht gedruckt"),
                  kept ? 0 : 1);
    }
}

class SyntheticPrint : public PrintFixture {
protected:
    SyntheticPrint() {
        components[FORMAT_XML] += R"(
            <komponente name="FormatDataItemSetFactory" klassenname="DataItemSetFactorySynthetic" csvDatei="data.csv"/>
            <komponente name="FormatTemplateRenderer" klassenname="FormatTemplateRendererIndexed"
                        benutzeKomponenten="properties"/>
            <komponente name="properties" klassenname="PropertyPublisherAttendant" exportModus="MAPPING"/>)";
        describe(R"(<formatvorlagen><vorlage id="zeile"/></formatvorlagen>
                    <laufdaten><vordruck><feld id="0100201" vorlageRef="zeile"/></vordruck></laufdaten>)");
        addField("0100201", "of the case");
    }
};

TEST_F(SyntheticPrint, PrintsTheFileInPlaceOfTheCaseOnceTheSourceIsRegistered) {
    const std::string header =
        "property.feld.kennung;property.feld.wert;property.feld.vordruck{U};property.feld.formatzeichen\n";
    folder.write("data.csv", header + "100201;zwei;2;C\n0100201;eins;;C\n");
    EXPECT_NE(print(FORMAT_XML).result, IPrintAPI::RESULT_OK);

    redaverar_syntheticdata_init(objectFactory);
    EXPECT_THAT(dump().values("zeile", "feld.wert"), ElementsAre("eins", "zwei"));
    folder.write("data.csv", header + "0100201;neu;;\n");
    EXPECT_THAT(dump().values("zeile", "feld.wert"), ElementsAre("neu"));
    std::filesystem::remove(folder.path("data.csv"));
    EXPECT_NE(print(FORMAT_XML).result, IPrintAPI::RESULT_OK);
}

// A lookup of the field (the page head) and the form must print the one value that the warning names.
TEST_F(SyntheticPrint, ASecondRowForAPlacePrintsNowhereAndIsSaid) {
    redaverar_syntheticdata_init(objectFactory);
    const LogCapture log;
    folder.write("data.csv",
                 "property.feld.kennung;property.feld.wert;property.feld.formatzeichen;property.feld.mzi{I}\n"
                 "0100201;M\xFCller;C;\n0100201;Schulz;C;1\n0100201;Zweiter;C;2\n");
    EXPECT_THAT(dump().values("zeile", "feld.wert"), ElementsAre("Müller"));
    EXPECT_THAT(log.warnings(), testing::Contains("Zeile 3 von data.csv: das Feld 0100201, vordruck 1, mzi 1, "
                                                  "untersachbereich 0 steht schon in Zeile 2 - nur das erste wird "
                                                  "gedruckt"));
}

}  // namespace
