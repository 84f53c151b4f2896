// The variables through which a request tells the business logic for whom and in which mode it prints. The API sets
// them, and hosts know the names as members of IPrintAPI.
#pragma once

#include <cstdint>
#include <string_view>

struct RequestVariables {
    enum redaverar_mode_t : std::int32_t { MODE_UNKNOWN = 0, MODE_PREVIEW = 1, MODE_LIVE = 2, MODE_DEBUG = 3 };

    /// Set for every run: "1" for the client "server", "2" for "swhersteller", "3" for "vaq".
    static constexpr std::string_view INITIAL_MAP_PARAMETER_RUNNING_MODE = "vemo.betriebsmodus";
    /// The parameter of an artefact under which a host passes the vendor's footer text.
    static constexpr std::string_view INITIAL_MAP_PARAMETER_HERSTELLER_FUSSTEXT = "vemo.print.hersteller.fusstext";
    /// The int variable of the root context that holds the redaverar_mode_t.
    static constexpr std::string_view VARIABLE_FRAMEWORK_MODE = "redaverar.framework.mode";
};
