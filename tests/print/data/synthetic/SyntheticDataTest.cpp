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
        {"\n\na{S}; b{I} ;c {U}\r\n\n1;2;3\r\n4", "[a:1=1][b:2=2][c :3=3]\n[a:1=4]\n"},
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
               {{4, CUT}, {4, ": 4 Werte fuer 3 Spalten, der Wert >2< und die nach ihm werden nicht gelesen"}});
    expectRead("a;b;c\n\"x\";\"y;\"\"z\"\"\"\n", "[a:1=x][b:1=\"y][c:1=\"z\"]\n", {{2, CUT}});
    expectRead("a;b\n\"x\";\"\"\"y\"\"\"\n", "[a:1=x][b:1=\"y\"]\n", {});
    expectRead("a;b\n\";x\n", "[a:1=\"][b:1=x]\n", {});
}

// What is not read as it is written, or not at all, is said with its line, and read as the file format says.
TEST(CsvDataSource, WhatIsNotReadAsWrittenIsSaid) {
    const std::string comma =
        ": die Kopfzeile enthaelt kein >;<, das Trennzeichen ist >,<; es teilt auch jeden Betrag "
        "mit Dezimalkomma";
    expectRead("\n\na{S}, b{I} ,c {U}\r\n\n1,2,3\r\n4", "[a:1=1][b:2=2][c :3=3]\n[a:1=4]\n", {{3, comma}});
    expectRead("a,b\n\"x,y,z\",1\n", "[a:1=\"x][b:1=y]\n",
               {{1, comma},
                {2,
                 ": ein Wert in Anfuehrungszeichen enthaelt das Trennzeichen >,< und wird dort geteilt, die Spalten "
                 "danach verschieben sich"},
                {2, ": 4 Werte fuer 2 Spalten, der Wert >z\"< und die nach ihm werden nicht gelesen"}});
    expectRead("k,w,b\nA,47,12,R\n", "[b:1=12][k:1=A][w:1=47]\n",
               {{1, comma}, {2, ": 4 Werte fuer 3 Spalten, der Wert >R< und die nach ihm werden nicht gelesen"}});
    expectRead(";a;;b\n1;2;3\n", "[a:1=1][b:1=2]\n",
               {{2, ": 3 Werte fuer 2 Spalten, der Wert >3< und die nach ihm werden nicht gelesen"}});
    expectRead("a;b\n\"M\xFCller;1\n \"x\" y ;\"a\"\n\"a;b\" x;c\n",
               "[a:1=\"M\xFCller][b:1=1]\n[a:1=\"x\" y][b:1=a]\n[a:1=\"a][b:1=b\" x]\n",
               {{2, ": der Wert >\"Müller< wird von seinem Anfuehrungszeichen nicht umschlossen und behaelt es"},
                {3, ": der Wert >\"x\" y< wird von seinem Anfuehrungszeichen nicht umschlossen und behaelt es"},
                {4, CUT},
                {4, ": 3 Werte fuer 2 Spalten, der Wert >c< und die nach ihm werden nicht gelesen"}});
    expectRead("n{I};u{U}\nx;-2\n12a;1 2\n", "[n:2=x][u:3=-2]\n[n:2=12a][u:3=1 2]\n",
               {{2, ": der Wert >x< der Spalte >n< ist keine ganze Zahl und wird als 0 gelesen"},
                {2, ": der Wert >-2< der Spalte >u< ist keine Zahl ohne Vorzeichen und wird als 4294967294 gelesen"},
                {3, ": der Wert >12a< der Spalte >n< ist keine ganze Zahl und wird als 12 gelesen"},
                {3, ": der Wert >1 2< der Spalte >u< ist keine Zahl ohne Vorzeichen und wird als 1 gelesen"}});
    expectRead("a;b\n1;2\nM\xC3\xBCller;J\xC3\xB6rg\nM\xC3\xBCller\n",
               "[a:1=1][b:1=2]\n[a:1=M\xC3\xBCller][b:1=J\xC3\xB6rg]\n[a:1=M\xC3\xBCller]\n",
               {{3, " sieht nach UTF-8 aus; die Datei wird als Latin-9 gelesen"}});
    expectRead("w;property.feld.formatzeichen\n1234;R\n1234;r\n",
               "[property.feld.formatzeichen:1=R][w:1=1234]\n[property.feld.formatzeichen:1=r][w:1=1234]\n",
               {{3, ": >r< ist kein Formatzeichen, der Wert wird als Text gedruckt wie mit >C<"}});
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
    const LogCapture log;
    BaseIntrusivePtr<AbstractDataItemSetFactory> factory;
    BaseIntrusivePtr<AbstractDataItemSet> set;
};

TEST_F(SyntheticData, RowsBecomeItemsWithDefaultsAndFormats) {
    ASSERT_TRUE(
        loadCsv("property.feld.kennung;property.feld.wert;property.feld.mzi{I};property.feld.formatzeichen\n"
                "123456;a;-2;S\n12345;first\nABCDEF\n12345;last\n"));
    EXPECT_THAT(idsOf(*set), ElementsAre("0123456", "12345", "ABCDEF", "12345"));

    const auto amount = itemOf(*set, "0123456");
    const auto text = itemOf(*set, "12345");
    EXPECT_EQ(propertiesOf(*amount), "feldformat= kennung=0123456 mzi=-2 untersachbereich=0 vordruck=1 wert=a");
    EXPECT_EQ(propertiesOf(*text), "feldformat= kennung=12345 mzi=1 untersachbereich=0 vordruck=1 wert=last");
    EXPECT_EQ(DataItemDataField(amount).getMzi(), -2);
    EXPECT_EQ(DataItemDataField(amount).getFeldFormat()->getIDTyp(), FeldFormat::GELD_MIT_CENT);
    EXPECT_EQ(DataItemDataField(text).getFeldFormat()->getIDTyp(), FeldFormat::STRING);
    EXPECT_FALSE(itemOf(*set, "123456"));
    // For each set, as each print of a case makes one: the case's own values print nowhere.
    EXPECT_THAT(log.messages(), ElementsAre("Die Werte kommen aus der CSV Datei >" + dir.path("data.csv") +
                                            "<, nicht aus dem Steuerfall"));
}

TEST_F(SyntheticData, ARowWithoutIdAndACellWithoutTypeAreLeftOut) {
    factory->setDataItemIdFeatures("nr{U},property.feld.mzi{I}");
    ASSERT_TRUE(loadCsv("nr{U};x{Q};y\n7;1\n;;2\n"));
    EXPECT_THAT(idsOf(*set), ElementsAre("7@1"));
    EXPECT_FALSE(itemOf(*set, "7@1")->hasProperty("x"));
    EXPECT_THAT(log.errors(),
                ElementsAre(StartsWith("Ungueltiger Variablentyp"), StartsWith("Unbekannter Parametertyp >0<"),
                            StartsWith("Feature >nr<"), HasSubstr("y=2< nicht erstellt werden!")));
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

    ASSERT_TRUE(loadCsv("property.feld.kennung\n"));
    EXPECT_THAT(idsOf(*set), IsEmpty());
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
    const std::string header = "property.feld.kennung;property.feld.wert;property.feld.vordruck{U}\n";
    folder.write("data.csv", header + "100201;zwei;2\n0100201;eins\n");
    EXPECT_NE(print(FORMAT_XML).result, IPrintAPI::RESULT_OK);

    redaverar_syntheticdata_init(objectFactory);
    EXPECT_THAT(dump().values("zeile", "feld.wert"), ElementsAre("eins", "zwei"));
    folder.write("data.csv", header + "0100201;neu\n");
    EXPECT_THAT(dump().values("zeile", "feld.wert"), ElementsAre("neu"));
    std::filesystem::remove(folder.path("data.csv"));
    EXPECT_NE(print(FORMAT_XML).result, IPrintAPI::RESULT_OK);
}

}  // namespace
