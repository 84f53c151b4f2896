/*
 * Prints small documents with libharu into memory and reads the PDF back, to check outlines,
 * nesting, fonts, encryption and failures. On the fixture a test adds elements to dokument, calls
 * print() to read the PDF or ausgabe() where the output should fail, and then looks at buffer and
 * log. The HaruPdf tests work on the wrapper of a single document, and HaruFonts adds a folder of
 * font files that a test can fill.
 */
#include <filesystem>

#include "HaruTest.h"
#include "host/platform/FontsFolder.h"
#include "host/vemoutil/VemoException.h"
#include "print/druck/DruckFliesstextBox.h"
#include "print/druck/DruckZeile.h"
#include "print/druck/haru/HaruException.h"
#include "print/druck/haru/HaruFile.h"
#include "print/druck/haru/HaruSettings.h"
#include "support/TrueTypeFonts.h"

using namespace testing;
using namespace vemo::print::druck::haru;

namespace {

using HaruAusgabe = HaruTest;

TEST_F(HaruAusgabe, OnlySeveralDocumentsGetAnOutline) {
    addText<DruckTextSeite>(dokument, "${haru.seitennummer}/${haru.seitengesamt}", on("1-2", 0, 0));
    // The empty text draws nothing but forces a second page, so the first text shows 1/2 and 2/2.
    addText(dokument, "", flowing(0, {.mindestSeite = 2}));
    EXPECT_THAT(print().outlines(), IsEmpty());
    EXPECT_THAT(buffer.getBytes(), Not(HasSubstr("UseOutlines")));

    const auto anlage = makeZeiger<DruckDokument>("Anlage");
    addText<DruckTextSeite>(*anlage, "${haru.seitennummer}/${haru.seitengesamt}");
    // A null document is passed over and leaves no entry in the outline.
    datei.add(nullptr, true);
    datei.add(anlage);
    const PdfDocument pdf = print();
    EXPECT_EQ(pdf.text(), "1/2\n2/2\n1/1\n");
    // Page numbers in the text start again in each document, while the outline counts through the
    // file: Anlage shows 1/1 but leads to page 3.
    EXPECT_THAT(pdf.outlines(), ElementsAre(FieldsAre("Dokument", 0, 1, _, _), FieldsAre("Anlage", 0, 3, _, _)));
    EXPECT_THAT(buffer.getBytes(), HasSubstr("UseOutlines"));
}

TEST_F(HaruAusgabe, WithoutAPageNothingIsHandedOver) {
    EXPECT_FALSE(ausgabe());
    EXPECT_THAT(buffer.getBytes(), IsEmpty());
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("keine einzige Seite")));
}

TEST_F(HaruAusgabe, WhatLibharuRefusesEndsTheOutput) {
    const auto expectFailure = [&](int fehlercode) {
        // A printable text follows the refused element; the empty buffer shows that the failure
        // ends the whole output and not just that element. The document is then replaced, so the
        // next case contains its own element alone.
        addText(dokument, "danach");
        EXPECT_THAT([&] { ausgabe(); }, Throws<HaruException>(Property(&HaruException::getFehlercode, fehlercode)));
        EXPECT_THAT(buffer.getBytes(), IsEmpty());
        dokument = DruckDokument("d");
    };
    dokument.emplace<DruckText>(flowing(), "x", 0, DruckText::NORMAL, DruckText::TIMES);
    expectFailure(HPDF_PAGE_INVALID_FONT_SIZE);
    dokument.emplace<DruckText>(flowing(), "x", 9, DruckText::NORMAL, DruckText::SchriftArt{3});
    expectFailure(HPDF_INVALID_FONT_NAME);
    dokument.emplace<DruckTrennlinie>(flowing(), mm(-1), DruckLinie::DURCHGEZOGEN);
    expectFailure(HPDF_PAGE_OUT_OF_RANGE);
    addText(dokument, std::string(70000, 'x'));
    expectFailure(HPDF_STRING_OUT_OF_RANGE);
}

TEST_F(HaruAusgabe, ContainersNestAHundredDeep) {
    DruckContainer* nested = &dokument;
    for (int depth = 0; depth < 100; depth += 2) {
        // Each round adds two levels, so 50 rounds make 100, and each DruckSpalte moves 1 mm to
        // the right, which puts the text at 50.
        nested = &nested->emplace<DruckFliesstextBox>(flowing()).emplace<DruckSpalte>(flowing(1));
    }
    addText(*nested, "innen");
    EXPECT_THAT(print().word("innen"), IsAt(1, 50, 0));
    // One level more, the 101st, is refused.
    nested->emplace<DruckZeile>(flowing());
    EXPECT_THROW(ausgabe(), IllegalStateException);
}

TEST_F(HaruAusgabe, AFailingWriterOrEncryptionEndsTheOutput) {
    addText(dokument, "x");
    struct FullBuffer : VEmOMemoryBuffer {
        // The exception of the sink has to arrive as an OutputChannelException with WRITER_FAILED,
        // not as itself.
        std::uint32_t write(const unsigned char*, std::uint32_t, std::uint32_t) override {
            throw vemo::exception::VemoException("voll");
        }
    } full;
    vemo::print::output::OutputWriterVEmOBuffer writer(&full);
    EXPECT_THAT([&] { engine.ausgabe(datei, writer); },
                Throws<OutputChannelException>(
                    Property(&OutputChannelException::getCode, OutputChannelException::WRITER_FAILED)));
    engine.enableEncryption(true);
    EXPECT_THROW(ausgabe(), IllegalStateException);
    EXPECT_THAT(log.errors(), ElementsAre(StartsWith("PDF konnte nicht vollstaendig"), StartsWith("Verschlüsselte")));
}

TEST(HaruPdf, AFailedSaveThrows) {
    const LogCapture log;
    const auto noMemory = [](HPDF_UINT) -> void* { return nullptr; };

    // Without memory from the start, the first save cannot make its stream and throws a
    // HaruException. Once an earlier save has made it, the same shortage gives an
    // OutOfMemoryException.
    HaruPdf withoutStream;
    withoutStream.get()->mmgr->alloc_fn = noMemory;
    EXPECT_THROW(withoutStream.save(), HaruException);

    HaruPdf outOfMemory;
    outOfMemory.save();  // makes the stream
    outOfMemory.get()->mmgr->alloc_fn = noMemory;
    EXPECT_THROW(outOfMemory.save(), OutOfMemoryException);

    HaruPdf invalid;
    invalid.get()->error.error_no = HPDF_INVALID_PAGE;
    EXPECT_THROW(invalid.save(), IllegalStateException);
}

TEST(HaruPdf, PermissionsAllowReadingAndPrintingOnly) {
    HaruPdf pdf;
    pdf.addPage();
    HaruEngine::setHPDFPermissions(pdf, "geheim");
    // save returns the number of bytes, which sizes the vector before read fills it.
    std::vector<unsigned char> bytes(pdf.save());
    pdf.read(bytes);
    EXPECT_THAT(PdfDocument(std::string(bytes.begin(), bytes.end())).run("qpdf --show-encryption {}"),
                AllOf(HasSubstr("print high resolution: allowed"), HasSubstr("modify anything: not allowed")));
}

TEST(HaruException, ExplainsFileErrors) {
    using enum OutputChannelException::error_kind_t;
    // The kind depends on both numbers: detail 32 is a full disk with 0x1016 but unknown with
    // 0x1017. Messages give the error code in hexadecimal and the detail in decimal.
    const std::tuple<int, int, OutputChannelException::error_kind_t, const char*> cases[] = {
        {0x1016, 32, NO_SPACE, "nicht genuegend Speicherplatz vorhanden (Fehlercode=1016, Detail=32)"},
        {0x1016, 13, UNKNOWN, "PDF I/O Fehler (Fehlercode=1016, Detail=13)"},
        {0x1017, 2, INVALID_PATH, "ungueltige Pfad- oder Dateiangabe"},
        {0x1017, 22, INVALID_PATH, "ungueltige Pfad- oder Dateiangabe"},
        {0x1017, 13, ACCESS_DENIED, "Zugriff verweigert"},
        {0x1017, 32, UNKNOWN, "zum Schreiben öffnen (Fehlercode=1017, Detail=32)"_latin9},
        {0x104F, 2, UNKNOWN, "Fehlercode=104F, Detailcode=2"},
    };
    for (const auto& [fehlercode, detailcode, kind, message] : cases) {
        const HaruException e("hier", fehlercode, detailcode);
        EXPECT_EQ(e.getErrorKind(), kind) << message;
        EXPECT_THAT(e.getMessage(), HasSubstr(message));
    }
}

class HaruFonts : public HaruTest {
protected:
    // The working directory belongs to the whole process, so it must be put back for later tests.
    // This body runs before fonts is destroyed.
    ~HaruFonts() override { std::filesystem::current_path(previousDirectory_); }

    void addSample(DruckText::SchriftArt art, DruckText::SchriftSchnitt schnitt) {
        // The text holds letters and a euro sign outside ASCII, so each sample also checks the
        // encoding of its font.
        dokument.emplace<DruckText>(flowing(20), "Größe€"_latin9, SIZE, schnitt, art);
    }

    static HaruFile::truetype_status_t status() {
        // A new HaruFile is made for each call, so the status is not that of the last print.
        HaruPdf pdf;
        return HaruFile(pdf).getTrueTypeStatus();
    }

    TrueTypeFonts fonts;

private:
    std::filesystem::path previousDirectory_ = std::filesystem::current_path();
};

TEST_F(HaruFonts, EachFamilyAndStyleHasItsBaseFont) {
    addSample(DruckText::COURIER, DruckText::FETT);
    addSample(DruckText::HELVETICA, DruckText::KURSIV);
    addSample(DruckText::TIMES, DruckText::FETT_KURSIV);
    const PdfDocument pdf = print();
    EXPECT_THAT(pdf.pagesOf("Größe€"), SizeIs(3));
    EXPECT_THAT(pdf.run("pdffonts {}"), ContainsRegex("Courier-Bold .*Helvetica-Oblique .*Times-BoldItalic "));
    EXPECT_EQ(status(), HaruFile::TRUETYPE_OK);
}

TEST_F(HaruFonts, ABaseFontStandsInForATrueTypeFileThatIsMissingOrBroken) {
    HARU_USE_TRUETYPE_FONTS = true;
    fonts.install("arial.ttf", "Sans-Regular");
    fonts.write("arialbd.ttf", "no font");
    fonts.install("timesi.ttf", "Serif-Italic");
    addSample(DruckText::HELVETICA, DruckText::NORMAL);
    addSample(DruckText::HELVETICA, DruckText::FETT);
    addSample(DruckText::COURIER, DruckText::NORMAL);
    addSample(DruckText::TIMES, DruckText::KURSIV);

    const PdfDocument pdf = print();
    EXPECT_THAT(pdf.pagesOf("Größe€"), SizeIs(4));
    EXPECT_THAT(pdf.run("pdffonts {}"),
                ContainsRegex("LiberationSans[^\n]* yes .*Helvetica-Bold .*Courier .*LiberationSerif-Italic"));
    // Three families in four styles make 12 files. Three are there, so 9 are reported as not
    // found, and arialbd.ttf, which holds no font, adds the tenth error.
    EXPECT_THAT(log.errors(), AllOf(Contains(HasSubstr("nicht gefunden")).Times(9),
                                    Contains(ContainsRegex("^Haru-Fehler.*/arialbd.ttf<")), SizeIs(10)));
    EXPECT_EQ(status(), HaruFile::TRUETYPE_MISSING);

    HARU_EMBED_TRUETYPE_FONTS = false;
    // One file cut off after 5000 bytes and one of 100 zero bytes turn the status from missing to
    // failed.
    fonts.write("courbd.ttf", fonts.read("arial.ttf").substr(0, 5000));
    fonts.write("timesbi.ttf", std::string(100, '\0'));
    EXPECT_THAT(print().run("pdffonts {}"), AllOf(HasSubstr("LiberationSans"), Not(HasSubstr(" yes "))));
    EXPECT_EQ(status(), HaruFile::TRUETYPE_FAILED);
}

TEST_F(HaruFonts, WithoutAFontsFolderTheWorkingDirectoryIsNotSearched) {
    HARU_USE_TRUETYPE_FONTS = true;
    fonts.install("arial.ttf", "Sans-Regular");
    // arial.ttf now lies in the working directory, where a bare file name would find it. The base
    // font in the PDF and the single error show that it was not taken from there.
    std::filesystem::current_path(fonts.path());
    vemo::platform::setFontsFolder(fonts.path("missing"));
    addSample(DruckText::HELVETICA, DruckText::NORMAL);
    EXPECT_THAT(print().run("pdffonts {}"), HasSubstr("Helvetica"));
    EXPECT_THAT(log.errors(), ElementsAre(StartsWith("Konnte das Windows Schriftartenverzeichnis nicht finden")));
}

}  // namespace
