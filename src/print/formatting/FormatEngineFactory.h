#pragma once

#include "host/vemoutil/VEmOString.h"
#include "print/util/BaseIntrusivePtr.h"
#include "print/util/XMLConfigComponentReader.h"
#include "print/util/cache/LRUCache.h"

class DataItemSetId;
class FormatEngine;
class PageDescFactory;
class XDParser;

/// Whether parsed page descriptions are cached; read at every request. Initially true.
extern bool PRINTXMLCACHE_ACTIVE;
/// How many are cached; read when a factory is made. Initially 20.
extern long PRINTXMLCACHE_MAX_LRU_ENTRIES;

inline constexpr std::string_view REDAVERAR_XML_ENCODING_DEFAULT = "ISO-8859-15";

namespace vemo::print::formatting {

/// Makes the FormatEngine for one artefact. Between requests it keeps nothing but the parsed page descriptions, by
/// sub-case kind, period, output type and client.
class FormatEngineFactory final : public BaseObject {
public:
    /// Throws PrintException when PRINTXMLCACHE_MAX_LRU_ENTRIES leaves the cache no room.
    FormatEngineFactory();
    ~FormatEngineFactory() override;

    /// False, with `engine` unchanged, when there is no page description that parses. An engine for which the
    /// description has no usable configuration comes without an output channel.
    bool createFormatEngine(BaseIntrusivePtr<FormatEngine>& engine, const BaseIntrusivePtr<DataItemSetId>& dataSetId,
                            const BaseIntrusivePtr<PageDescFactory>& source, std::string_view outputType,
                            std::string_view client);

    /// The reader through which every engine is configured. It starts each engine empty and is empty again afterwards:
    /// components keep the state of a run.
    util::XMLConfigComponentReader* getXmlConfigReader() { return &configReader_; }

    /// The page description that an engine for the same arguments is made with, from the cache or parsed and cached;
    /// null, with the reason logged, when there is none that parses.
    BaseIntrusivePtr<XDParser> getParsedPageDesc(const DataItemSetId* dataSetId, std::string_view outputType,
                                                 std::string_view client, PageDescFactory& source);

private:
    /// Gives the engine the components that <konfigurationen> lists for the output type and client, and a default for
    /// each that it does not list. Only "pdf" has a default channel. The section is read from `configurationOverride`
    /// unless that is null.
    void configureFormatEngine(FormatEngine& engine, const XDParser& description, std::string_view outputType,
                               std::string_view client, const XDParser* configurationOverride);

    util::XMLConfigComponentReader configReader_;
    LRUCache<VEmOString, BaseIntrusivePtr<XDParser>> cache_;
};

}  // namespace vemo::print::formatting
