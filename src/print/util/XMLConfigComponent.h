#pragma once

#include <cstdint>

#include "print/util/SimplyTypedMap.h"

namespace vemo::print {

// The output types and clients for which a page description configures its components.
inline constexpr std::string_view KOMPONENTEN_AUSGABETYP_PDF = "pdf";
inline constexpr std::string_view KOMPONENTEN_AUSGABETYP_HTML = "html";
inline constexpr std::string_view KOMPONENTEN_AUSGABETYP_XML = "xml";
inline constexpr std::string_view KOMPONENTEN_CLIENT_SOFTWAREHERSTELLER = "swhersteller";
inline constexpr std::string_view KOMPONENTEN_CLIENT_SERVER = "server";
inline constexpr std::string_view KOMPONENTEN_CLIENT_VAQ = "vaq";

}  // namespace vemo::print

/// Base of the exchangeable parts of the engine, which a page description chooses by class name and gives parameters.
class XMLConfigComponent : public BaseObject {
public:
    const VEmOString& getName() const { return name_; }
    void setName(std::string_view name) { name_ = name; }

    /// A number by which a kind of component may identify itself.
    virtual std::int32_t getTypeCode() const { return typeCode_; }
    void setTypeCode(std::int32_t typeCode) { typeCode_ = typeCode; }

    /// Keeps the map itself, not a copy. Null stands for an empty map.
    virtual void setParameters(const BaseIntrusivePtr<SimplyTypedMap>& parameters);
    /// The component's own map; never null.
    const BaseIntrusivePtr<SimplyTypedMap>& getParameters() const { return parameters_; }

private:
    VEmOString name_ = "**unbekannt**";
    BaseIntrusivePtr<SimplyTypedMap> parameters_ = makeIntrusive<SimplyTypedMap>();
    std::int32_t typeCode_ = 0;
};
