// How the FormatEngineFactory chooses the components of an engine. This is the one place that names the default ones.

#include "host/vemoutil/StringUtil.h"
#include "print/data/vemodata/DataItemSetFactoryVEmOData.h"
#include "print/data/vemodata/DataSetServiceVEmODataImpl.h"
#include "print/description/xml/XDKonfigurationen.h"
#include "print/description/xml/XDParser.h"
#include "print/formatting/FormatEngine.h"
#include "print/formatting/FormatEngineFactory.h"
#include "print/formatting/attendant/IteratorAttendant.h"
#include "print/formatting/finder/FormatFinder.h"
#include "print/formatting/iterator/vemodata/FormatDataItemSetVEmODataIterator.h"
#include "print/formatting/templates/indexed/FormatTemplateRendererIndexed.h"
#include "print/formatting/templates/indexed/FormatTemplateTreeIndexed.h"
#include "print/output/assembled/OutputChannelAssembled.h"
#include "print/output/pdf/OutputChannelPDF.h"

namespace vemo::print::formatting {

namespace {

using output::OutputChannel;
using output::assembled::OutputChannelAssembled;
using util::XMLConfigComponentReader;

/// Null where the configuration supplies none.
struct Components {
    BaseIntrusivePtr<FormatAbstractIterator> inputIterator;
    BaseIntrusivePtr<FormatAbstractFinder> finder;
    BaseIntrusivePtr<OutputChannel> channel;
    BaseIntrusivePtr<FormatTemplateTreeFactory> templateTreeFactory;
    BaseIntrusivePtr<FormatAbstractTemplateRenderer> renderer;
    BaseIntrusivePtr<AbstractDataItemSetFactory> dataItemSetFactory;
    BaseIntrusivePtr<FormatStateService> service;
};

std::vector<VEmOString> extractReferencedComponentNames(const XMLConfigComponent& component) {
    std::vector<VEmOString> names;
    if (VEmOString list; component.getParameters()->getStringVariable("benutzeKomponenten", list)) {
        PrintUtil_splitString(list, ",", names);
        if (list.empty()) {
            names.emplace_back();  // reported like any other name that no component has
        }
    }
    return names;
}

/// The components of one output type and client. They keep the state of a run, so the reader holds them only for as
/// long as this lives.
class Configuration {
public:
    Configuration(XMLConfigComponentReader& reader, std::string_view outputType, std::string_view client)
        : reader_(reader), outputType_(outputType), client_(client) {
        reader_ = {};
    }
    ~Configuration() { reader_ = {}; }
    Configuration(const Configuration&) = delete;
    Configuration& operator=(const Configuration&) = delete;

    /// False when the section has no configuration for the output type and client.
    bool read(const XDKonfigurationen& section) {
        reader_.configureComponents(section, *objectFactory);
        return reader_.containsConfigurationFor(outputType_, client_);
    }

    Components getComponents() const {
        Components components;
        find("FormatInputIterator", components.inputIterator);
        find("FormatFinder", components.finder);
        find("FormatOutputChannel", components.channel);
        if (const auto assembled = dynamicPointerCast<OutputChannelAssembled>(components.channel)) {
            handOverReferenced<XMLConfigComponent>(*assembled, &OutputChannelAssembled::addComponent);
        }
        find("FormatTemplateTreeFactory", components.templateTreeFactory);
        if (find("FormatTemplateRenderer", components.renderer)) {
            handOverReferenced<IteratorAttendant>(*components.renderer,
                                                  &FormatAbstractTemplateRenderer::addIteratorAttendant);
        }
        find("FormatDataItemSetFactory", components.dataItemSetFactory);
        find("FormatDataService", components.service);
        return components;
    }

private:
    template <class T>
    bool find(std::string_view name, BaseIntrusivePtr<T>& component) const {
        const bool found = reader_.getComponent(outputType_, client_, name, component);
        if (found) {
            PRINT_DEBUG("Komponente fuer %s gefunden und eingerichtet", name);
        }
        return found;
    }

    /// Calls the member function `add` of `user` with each component, a T, that it names in "benutzeKomponenten".
    template <class T, class User, class Add>
    void handOverReferenced(User& user, Add add) const {
        for (const VEmOString& name : extractReferencedComponentNames(user)) {
            if (BaseIntrusivePtr<T> component; reader_.getComponent(outputType_, client_, name, component)) {
                (user.*add)(component);
                PRINT_DEBUG("Referenzierte Komponente %s wurde initialisiert und zugewiesen", name);
            } else {
                PRINT_ERROR("Referenzierte Komponente %s konnte nicht geladen werden!", name);
            }
        }
    }

    XMLConfigComponentReader& reader_;
    std::string_view outputType_;
    std::string_view client_;
};

bool isPdf(std::string_view outputType) {
    return vemo::util::tolower(outputType) == KOMPONENTEN_AUSGABETYP_PDF;
}

/// False when the engine cannot be configured at all.
bool readComponents(XMLConfigComponentReader& reader, const XDConfig& root, std::string_view outputType,
                    std::string_view client, Components& components) {
    const auto* section = root.getFirstChildByTagname<XDKonfigurationen>("konfigurationen");
    if (!section) {
        PRINT_INFO("Keine Komponentenkonfiguration in Seitenbeschreibung vorhanden - benutze Standardeinstellungen");
        return true;
    }
    if (Configuration configuration(reader, outputType, client); configuration.read(*section)) {
        components = configuration.getComponents();
        return true;
    }
    const VEmOString missing = PRINT_MESSAGE(
        "Keine Komponentenkonfiguration in Seitenbeschreibung fuer Ausgabetyp=\"%s\" und Klient=\"%s\" vorhanden",
        outputType, client);
    if (!isPdf(outputType)) {
        PRINT_FATAL("%s - Abbruch", missing);
        return false;
    }
    PRINT_INFO("%s - benutze Standardeinstellungen fuer PDF", missing);
    return true;
}

template <class Default, class T>
BaseIntrusivePtr<T> orDefault(const BaseIntrusivePtr<T>& configured, const char* description) {
    if (configured) {
        return configured;
    }
    PRINT_DEBUG("Konfiguration %s", description);
    return makeIntrusive<Default>();
}

void equip(FormatEngine& engine, const Components& components, const XDConfig& root, std::string_view outputType) {
    using output::pdf::OutputChannelPDF;
    using templates::indexed::FormatTemplateRendererIndexed;
    using templates::indexed::FormatTemplateTreeIndexed;

    engine.setInputIterator(
        orDefault<FormatDataItemSetVEmODataIterator>(components.inputIterator, "des Standard-Input-Iterators"));

    const auto finder = orDefault<FormatFinder>(components.finder, "des Standard-FormatFinders");
    PRINT_INFO("Initialisierung des FormatFinders...");
    finder->init(&root);
    engine.setFormatFinder(finder);

    if (components.channel || isPdf(outputType)) {
        engine.setOutputChannel(orDefault<OutputChannelPDF>(components.channel, "des Standard-Ausgabeformats PDF"));
    }
    engine.setTemplateTreeFactory(
        orDefault<FormatTemplateTreeIndexed>(components.templateTreeFactory, "der Standard-Template-Factory"));
    engine.setTemplateRenderer(
        orDefault<FormatTemplateRendererIndexed>(components.renderer, "der Standard-Template-Renderers"));
    engine.setDataItemSetFactory(
        orDefault<DataItemSetFactoryVEmOData>(components.dataItemSetFactory, "der Standard-Data-Item-Factory"));
    engine.addFormatStateService(orDefault<DataSetServiceVEmODataImpl>(
        components.service, "des Standardservices zum direkten Zugriff auf Datensaetze"));
}

}  // namespace

void FormatEngineFactory::configureFormatEngine(FormatEngine& engine, const XDParser& description,
                                                std::string_view outputType, std::string_view client,
                                                const XDParser* configurationOverride) {
    PRINT_TRACE("FormatEngineFactory::configureFormatEngine");
    const XDConfig* root = description.getConfigurationRoot();
    const XDConfig* configurationRoot = configurationOverride ? configurationOverride->getConfigurationRoot() : root;
    if (!root || !configurationRoot) {
        PRINT_ERROR("Kann Wurzelelement aus Seitenbeschreibung nicht entnehmen - Abbruch");
        PRINT_TRACE_OMIT_END();
        return;
    }
    Components components;
    if (!readComponents(configReader_, *configurationRoot, outputType, client, components)) {
        PRINT_TRACE_OMIT_END();
        return;
    }
    equip(engine, components, *root, outputType);
}

}  // namespace vemo::print::formatting
