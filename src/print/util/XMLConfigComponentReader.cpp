/*
 * Turns the "konfiguration" elements of a page description into lists of live components and
 * answers lookups on them. configureComponents() builds one configuration_t at a time, lets
 * configureComponent() append what createComponent() yields, and files the result in
 * configurations_ under an id made of output type and client. The lookups build the same id, so
 * they find something only after configureComponents() has run. They hand out pointers to the
 * stored components, so a change made by one caller is seen by the next.
 */
#include "print/util/XMLConfigComponentReader.h"

#include <algorithm>

#include "print/description/xml/XDKonfigurationen.h"
#include "print/description/xml/interpreter/XDVariableInterpreter.h"
#include "print/util/ObjectFactory.h"

namespace vemo::print::util {
namespace {

// Runs only in the branch where the attribute is missing, so a complete configuration logs
// nothing. One that gives neither type nor client is filed as "pdf" for "swhersteller".
VEmOString assume(std::string_view value, std::string_view missing, const XDKonfiguration& konfiguration) {
    PRINT_WARN(
        "Fuer die Komponente mit Namen \"%s\" wurde kein %s angegeben. Annahme \"%s\" per Default. "
        "Seitenbeschreibung muss angepasst werden!",
        konfiguration.getName(), missing, value);
    return VEmOString(value);
}

VEmOString outputTypeOf(const XDKonfiguration& konfiguration) {
    return konfiguration.hasTyp() ? konfiguration.getTyp()
                                  : assume(KOMPONENTEN_AUSGABETYP_PDF, "(Ausgabe-) Typ", konfiguration);
}

VEmOString clientOf(const XDKonfiguration& konfiguration) {
    return konfiguration.hasKlienten() ? konfiguration.getKlienten()
                                       : assume(KOMPONENTEN_CLIENT_SOFTWAREHERSTELLER, "(Ziel-) Client", konfiguration);
}

/// Empty, after a log line, when the element does not describe a component.
BaseIntrusivePtr<XMLConfigComponent> createComponent(const XDKomponente& komponente, ObjectFactory& factory) {
    const VEmOString& name = komponente.getName();
    const VEmOString& className = komponente.getKlassenname();
    // The name is checked before the class because the later messages quote it.
    if (!komponente.hasName()) {
        PRINT_FATAL("Komponente *ohne* Namen angegeben - wird ignoriert");
        return {};
    }
    if (!komponente.hasKlassenname()) {
        PRINT_ERROR("Angabe der Klasse fehlt fuer Komponente %s - wird ignoriert", name);
        return {};
    }
    PRINT_DEBUG("Konfiguration der Komponenten %s ...", name);
    const BaseIntrusivePtr<BaseObject> object = factory.allocateObjectForClassname(className);
    // Covers a null result only. The factory's exception for an unknown class is not caught here
    // and ends the whole configureComponents() run.
    if (!object) {
        PRINT_FATAL("Kann die Klasse %s der Komponenten %s nicht finden - wird ignoriert", className, name);
        return {};
    }
    // The factory returns a plain BaseObject, so the cast decides whether it is a component. For
    // another class it gives null, which is logged and then returned as the empty result.
    auto component = dynamicPointerCast<XMLConfigComponent>(object);
    if (!component) {
        PRINT_FATAL("Die Klasse %s der Komponenten %s ist nicht von XMLConfigComponent abgeleitet - wird ignoriert",
                    className, name);
    }
    return component;
}

}  // namespace

bool XMLConfigComponentReader::configureComponents(const XDKonfigurationen& konfigurationen, ObjectFactory& factory) {
    PRINT_TRACE("XMLConfigComponentReader::configureComponents");
    for (const auto* konfiguration : konfigurationen.getChildrenByTagname<XDKonfiguration>("konfiguration")) {
        configuration_t configuration{
            konfiguration->getName(), outputTypeOf(*konfiguration), clientOf(*konfiguration), {}};
        for (const auto* komponente : konfiguration->getChildrenByTagname<XDKomponente>("komponente")) {
            // The result is ignored on purpose of the loop: a component that is left out does not
            // stop its siblings, and the configuration is stored even if its list stays empty.
            configureComponent(configuration, *komponente, factory);
        }
        // The id has to be built before the move below, which takes the strings out of
        // `configuration`.
        const VEmOString id = createConfigId(configuration.outputType, configuration.client);
        // Assignment replaces an earlier entry as a whole; the component lists of two equal ids
        // are not merged.
        configurations_[id] = std::move(configuration);
    }
    return true;
}

bool XMLConfigComponentReader::configureComponent(configuration_t& configuration, const XDKomponente& komponente,
                                                  ObjectFactory& factory) {
    PRINT_TRACE("XMLConfigComponentReader::configureComponent");
    auto component = createComponent(komponente, factory);
    if (!component) {
        PRINT_TRACE_OMIT_END();
        return false;
    }
    // The name is set first, so an override of setParameters() can already read it.
    component->setName(komponente.getName());
    component->setParameters(
        XDVariableInterpreter().getVariables(komponente, /*withAttributes=*/true, /*quiet=*/false));
    configuration.components.push_back(std::move(component));
    return true;
}

bool XMLConfigComponentReader::containsConfigurationFor(std::string_view outputType, std::string_view client) const {
    return configurations_.contains(createConfigId(outputType, client));
}

// These are the names from the document, not the ids, so a name appears twice when two
// configurations with different ids share it. The order is that of the map.
std::vector<VEmOString> XMLConfigComponentReader::getConfigurationNames() const {
    PRINT_TRACE("XMLConfigComponentReader::getConfigurationNames");
    std::vector<VEmOString> names;
    for (const auto& [id, configuration] : configurations_) {
        names.push_back(configuration.name);
    }
    return names;
}

void XMLConfigComponentReader::getComponentsOfConfiguration(std::string_view outputType, std::string_view client,
                                                            Components& components) const {
    PRINT_TRACE("XMLConfigComponentReader::getComponentsOfConfiguration");
    const auto found = configurations_.find(createConfigId(outputType, client));
    if (found != configurations_.end()) {
        // Replaces what the caller's list held. The pointers are copied, the components are not.
        components = found->second.components;
    }
}

BaseIntrusivePtr<XMLConfigComponent> XMLConfigComponentReader::findComponent(std::string_view outputType,
                                                                             std::string_view client,
                                                                             std::string_view componentName) const {
    // Stays empty when the configuration does not exist, so that case and an unknown name both end
    // in null below.
    Components components;
    getComponentsOfConfiguration(outputType, client, components);
    const auto found = std::ranges::find(components, componentName, &XMLConfigComponent::getName);
    return found != components.end() ? *found : nullptr;
}

// "pdf" and "server" give "pdf@@server". The separator keeps pairs apart that would read the same
// when simply joined, such as "ab" with "c" and "a" with "bc".
VEmOString XMLConfigComponentReader::createConfigId(std::string_view outputType, std::string_view client) {
    return VEmOString(outputType).append("@@").append(client);
}

}  // namespace vemo::print::util
