// What must hold for every kind of tax case, tried on the examples.

#include <algorithm>

#include <gmock/gmock.h>

#include "CaseFile.h"
#include "DataFolder.h"
#include "host/vemoutil/FormattedString.h"
#include "host/vemoutil/Latin9.h"
#include "host/vemoutil/StringUtil.h"
#include "host/vemoutil/VEmOMemoryBuffer.h"
#include "print/PrintAPI.h"
#include "print/PrintInit.h"
#include "print/data/synthetic/DataItemSetFactorySynthetic.h"
#include "print/description/PageDescFactoryVEmOData.h"
#include "print/druck/haru/HaruSettings.h"
#include "print/formatting/FormatEngineFactory.h"
#include "support/LogCapture.h"
#include "support/PdfDocument.h"
#include "support/TempDir.h"
#include "support/TrueTypeFonts.h"
#include "support/XmlDump.h"

using testing::HasSubstr;
using vemo::data::VEmOErklSteuerFall;
using vemo::data::VEmOSteuerFallBase;
using vemo::data::anmst::VEmOAnmeldeSteuerFall;
using vemo::print::Artefact;
using vemo::util::replacePattern;

namespace {

using Case = std::unique_ptr<VEmOSteuerFallBase>;

// Each name is the stem of an example file and also of the document that the host program writes
// for it. A kind that is not listed here is not covered by the loops below.
constexpr const char* kinds[] = {
    "anlage-34a",           "bilanz",        "einkommensteuer",         "euer",
    "feststellung",         "gewerbesteuer", "gewerbesteuer-zerlegung", "koerperschaftsteuer",
    "lohnsteuer-anmeldung", "umsatzsteuer",
};

std::string caseFile(const std::string& name) {
    return EXAMPLES "/cases/" + name + ".json";
}

// Keeps what selects the page description, the Unterfallart and the Veranlagungszeitraum, and puts
// `text` into the other parts of the id. The class has to match the model as well: whatever is not
// a VEmOAnmeldeSteuerFall becomes a VEmOErklSteuerFall, which has two more texts to fill.
Case emptyCaseLike(const VEmOSteuerFallBase& model, const VEmOString& text) {
    const SteuerFallId id(text, model.getUnterfallart(), model.getVeranlagungszeitraum(), text, text);
    if (const auto* anmeldung = dynamic_cast<const VEmOAnmeldeSteuerFall*>(&model)) {
        return std::make_unique<VEmOAnmeldeSteuerFall>(id, anmeldung->getAnmeldeTyp());
    }
    auto fall = std::make_unique<VEmOErklSteuerFall>(id);
    fall->setTelenummer(text);
    fall->setLangtextMerkmal(text);
    return fall;
}

/// The example with `text` as the value of every field and as every other text of the case.
Case caseFilledWith(const std::string& name, const VEmOString& text) {
    const Case example = readCase(caseFile(name));
    Case fall = emptyCaseLike(*example, text);
    // Copies the example's data into the new case and binds the reference to that copy, so the
    // writes below leave the example alone. Members that are not overwritten, such as flags, keep
    // the example's values.
    auto& angaben = fall->angaben() = example->angaben();
    angaben.finanzamtsnummer = example->getFinanzamtsnummer();
    DatenLieferant& lieferant = angaben.datenLieferant;
    // A text member that is missing from this list keeps the example's value and so escapes the
    // tests that fill a case with markers.
    for (VEmOString* member :
         {&angaben.transferTicket, &angaben.vorgang, &angaben.copyright, &angaben.testmerker, &angaben.herstellerID,
          &angaben.programmVersion, &lieferant.name, &lieferant.strasseMitHausNr, &lieferant.plz, &lieferant.ort,
          &lieferant.email, &lieferant.telefonnr}) {
        *member = text;
    }
    // Only the values change. The keys stay, so the same fields are filled as in the example, even
    // those that normally hold a number or a date.
    for (const auto feld = example->getFeldWerteIterator(); feld->hatWert(); feld->naechsterWert()) {
        fall->addFeldWert(feld->getFeldSchluessel(), text);
    }
    return fall;
}

class EveryKind : public testing::Test {
protected:
    EveryKind() {
        // Relative paths are resolved from here, including the "--data ." that SameDocument passes
        // to the host program.
        std::filesystem::current_path(EXAMPLES "/data");
        startUp();
    }
    ~EveryKind() override {
        shutDown();
        std::filesystem::current_path(previousDirectory_);
    }

    void startUp() {
        // The order matters: the object factory that the next line extends is the one that
        // init_redaverar sets up.
        api.reset(init_redaverar());
        redaverar_syntheticdata_init(PrintAPI::getObjectFactory());
    }
    void shutDown() {
        // The API object is released while the library is still up, and only then is the library
        // taken down.
        api.reset();
        finalize_redaverar();
    }

    // Takes the artefact by value, because outputBuffer points to a local buffer and must not stay
    // behind in the caller's artefact. A failed request is reported with the log lines of this
    // request alone; the function then still returns whatever has reached the buffer.
    std::string print(const VEmOSteuerFallBase& fall, Artefact artefact, PageDescFactory* source = nullptr) {
        VEmOMemoryBuffer buffer;
        artefact.outputBuffer = &buffer;
        log.clear();
        EXPECT_EQ(api->createArtefacts(fall, {artefact}, nullptr, source), IPrintAPI::RESULT_OK)
            << testing::PrintToString(log.messages());
        return buffer.getBytes();
    }

    LogCapture log;
    DataFolder data{EXAMPLES "/data"};
    std::unique_ptr<IPrintAPI> api;

private:
    // Initialised before the constructor's body runs, so it holds the folder from before the
    // change.
    std::filesystem::path previousDirectory_ = std::filesystem::current_path();
};

/// Compares each document with the one that a process gives which prints nothing else.
class SameDocument : public EveryKind {
protected:
    // `document` is the reference: the bytes that a separate process wrote for this one request.
    struct Request {
        std::string name;
        Artefact artefact;
        std::string document;
    };

    // The base class has already changed to the data folder, on which the commands run by `add`
    // rely.
    SameDocument() {
        for (const char* name : kinds) {
            add(name, "pdf", {});
        }
        add("einkommensteuer", "html", {.outputFormat = Artefact::FORMAT_HTML});
        add("einkommensteuer", "xml", {.outputFormat = Artefact::FORMAT_XML});
        add("einkommensteuer-csv", "pdf", {.client = Artefact::CLIENT_VAQ});
    }
    // Runs before the destructor of the base class, so the library is shut down with the global
    // settings restored.
    ~SameDocument() override {
        PRINTXMLCACHE_ACTIVE = cacheActive_;
        PRINTXMLCACHE_MAX_LRU_ENTRIES = cacheSize_;
    }

    void expectSame(const Request& request, const char* when) {
        // Compared with == inside EXPECT_TRUE, so a difference gives one short line and not two
        // whole documents.
        EXPECT_TRUE(print(*readCase(caseFile(request.name)), request.artefact) == request.document)
            << request.name << " in format " << request.artefact.outputFormat << " differs " << when;
    }
    void expectAllSame(const char* when) {
        for (const Request& request : requests) {
            expectSame(request, when);
        }
    }

    std::vector<Request> requests;

private:
    // `format` and the output format of `artefact` have to name the same format: the first goes to
    // the host program and into the file name, the second is used for the later prints in this
    // process. The document is read before `out` goes out of scope.
    void add(const std::string& name, const std::string& format, const Artefact& artefact) {
        const TempDir out;
        const std::string command = vemo::util::formatString(
            "'%s' --data . --out '%s' --format %s --client %s --log error '%s'", EXAMPLE_HOST, out.path(), format,
            artefact.client == Artefact::CLIENT_VAQ ? "vaq" : "swhersteller", caseFile(name));
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        requests.push_back({name, artefact, out.read(name + "." + format)});
    }

    bool cacheActive_ = PRINTXMLCACHE_ACTIVE;
    long cacheSize_ = PRINTXMLCACHE_MAX_LRU_ENTRIES;
};

TEST_F(SameDocument, AfterOtherCasesAndFailedRequests) {
    for (const Request& request : requests) {
        const Case other = caseFilledWith(request.name, "Anders");
        other->angaben().signiert = !other->istSigniert();
        other->angaben().testmerker = "";
        other->angaben().herstellerID = "54321";
        Artefact preview = request.artefact;
        preview.printMode = IPrintAPI::MODE_PREVIEW;
        preview.parameters.put(IPrintAPI::INITIAL_MAP_PARAMETER_HERSTELLER_FUSSTEXT, VEmOString("Anders"), true);
        // If the other case printed the same document, the comparison after it could not show that
        // anything was left over.
        EXPECT_TRUE(print(*other, preview) != request.document);
        expectSame(request, "after another case of its kind");

        Artefact failing = request.artefact;  // at the very end: it has no buffer
        EXPECT_NE(api->createArtefacts(*other, {failing}, nullptr, nullptr), IPrintAPI::RESULT_OK);
        expectSame(request, "after a request that could not write");

        VEmOMemoryBuffer buffer;
        failing.outputBuffer = &buffer;  // in the midst of the output tree: the variable outgrows its limit
        // The variable refers to itself eight times, so each round of expansion multiplies the
        // references by eight: 1, 8, 64, 512 and so on, until the limit ends the output with an
        // exception.
        failing.parameters.put("x", VEmOString("${x}${x}${x}${x}${x}${x}${x}${x}"), true);
        EXPECT_EQ(api->createArtefacts(*other, {failing}, nullptr, nullptr), IPrintAPI::RESULT_OUTPUT_FAILED);
        expectSame(request, "after an exception");
    }
    expectAllSame("after all other kinds");
}

TEST_F(SameDocument, WithoutTheCacheAndAfterANewStartUp) {
    PRINTXMLCACHE_ACTIVE = false;
    expectAllSame("without the cache");

    shutDown();
    PRINTXMLCACHE_ACTIVE = true;
    // With room for a single entry, the change from one kind to the next displaces the entry
    // before it. Both settings are made while the library is down, so the new start-up finds them
    // in place.
    PRINTXMLCACHE_MAX_LRU_ENTRIES = 1;
    startUp();
    expectAllSame("after a new start-up, with a cache of one entry");
}

TEST_F(SameDocument, AfterDocumentsWithTrueTypeFonts) {
    {
        // The inner block ends the life of the fonts before the last comparison, which expects the
        // reference documents again.
        const TrueTypeFonts fonts;
        fonts.installAll();
        HARU_USE_TRUETYPE_FONTS = true;
        for (const Request& request : requests) {
            const std::string first = print(*readCase(caseFile(request.name)), request.artefact);
            // Printed twice, since a document with these fonts has to be repeatable too. The check
            // below, that the fonts change the document, applies to PDF only.
            EXPECT_TRUE(print(*readCase(caseFile(request.name)), request.artefact) == first) << request.name;
            if (request.artefact.outputFormat == Artefact::FORMAT_PDF) {
                EXPECT_TRUE(first != request.document) << request.name << " has not taken the TrueType fonts";
            }
        }
    }
    expectAllSame("after documents with TrueType fonts");
}

/// Each case is printed twice: filled with a text full of markers and markup, and with a stand-in that has a harmless
/// character for each special one. But for these characters the two documents have to be equal.
class CaseTextPrintsLiterally : public EveryKind {
protected:
    static constexpr const char* special = R"(${v}\${v}--><&${)";
    static constexpr const char* standIn = "¥«v»¬¥«v»--±µ®¥«";

    /// `text` is UTF-8.
    std::string printFilledWith(const char* name, const char* text, Artefact::output_format_t format) {
        const Case fall = caseFilledWith(name, vemo::util::utf8ToLatin9(text));
        Artefact artefact{.outputFormat = format};
        // Gives ${v} a value: if the print expanded the reference in the case's text, "ERSETZT"
        // would show up in the special document only and the comparison would fail.
        artefact.parameters.put("v", VEmOString("ERSETZT"), true);
        DumpingAllVariables dumping(fall.get());
        return print(*fall, artefact, format == Artefact::FORMAT_XML ? &dumping : nullptr);
    }

    /// For a text in UTF-8. Works by character, since some values are cut or taken apart.
    static std::string withSpecialCharacters(std::string text) {
        // No replacement yields a character that is replaced later, so the order of the pairs does
        // not matter. "¥«v»" becomes "${v}".
        const std::pair<const char*, const char*> characters[] = {{"¥", "$"}, {"«", "{"}, {"»", "}"}, {"¬", "\\"},
                                                                  {"±", ">"}, {"µ", "<"}, {"®", "&"}};
        for (const auto& [harmless, character] : characters) {
            text = replacePattern(text, harmless, character);
        }
        return text;
    }

private:
    struct DumpingAllVariables : PageDescFactoryVEmOData {
        using PageDescFactoryVEmOData::PageDescFactoryVEmOData;

        // Swaps the output channel for one that dumps the nodes with their variables, which is
        // what XmlDump reads.
        bool loadCustomConfiguration(VEmOString& text) override {
            text = R"(<redaverar><konfigurationen><konfiguration typ="xml" klienten="swhersteller">
                        <komponente name="FormatOutputChannel" klassenname="OutputChannelDump"/>
                      </konfiguration></konfigurationen></redaverar>)";
            return true;
        }
    };
};

TEST_F(CaseTextPrintsLiterally, InEveryVariable) {
    for (const char* name : kinds) {
        SCOPED_TRACE(name);
        const XmlDump dump(printFilledWith(name, special, Artefact::FORMAT_XML));
        const XmlDump harmless(printFilledWith(name, standIn, Artefact::FORMAT_XML));
        // Has to stop the test here, because the loop uses one index for both dumps.
        ASSERT_EQ(dump.nodes().size(), harmless.nodes().size());
        bool found = false;
        for (std::size_t i = 0; i < dump.nodes().size(); ++i) {
            for (const auto& [variable, value] : harmless.nodes()[i].variables) {
                ASSERT_EQ(dump.nodes()[i][variable], withSpecialCharacters(value)) << variable;
                // At least one variable must hold the whole text uncut; otherwise a print that
                // lost the text everywhere would pass.
                found = found || value == standIn;
            }
        }
        EXPECT_TRUE(found);
    }
}

TEST_F(CaseTextPrintsLiterally, InThePdf) {
    for (const char* name : kinds) {
        SCOPED_TRACE(name);
        // The two texts differ in width, so lines and pages may break elsewhere: white space and order do not count.
        const auto printed = [&](const char* text) {
            const PdfDocument pdf(printFilledWith(name, text, Artefact::FORMAT_PDF));
            // `tr` removes blanks and line breaks, as the two documents may wrap differently.
            return pdf.run("pdftotext -raw {} - | tr -d ' \n'");
        };
        std::string text = printed(special);
        std::string expected = withSpecialCharacters(printed(standIn));
        // Must come before the sorting: it shows that the text appears in one piece, while the
        // sorted strings only show that both documents hold the same characters equally often.
        EXPECT_THAT(text, HasSubstr(special));
        std::ranges::sort(text);
        std::ranges::sort(expected);
        EXPECT_EQ(text, expected);
    }
}

TEST_F(CaseTextPrintsLiterally, InHtml) {
    const auto printed = [this](const char* text) {
        return vemo::util::latin9ToUtf8(printFilledWith("einkommensteuer", text, Artefact::FORMAT_HTML));
    };
    std::string expected = printed(standIn);
    // The three markup characters become entities first and the rest is replaced at the end. The
    // other way round, "±" would already be ">" and could no longer be told from the page's own
    // markup.
    for (const auto& [harmless, entity] : {std::pair{"±", "&gt;"}, {"µ", "&lt;"}, {"®", "&amp;"}}) {
        expected = replacePattern(expected, harmless, entity);
    }
    const std::string html = printed(special);
    EXPECT_THAT(html, HasSubstr(R"(${v}\${v}--&gt;&lt;&amp;${)"));
    EXPECT_EQ(html, withSpecialCharacters(expected));
}

}  // namespace
