#pragma once

#include <functional>
#include <vector>

#include "host/vemoutil/VEmOString.h"
#include "print/util/Regex.h"

namespace vemo::print::output::assembled::interpreter {

using Matches = std::vector<util::Regex::Match>;

/// A pattern of the fragment syntax, with the way to find its matches.
struct SyntaxPattern {
    /// Matched as a regular expression.
    explicit SyntaxPattern(std::string_view pattern);
    /// Matched by a scanner that finds the same.
    SyntaxPattern(std::string_view pattern, Matches (*scanner)(std::string_view)) : text(pattern), findAll(scanner) {}

    VEmOString text;
    std::function<Matches(std::string_view)> findAll;
};

/// The scanners of TextParser's default patterns. They take linear time; as regular expressions the patterns backtrack
/// for seconds over a few kilobytes of unclosed commands or unquoted parameters.
Matches scanCommands(std::string_view text);
Matches scanCommandNames(std::string_view command);
Matches scanParameters(std::string_view command);

}  // namespace vemo::print::output::assembled::interpreter
