/*
 * Sets up the print library for a test, collects page description, field values and meta data in
 * memory, and turns them into a document in a buffer. The constructor registers a data service
 * that hands out `daten`, so what describe(), addFields() and setMeta() put there reaches the
 * library through that service, while field values go into `fall`. describe() comes before
 * printing, because it writes the description and makes the `api` that print() uses. Texts are
 * converted from UTF-8 to Latin-9 on their way in.
 */
#include "support/PrintFixture.h"

#include <stdexcept>

#include "host/vemoutil/FormattedString.h"
#include "host/vemoutil/Latin9.h"
#include "host/vemoutil/VEmOMemoryBuffer.h"
#include "print/PrintInit.h"
#include "print/data/synthetic/SyntheticFormats.h"
#include "print/formatting/FormatEngineFactory.h"

using vemo::util::formatString;
using vemo::util::utf8ToLatin9;

namespace {

constexpr const char* XML_COMPONENTS = R"(<komponente name="FormatOutputChannel" klassenname="OutputChannelDump"/>)";

constexpr const char* HTML_COMPONENTS = R"(
    <komponente name="FormatOutputChannel" klassenname="OutputChannelAssembled"
                benutzeKomponenten="mapper,writer,formatter"/>
    <komponente name="formatter" klassenname="AssembledFormatterHTML"/>
    <komponente name="mapper" klassenname="FormatIdToFragmentIdFile" fragmentBaseDirectory="fragments/"
                fragmentFilenameSuffix=".html" rootFragmentName="root"/>
    <komponente name="writer" klassenname="AssembledOutputWriterByteBuffer"/>)";

}  // namespace

PrintFixture::PrintFixture()
    : components{{FORMAT_PDF, ""}, {FORMAT_HTML, HTML_COMPONENTS}, {FORMAT_XML, XML_COMPONENTS}},
      api(static_cast<PrintAPI*>(init_redaverar())) {
    // The HTML components name "fragments/" relative to the working directory, so it has to be
    // `folder`. previousDirectory_ was initialised before this body ran and holds the old one.
    std::filesystem::current_path(folder.path());
    newFall(SteuerFallId("9143011310010", Unterfallart(10), Veranlagungszeitraum::ofJahr(2010)));
    // The lambda reads `daten` through `this` at each call, so a test may even replace the pointer
    // later.
    vemo::service::setDatenServiceProvider([this](const Unterfallart&, const Veranlagungszeitraum&) {
        return std::make_unique<vemo::service::InMemoryDatenService>(daten);
    });
}

PrintFixture::~PrintFixture() {
    // The provider refers to this object and goes first. The api is released before the library is
    // finalised, and the directory is left while `folder` still exists, as members are destroyed
    // after this body.
    vemo::service::setDatenServiceProvider({});
    api.reset();
    finalize_redaverar();
    std::filesystem::current_path(previousDirectory_);
}

std::string PrintFixture::configurations() const {
    const std::map<Format, const char*> types{{FORMAT_PDF, "pdf"}, {FORMAT_HTML, "html"}, {FORMAT_XML, "xml"}};
    std::string xml;
    for (const auto& [format, ofFormat] : components) {
        for (const char* client : {"swhersteller", "server", "vaq"}) {
            xml += formatString(R"(<konfiguration typ="%s" klienten="%s">%s</konfiguration>)", types.at(format), client,
                                ofFormat);
        }
    }
    return "<konfigurationen>" + xml + "</konfigurationen>";
}

void PrintFixture::describe(std::string_view sections) {
    // The tag is searched without its closing bracket, so one with attributes is found too.
    const bool configured = sections.find("<konfigurationen") != std::string_view::npos;
    daten->seitenbeschreibung =
        utf8ToLatin9(formatString("<redaverar>%s%s</redaverar>", sections, configured ? "" : configurations()));
    api = std::make_unique<PrintAPI>(makeIntrusive<PrintAPI::FormatEngineFactory>());
}

void PrintFixture::addFields(const std::vector<Field>& fields) {
    for (const Field& field : fields) {
        const VEmOString kennung = utf8ToLatin9(field.kennung);
        fall->addFeldWert({field.untersachbereich, kennung, field.vordruck, field.mzi}, utf8ToLatin9(field.wert));
        // Meta information set earlier, by setMeta() or for a previous field of the same kennung,
        // is kept.
        if (!daten->felder.contains(kennung)) {
            setMeta(field.kennung, Meta());
        }
    }
}

void PrintFixture::setMeta(std::string_view kennung, const Meta& meta) {
    daten->felder[utf8ToLatin9(kennung)] = {
        .sonderdruck = utf8ToLatin9(meta.sonderdruck),
        .sachbereich = meta.sachbereich,
        .kennzahl = meta.kennzahl,
        .feldFormat = vemo::print::data::synthetic::SyntheticFormats::getInstance()->get(meta.format),
    };
}

void PrintFixture::addFragment(const std::string& vorlage, std::string_view text) {
    folder.write("fragments/" + vorlage + ".html", utf8ToLatin9(text));
}

PrintFixture::Printout PrintFixture::print(Format format, DruckStatusBeobachter* observer, PageDescFactory* source) {
    VEmOMemoryBuffer buffer;
    // A copy, so that the pointer to the local buffer does not stay in `artefact`.
    Artefact request = artefact;
    request.outputFormat = format;
    request.outputBuffer = &buffer;
    const IPrintAPI::print_result_t result = api->createArtefacts(*fall, {request}, observer, source);
    return {result, buffer.getBytes()};
}

std::string PrintFixture::document(Format format) {
    Printout printout = print(format);
    if (printout.result != IPrintAPI::RESULT_OK) {
        throw std::runtime_error(
            formatString("result %d: %s", printout.result, testing::PrintToString(log.messages())));
    }
    // A member of a local variable is not moved implicitly; without the move the document would be
    // copied.
    return std::move(printout.document);
}
