/*
 * Checks where the page description and its configuration overlay come from: the data service of a
 * tax case, or files on disk. The loaders return whether they found something and write the
 * content into the shared text. The fixture changes two process-wide settings, the working
 * directory and the data service provider, and puts both back afterwards.
 */
#include <gmock/gmock.h>

#include "host/ruduzaziz/InMemoryDatenService.h"
#include "host/ruduzaziz/VEmOSteuerFall.h"
#include "print/description/PageDescFactoryDEBUG.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using namespace vemo::service;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Runs in a working directory of its own. The host has a data service for 2010 only.
class PageDescFactoryTest : public testing::Test {
protected:
    // The member initialisers have run by now, so previousDirectory_ already holds the old
    // directory. From here on relative file names resolve inside dir.
    PageDescFactoryTest() { std::filesystem::current_path(dir.path()); }

    // This body runs before the members are destroyed: the directory is left before dir goes away,
    // and the provider, which captures this, is replaced while daten still exists.
    ~PageDescFactoryTest() override {
        std::filesystem::current_path(previousDirectory_);
        setDatenServiceProvider(previousProvider_);
    }

    static vemo::data::VEmOErklSteuerFall fallOf(std::int32_t jahr) {
        return vemo::data::VEmOErklSteuerFall(SteuerFallId("1", Unterfallart(10), Veranlagungszeitraum::ofJahr(jahr)));
    }

    LogCapture log;
    TempDir dir;
    std::shared_ptr<UfaVzDaten> daten = std::make_shared<UfaVzDaten>();
    VEmOString text = "unchanged";

private:
    std::filesystem::path previousDirectory_ = std::filesystem::current_path();
    DatenServiceProvider previousProvider_ = setDatenServiceProvider([this](const auto& /*ufa*/, const auto& vz) {
        return vz.getJahr() == 2010 ? std::make_unique<InMemoryDatenService>(daten) : nullptr;
    });
};

TEST_F(PageDescFactoryTest, TakesTheDescriptionFromTheDataService) {
    const auto unknown = fallOf(1999);
    const auto fall = fallOf(2010);
    PageDescFactoryVEmOData factory(&fall);
    EXPECT_FALSE(PageDescFactoryVEmOData(&unknown).loadPageDesc(text));
    EXPECT_FALSE(factory.loadPageDesc(text));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("Unterfallart=>10< und Veranlagungszeitraum >1999< ist fehlerhaft"),
                                          HasSubstr("Konnte Seitenbeschreibung fuer UFA >10< und VZ >2010< nicht")));

    // The provider hands out services that share daten, so the factory created earlier sees this
    // change. Until now the description was empty, which counts as a failure.
    daten->seitenbeschreibung = "description";
    EXPECT_TRUE(factory.loadPageDesc(text));
    EXPECT_FALSE(factory.loadCustomConfiguration(text));
    EXPECT_EQ(text, "description");
}

TEST_F(PageDescFactoryTest, NamesTheOverlayAfterTheTaxCase) {
    const auto fall = fallOf(2010);
    vemo::print::description::PageDescFactoryVEmODataDEBUG factory(&fall);
    EXPECT_FALSE(factory.loadCustomConfiguration(text));
    // The name is built from year and Unterfallart, 2010 and 10, below printxml in the working
    // directory. Before the file exists, the call returns false without logging.
    dir.write("printxml/2010_10.KONFIGURATIONEN.xml", "overlay");
    EXPECT_TRUE(factory.loadCustomConfiguration(text));
    EXPECT_EQ(text, "overlay");
    EXPECT_THAT(log.messages(), IsEmpty());
}

TEST_F(PageDescFactoryTest, ReadsAFileByteForByte) {
    // The explicit length 5 keeps the zero byte and the x after it, where a plain literal would
    // end. An empty file loads successfully, unlike an empty description from the data service.
    for (const std::string& content : {std::string("\xE4\r\n\0x", 5), std::string()}) {
        EXPECT_TRUE(PageDescFactoryDEBUG(dir.write("page.xml", content), "").loadPageDesc(text));
        EXPECT_EQ(text, content);
    }
    EXPECT_FALSE(PageDescFactoryDEBUG("missing.xml", "").loadPageDesc(text));
    EXPECT_THAT(log.errors(), ElementsAre("XML Seitenbeschreibung existiert nicht: missing.xml"));
    EXPECT_FALSE(PageDescFactoryDEBUG(dir.path(), "").loadPageDesc(text));
}

TEST_F(PageDescFactoryTest, TheOverlayLiesBesideItsBaseFile) {
    dir.write("base.KONFIGURATIONEN.xml", "here");
    dir.write("sub/base.KONFIGURATIONEN.xml", "below");
    // The overlay name puts KONFIGURATIONEN before the extension and keeps the directory, so
    // base.xml leads to "here" and sub/base.xml to "below". A missing overlay or an empty base
    // name is not an error.
    const std::pair<std::string, std::optional<VEmOString>> cases[] = {
        {"base.xml", "here"}, {dir.path("sub/base.xml"), "below"}, {"other.xml", std::nullopt}, {"", std::nullopt}};
    for (const auto& [baseFile, overlay] : cases) {
        const bool found = PageDescFactoryDEBUG("page.xml", baseFile).loadCustomConfiguration(text);
        EXPECT_EQ(found ? std::optional(text) : std::nullopt, overlay) << baseFile;
    }
    EXPECT_THAT(log.messages(), IsEmpty());
}

}  // namespace
