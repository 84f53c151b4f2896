#include "print/formatting/FormatEngineFactory.h"

#include <algorithm>
#include <limits>

#include "host/ruduzaziz/VEmOSteuerFall.h"
#include "print/data/vemodata/DataItemSetIdSteuerfall.h"
#include "print/description/PageDescFactory.h"
#include "print/description/xml/XDParser.h"
#include "print/formatting/FormatEngine.h"

bool PRINTXMLCACHE_ACTIVE = true;
long PRINTXMLCACHE_MAX_LRU_ENTRIES = 20;

namespace vemo::print::formatting {

namespace {

std::uint32_t cacheCapacity() {
    return static_cast<std::uint32_t>(
        std::clamp<long>(PRINTXMLCACHE_MAX_LRU_ENTRIES, 0, std::numeric_limits<std::int32_t>::max()));
}

VEmOString cacheKey(const vemo::data::VEmOSteuerFallBase& steuerfall, std::string_view outputType,
                    std::string_view client) {
    return vemo::util::formatString("%s_%s@@%s@@%s", steuerfall.getUnterfallart().getName(),
                                    steuerfall.getVeranlagungszeitraum().getText(), outputType, client);
}

/// Null when the text does not parse. The log names it as `name`.
BaseIntrusivePtr<XDParser> parsePageDescription(std::string_view text, std::string_view name) {
    PRINT_TRACE("FormatEngineFactory::parsePageDescription");
    auto parser = makeIntrusive<XDParser>();
    try {
        parser->parseString(text, REDAVERAR_XML_ENCODING_DEFAULT, name);
    } catch (const PrintException& e) {
        PRINT_FATAL("Exception beim Parsen der Seitenbescheibung erhalten: %s", e.what());
        return nullptr;
    }
    return parser;
}

/// As the host names the file: "2010_10".
BaseIntrusivePtr<XDParser> loadPageDescription(PageDescFactory& source,
                                               const vemo::data::VEmOSteuerFallBase& steuerfall) {
    VEmOString text;
    if (!source.loadPageDesc(text)) {
        return nullptr;
    }
    return parsePageDescription(
        text, vemo::util::formatString("Seitenbeschreibung %s_%s", steuerfall.getVeranlagungszeitraum().getText(),
                                       steuerfall.getUnterfallart().getName()));
}

/// Null when the page description's own configuration applies. An override is never cached.
BaseIntrusivePtr<XDParser> loadConfigurationOverride(PageDescFactory& source) {
    VEmOString text;
    if (!source.loadCustomConfiguration(text)) {
        PRINT_DEBUG("Benutze Originalkonfiguration der Seitenbeschreibung");
        return nullptr;
    }
    PRINT_DEBUG("Konfigurationsueberschreibung gefunden!");
    auto parser = parsePageDescription(text, "Konfigurationsueberschreibung");
    if (parser) {
        PRINT_DEBUG("Benutze Konfigurationsueberschreibung");
    } else {
        PRINT_ERROR(
            "Konfigurationsueberschreibung konnte nicht geladen werden. Benutze Originalkonfiguration der "
            "Seitenbeschreibung");
    }
    return parser;
}

}  // namespace

FormatEngineFactory::FormatEngineFactory() : cache_(cacheCapacity()) {}

FormatEngineFactory::~FormatEngineFactory() = default;

bool FormatEngineFactory::createFormatEngine(BaseIntrusivePtr<FormatEngine>& engine,
                                             const BaseIntrusivePtr<DataItemSetId>& dataSetId,
                                             const BaseIntrusivePtr<PageDescFactory>& source,
                                             std::string_view outputType, std::string_view client) {
    PRINT_TRACE("FormatEngineFactory::createFormatEngine");
    PRINT_INFO("Seitenbeschreibung wird geladen...");
    const auto description = getParsedPageDesc(dataSetId.get(), outputType, client, *source);
    if (!description) {
        PRINT_ERROR("Seitenbeschreibung konnte nicht geladen werden - Abbruch");
        PRINT_TRACE_OMIT_END();
        return false;
    }

    PRINT_INFO("FormatEngine wird erstellt...");
    engine = makeIntrusive<FormatEngine>();
    engine->setParser(description);

    PRINT_INFO("FormatEngine wird konfiguriert...");
    configureFormatEngine(*engine, *description, outputType, client, loadConfigurationOverride(*source).get());
    return true;
}

BaseIntrusivePtr<XDParser> FormatEngineFactory::getParsedPageDesc(const DataItemSetId* dataSetId,
                                                                  std::string_view outputType, std::string_view client,
                                                                  PageDescFactory& source) {
    PRINT_TRACE("FormatEngineFactory::getParsedPageDesc");
    const auto* caseId = dynamic_cast<const DataItemSetIdSteuerfall*>(dataSetId);
    if (!caseId || !caseId->getSteuerfall()) {
        PRINT_ERROR("DataItemSetId ist nicht von einem erwarteten Typ - Abbruch");
        return nullptr;
    }
    if (!PRINTXMLCACHE_ACTIVE) {
        PRINT_DEBUG("Seitenbeschreibungscache ist deaktiviert. Seitenbeschreibung wird eingelesen...");
        return loadPageDescription(source, *caseId->getSteuerfall());
    }

    const VEmOString key = cacheKey(*caseId->getSteuerfall(), outputType, client);
    BaseIntrusivePtr<XDParser> description;
    if (cache_.get(key, description)) {
        PRINT_DEBUG("Seitenbeschreibung wurde mit Schluessel >%s< im Cache gefunden!", key);
        return description;
    }
    PRINT_DEBUG("Seitenbeschreibung mit Schluessel >%s< nicht im Cache gefunden. Seitenbeschreibung wird eingelesen...",
                key);
    description = loadPageDescription(source, *caseId->getSteuerfall());
    if (description) {
        cache_.put(key, description);
    }
    return description;
}

}  // namespace vemo::print::formatting
