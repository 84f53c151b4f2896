// The cache of page descriptions, and the choice of the engine's components.
#include "print/data/DataId.h"
#include "print/description/PageDescFactory.h"
#include "print/formatting/FormatEngine.h"
#include "print/formatting/FormatEngineFactory.h"
#include "print/formatting/FormatState.h"
#include "print/formatting/attendant/IteratorAttendant.h"
#include "print/util/ObjectFactory.h"
#include "support/PrintFixture.h"

using namespace testing;
using vemo::print::formatting::FormatEngineFactory;

namespace {

/// Appends its name to the variable "spur" of every field.
class Marker : public IteratorAttendant {
public:
    // Counts the living instances, so that a test can tell whether an engine has let go of its
    // components.
    Marker() { ++alive; }
    ~Marker() override { --alive; }

    // The attendants called for a field share its local scope, so the trail lists their names in
    // the order of the calls: "ba" when b came before a.
    void beginField(FormatState* state, FormatTemplateInstanceField*, DataField*) override {
        BaseIntrusivePtr<FormatStateVariables> variables;
        state->getVariables(variables, FormatState::SCOPE_LOCAL);
        VEmOString trail;
        variables->getStringVariable("spur", trail);
        variables->setStringVariable("spur", trail + getName());
    }

    static inline int alive = 0;
};

using AllocatorMarker = Allocator<Marker>;

// Serves its descriptions from memory. The counter rises with each load of the page description,
// so an unchanged counter after a print means that the cache answered. An empty overlay counts as
// having none.
struct Source : PageDescFactory {
    bool loadPageDesc(VEmOString& text) override {
        ++loads;
        text = description;
        return true;
    }

    bool loadCustomConfiguration(VEmOString& text) override {
        text = overlay;
        return !overlay.empty();
    }

    std::string description;
    std::string overlay;
    int loads = 0;
};

// An XML print needs a channel from its configuration, so descriptions that are meant to print
// include this one.
const std::string dumpChannel = "<komponente name='FormatOutputChannel' klassenname='OutputChannelDump'/>";

// The configuration applies to the named client alone; the default matches the client that the
// fixture prints for, and "server" is used to get one that does not apply.
std::string configuration(const std::string& components, const std::string& client = "swhersteller") {
    return "<konfigurationen><konfiguration typ='xml' klienten='" + client + "'>" + components +
           "</konfiguration></konfigurationen>";
}

/// A dump channel, and a renderer that uses the named ones of the markers "a" and "b".
std::string withMarkers(const std::string& names) {
    // The names go in unchanged as a comma-separated list, so a test can also pass empty, unknown
    // or unsuitable ones.
    return configuration(dumpChannel +
                         "<komponente name='a' klassenname='Marker'/><komponente name='b' klassenname='Marker'/>"
                         "<komponente name='FormatTemplateRenderer' klassenname='FormatTemplateRendererIndexed' "
                         "benutzeKomponenten='" +
                         names + "'/>");
}

// A single field "A" with the template "v" gives the printout one node, the one that trail()
// reads.
std::string description(const std::string& configurations) {
    return "<redaverar>" + configurations + R"(
        <formatvorlagen><vorlage id="v"/></formatvorlagen>
        <laufdaten><feld id="A" vorlageRef="v"/></laufdaten></redaverar>)";
}

class EngineFactory : public PrintFixture {
protected:
    EngineFactory() {
        PRINT_REGISTER(objectFactory, AllocatorMarker);
        source.description = description(configuration(dumpChannel));
        addField("A", "1");
    }

    // These settings are global and outlive a test. Without the reset, a test that switches the
    // cache off or shrinks it would change the outcome of the tests after it.
    ~EngineFactory() override {
        PRINTXMLCACHE_ACTIVE = true;
        PRINTXMLCACHE_MAX_LRU_ENTRIES = 20;
    }

    Printout printXml() { return print(FORMAT_XML, nullptr, &source); }
    std::string trail() { return XmlDump(printXml().document).node("v")["spur"]; }

    /// Whether printing such a case loads the page description.
    bool loads(int jahr, int unterfallart = 10, const char* stnr = "9143011310010", Format format = FORMAT_XML) {
        newFall(SteuerFallId(stnr, Unterfallart(unterfallart), Veranlagungszeitraum::ofJahr(jahr)));
        const int before = source.loads;
        print(format, nullptr, &source);
        // The difference counts, not the total, and the result of the print is ignored: a failed
        // print can still have loaded.
        return source.loads > before;
    }

    Source source;
};

}  // namespace

// Every call differs from the first in one respect. Another tax number alone shares the cached
// description; another year, kind of case, format or client needs its own.
TEST_F(EngineFactory, CachesByKindPeriodOutputTypeAndClient) {
    EXPECT_TRUE(loads(2010));
    EXPECT_FALSE(loads(2010, 10, "9198011310010"));
    EXPECT_TRUE(loads(2011));
    EXPECT_TRUE(loads(2010, 20));
    EXPECT_TRUE(loads(2010, 10, "9143011310010", FORMAT_HTML));
    artefact.client = Artefact::CLIENT_SERVER;
    EXPECT_TRUE(loads(2010));
}

TEST_F(EngineFactory, EvictsTheDescriptionThatWasNotUsedForLongest) {
    PRINTXMLCACHE_MAX_LRU_ENTRIES = 2;
    // The capacity is taken when a factory is constructed, which is also where 0 and -1 are
    // refused, so the changed limit needs a new factory.
    api = std::make_unique<PrintAPI>(makeIntrusive<FormatEngineFactory>());
    // With room for two, the second 2010 renews that entry, so 2012 pushes out 2011.
    for (const int jahr : {2010, 2011, 2010, 2012}) {
        loads(jahr);
    }
    // This has to come first: loading 2011 again pushes out another entry.
    EXPECT_FALSE(loads(2010));
    EXPECT_TRUE(loads(2011));

    for (const long capacity : {0, -1}) {
        PRINTXMLCACHE_MAX_LRU_ENTRIES = capacity;
        EXPECT_THROW(FormatEngineFactory(), PrintException);
    }
}

TEST_F(EngineFactory, ACacheThatIsSwitchedOffIsNeitherReadNorWritten) {
    loads(2010);
    PRINTXMLCACHE_ACTIVE = false;
    // 2010 is in the cache by now but is loaded all the same. The load of 2011 leaves no entry, so
    // that year is loaded once more after the cache is back on, while 2010 has kept its entry.
    EXPECT_TRUE(loads(2010));
    EXPECT_TRUE(loads(2011));
    PRINTXMLCACHE_ACTIVE = true;
    EXPECT_FALSE(loads(2010));
    EXPECT_TRUE(loads(2011));
}

TEST_F(EngineFactory, TriesAgainAfterADescriptionThatDoesNotParse) {
    // Puts the broken text in place and keeps the intact one for later. The second print is for
    // the same case, so it could not succeed if the failed description had been cached.
    const std::string intact = std::exchange(source.description, "<redaverar>");
    EXPECT_EQ(printXml().result, IPrintAPI::RESULT_NO_PAGE_DESCRIPTION);
    EXPECT_THAT(log.errors(), Contains(StartsWith("Exception beim Parsen der Seitenbescheibung erhalten")));
    source.description = intact;
    EXPECT_EQ(printXml().result, IPrintAPI::RESULT_OK);
}

TEST_F(EngineFactory, ServesTaxCasesOnly) {
    // An id of a valid base type that is no tax case. The factory answers with false and an error
    // in the log instead of an exception.
    struct OtherId : DataItemSetId {
        bool isEqual(const AbstractDataId*) const override { return false; }
        VEmOString toString() const override { return "other"; }
    };
    BaseIntrusivePtr<FormatEngine> engine;
    EXPECT_FALSE(FormatEngineFactory().createFormatEngine(engine, makeIntrusive<OtherId>(),
                                                          makeIntrusive<Source>(source), "xml", "swhersteller"));
    EXPECT_THAT(log.errors(), Contains("DataItemSetId ist nicht von einem erwarteten Typ - Abbruch"));
}

TEST_F(EngineFactory, OnlyPdfHasADefaultChannel) {
    // All descriptions are printed for the same case, so with the cache on, the first one would
    // answer for the rest.
    PRINTXMLCACHE_ACTIVE = false;
    // Five ways to end up without a channel: no configuration, an empty one, one for another
    // client, a component that is no channel, and a wrong root element.
    for (const std::string& text : {
             description(""),
             description(configuration("")),
             description(configuration(dumpChannel, "server")),
             description(configuration("<komponente name='FormatOutputChannel' klassenname='FormatFinder'/>")),
             "<block>" + configuration(dumpChannel) + "</block>",
         }) {
        source.description = text;
        const Printout printout = printXml();
        EXPECT_EQ(printout.result, IPrintAPI::RESULT_NO_CHANNEL) << text;
        EXPECT_EQ(printout.document, "") << text;
    }
    for (const std::string& text : {description(""), description(configuration(dumpChannel))}) {
        source.description = text;
        // Checks no more than that a channel was found; whether the PDF itself succeeds is left
        // open.
        EXPECT_NE(print(FORMAT_PDF, nullptr, &source).result, IPrintAPI::RESULT_NO_CHANNEL) << text;
    }
}

TEST_F(EngineFactory, NoComponentOutlivesItsRequest) {
    source.description = description(withMarkers("a"));
    EXPECT_EQ(trail(), "a");
    EXPECT_EQ(Marker::alive, 0);
    // The second print is for the same case and so takes the description from the cache, yet it
    // gets markers of its own, since none of the first ones are left.
    EXPECT_EQ(trail(), "a");

    source.description = description(configuration(dumpChannel, "server"));
    // Another kind of case gets past the cached description. The new one has no channel for this
    // client, and the channel of the earlier prints must not step in.
    newFall(SteuerFallId("9198011310010", Unterfallart(20), Veranlagungszeitraum::ofJahr(2010)));
    EXPECT_EQ(printXml().result, IPrintAPI::RESULT_NO_CHANNEL);
}

TEST_F(EngineFactory, HandsTheRendererTheAttendantsThatItNamesInThatOrder) {
    // The empty name is skipped silently and "fehlt" logs one error. FormatOutputChannel exists
    // but is no attendant, which logs two: the wrong type and the failed reference. The usable
    // names b and a keep their order.
    source.description = description(withMarkers("b,,fehlt,FormatOutputChannel,a"));
    EXPECT_EQ(trail(), "ba");
    EXPECT_THAT(log.errors(), ElementsAre("Referenzierte Komponente fehlt konnte nicht geladen werden!",
                                          HasSubstr("nicht vom erwarteten Typ"),
                                          "Referenzierte Komponente FormatOutputChannel konnte nicht geladen werden!"));
}

TEST_F(EngineFactory, AComponentOfTheWrongClassGivesWayToTheDefault) {
    source.description =
        description(configuration(dumpChannel + "<komponente name='FormatFinder' klassenname='Marker'/>"));
    // The template is still found although the configured finder is a Marker, so the default
    // finder has taken over.
    EXPECT_THAT(XmlDump(printXml().document).vorlagen(), ElementsAre("v"));
}

TEST_F(EngineFactory, AnOverlayReplacesTheConfigurationAndNothingElse) {
    source.description = description(withMarkers("a"));
    // The overlay has no templates and no running data. The trail can only appear because both
    // still come from the description.
    source.overlay = "<redaverar>" + withMarkers("b") + "</redaverar>";
    EXPECT_EQ(trail(), "b");

    // An overlay that does not parse is logged and ignored, so the description's own configuration
    // counts again. The case has not changed, so the overlay must be asked for anew at each print.
    source.overlay = "<kaputt";
    EXPECT_EQ(trail(), "a");
    EXPECT_THAT(log.errors(), Contains(StartsWith("Konfigurationsueberschreibung konnte nicht geladen werden")));

    // An overlay that parses but has no configuration still replaces the description's own one,
    // and the channel goes with it.
    for (const char* withoutChannel : {"<redaverar/>", "<block/>"}) {
        source.overlay = withoutChannel;
        EXPECT_EQ(printXml().result, IPrintAPI::RESULT_NO_CHANNEL) << withoutChannel;
    }
}
