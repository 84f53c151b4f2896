// How a page description chooses the components of an engine. This is the one place that names the default ones.
#pragma once

#include <string_view>

class FormatEngine;
class XDParser;

namespace vemo::print::formatting {

/// Gives the engine the components that <konfigurationen> lists for the output type and client, and a default for each
/// that it does not list. All are new, and only the engine holds them.
///
/// The section is read from `configurationOverride` unless that is null. Only "pdf" has a default channel: for any
/// other type the engine stays without one unless it is configured.
void configureFormatEngine(FormatEngine& engine, const XDParser& description, std::string_view outputType,
                           std::string_view client, const XDParser* configurationOverride);

}  // namespace vemo::print::formatting
