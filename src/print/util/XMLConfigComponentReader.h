#pragma once

#include <vector>

#include "print/util/Log.h"
#include "print/util/VemoHashmap.h"
#include "print/util/XMLConfigComponent.h"

class ObjectFactory;
class XDKomponente;
class XDKonfigurationen;

namespace vemo::print::util {

/// Creates the components that a "konfigurationen" element lists and hands them out by output type, client and name.
/// Components are shared, not copied, and keep the state of a run: a reader serves one request.
class XMLConfigComponentReader : public BaseObject {
public:
    using Components = std::vector<BaseIntrusivePtr<XMLConfigComponent>>;

    struct configuration_t {
        VEmOString name;
        VEmOString outputType;
        VEmOString client;
        Components components;
    };

    /// Adds the configurations; of two for the same output type and client the later wins. A component that is
    /// incomplete or of a wrong class is logged and left out. For a class that the factory does not know, its
    /// IllegalArgumentException passes through. Always true.
    bool configureComponents(const XDKonfigurationen& konfigurationen, ObjectFactory& factory);

    bool containsConfigurationFor(std::string_view outputType, std::string_view client) const;
    std::vector<VEmOString> getConfigurationNames() const;

    /// In document order. `components` stays as it is when there is no such configuration.
    void getComponentsOfConfiguration(std::string_view outputType, std::string_view client,
                                      Components& components) const;

    /// The first component of that name. False, with `component` unchanged, when there is none; false, with
    /// `component` emptied and an ERROR line, when it is no T.
    template <class T>
    bool getComponent(std::string_view outputType, std::string_view client, std::string_view componentName,
                      BaseIntrusivePtr<T>& component) const {
        PRINT_TRACE("XMLConfigComponentReader::getComponent");
        const auto found = findComponent(outputType, client, componentName);
        if (!found) {
            return false;
        }
        component = dynamicPointerCast<T>(found);
        if (!component) {
            PRINT_ERROR("Die Komponente %s der Konfiguration %s ist nicht vom erwarteten Typ - wird ignoriert",
                        componentName, createConfigId(outputType, client));
        }
        return !component.isNull();
    }

protected:
    /// Creates the component and appends it to the configuration. False, after a log line, when it is left out.
    virtual bool configureComponent(configuration_t& configuration, const XDKomponente& komponente,
                                    ObjectFactory& factory);

private:
    static VEmOString createConfigId(std::string_view outputType, std::string_view client);
    BaseIntrusivePtr<XMLConfigComponent> findComponent(std::string_view outputType, std::string_view client,
                                                       std::string_view componentName) const;

    common::VemoHashmap<VEmOString, configuration_t> configurations_;
};

}  // namespace vemo::print::util
