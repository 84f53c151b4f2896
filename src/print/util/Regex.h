#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace vemo::print::util {

/// A compiled regular expression over 8-bit text, in Perl's syntax: "." matches line breaks too, "^" and "$" match at
/// every line break, and no character class depends on the locale. Copies share the compiled form.
///
/// The matcher keeps its backtracking state on the heap and gives up on an expression that needs too much of it, so
/// that an expression from a page description cannot exhaust the stack.
class Regex {
public:
    /// The whole match, then its groups, as views into the text. A group that took no part is empty.
    using Match = std::vector<std::string_view>;

    /// Throws the library's regex_error, a std::runtime_error, for a malformed pattern.
    explicit Regex(std::string_view pattern);

    /// From left to right, not overlapping. Throws the library's regex_error, a std::runtime_error, when matching
    /// becomes too complex.
    std::vector<Match> findAll(std::string_view text) const;

private:
    struct Compiled;

    std::shared_ptr<const Compiled> compiled_;
};

}  // namespace vemo::print::util
