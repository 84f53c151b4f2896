// The way in for end-to-end tests: a few lines of page description and some fields in, a document out, through
// createArtefacts. All texts that go in are UTF-8.
//
//     using Rendering = PrintFixture;
//
//     TEST_F(Rendering, PrintsEachFormOnce) {
//         describe(R"(<formatvorlagen><vorlage id="zeile"/></formatvorlagen>
//                     <laufdaten><vordruck><feld id="A" vorlageRef="zeile"/></vordruck></laufdaten>)");
//         addFields({{"A", "eins"}, {.kennung = "A", .wert = "zwei", .vordruck = 2}});
//         EXPECT_THAT(dump().vorlagen(), ElementsAre("zeile", "zeile"));
//     }
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "host/ruduzaziz/InMemoryDatenService.h"
#include "host/ruduzaziz/VEmOSteuerFall.h"
#include "print/PrintAPI.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/XmlDump.h"

/// Initialises the library, is its data service, and makes `folder` the working directory.
class PrintFixture : public testing::Test {
public:
    using Artefact = vemo::print::Artefact;
    using Format = Artefact::output_format_t;
    using enum Artefact::output_format_t;

    struct Field {
        std::string kennung;
        std::string wert;
        std::uint32_t vordruck = 1;
        std::uint32_t mzi = 1;
        std::int32_t untersachbereich = 0;
    };

    struct Meta {
        std::string format = "C";  ///< a format letter
        std::string kennzahl{};
        std::string sachbereich{};
        std::string sonderdruck{};
    };

    struct Printout {
        IPrintAPI::print_result_t result;
        std::string document;  ///< the bytes of the buffer
    };

    PrintFixture();
    ~PrintFixture() override;

    /// The children of <redaverar>. Unless they have <konfigurationen> of their own, every client gets `components`.
    /// From here on `api` is a new one, with empty caches.
    void describe(std::string_view sections);

    /// Adds to `fall`. A field that has no meta information yet gets the default Meta.
    void addFields(const std::vector<Field>& fields);
    void addField(const std::string& kennung, const std::string& wert) { addFields({{kennung, wert}}); }
    void setMeta(std::string_view kennung, const Meta& meta);

    /// Writes the fragment file of a template for the default HTML channel, whose root fragment is "root".
    void addFragment(const std::string& vorlage, std::string_view text);

    /// Replaces `fall` by an empty case of another kind or identity.
    template <class SteuerFall = vemo::data::VEmOErklSteuerFall, class... Args>
    SteuerFall& newFall(const SteuerFallId& id, Args... args) {
        fall = std::make_unique<SteuerFall>(id, args...);
        fall->angaben().herstellerID = "12345";
        return static_cast<SteuerFall&>(*fall);
    }

    /// Prints `fall` as `artefact` says.
    Printout print(Format format, DruckStatusBeobachter* observer = nullptr, PageDescFactory* source = nullptr);

    /// These throw, with the log, unless the result is RESULT_OK.
    std::string pdf() { return document(FORMAT_PDF); }
    std::string html() { return document(FORMAT_HTML); }
    XmlDump dump() { return XmlDump(document(FORMAT_XML)); }

    LogCapture log;
    TempDir folder;
    /// The <komponente> elements of each format; to be changed before describe(). Those of PDF are the defaults.
    std::map<Format, std::string> components;
    /// Client, print mode and parameters of every request.
    Artefact artefact;
    /// At first an income-tax declaration for 2010 with the tax number 9143011310010, and without fields.
    std::unique_ptr<vemo::data::VEmOSteuerFallBase> fall;
    /// What the data service knows, whatever the kind and period.
    std::shared_ptr<vemo::service::UfaVzDaten> daten = std::make_shared<vemo::service::UfaVzDaten>();
    std::unique_ptr<PrintAPI> api;

private:
    std::string document(Format format);
    std::string configurations() const;

    std::filesystem::path previousDirectory_ = std::filesystem::current_path();
};
