/*
 * Wraps Boost.Regex so that its types stay out of the header. The constructor compiles the pattern
 * once; findAll walks the matches and returns views into the caller's text, which must outlive
 * them.
 */
#include "print/util/Regex.h"

#include <locale>

#include <boost/regex.hpp>

namespace vemo::print::util {

namespace {

// Character classes as in the classic locale, whatever locale the host has set.
using Traits = boost::cpp_regex_traits<char>;
using Expression = boost::basic_regex<char, Traits>;

Expression compile(std::string_view pattern) {
    Expression expression;
    // The locale has to be set before assign, since the pattern is compiled with it and a later
    // imbue would discard the expression.
    expression.imbue(std::locale::classic());
    expression.assign(pattern.begin(), pattern.end(), Expression::perl);
    return expression;
}

}  // namespace

struct Regex::Compiled {
    Expression expression;
};

Regex::Regex(std::string_view pattern) : compiled_(std::make_shared<Compiled>(Compiled{compile(pattern)})) {}

std::vector<Regex::Match> Regex::findAll(std::string_view text) const {
    using Iterator = boost::regex_iterator<const char*, char, Traits>;
    std::vector<Match> matches;
    for (Iterator found(text.data(), text.data() + text.size(), compiled_->expression), end; found != end; ++found) {
        Match& match = matches.emplace_back();
        match.reserve(found->size());
        for (const auto& group : *found) {
            // A group without a match still takes its place, so that index n remains group n.
            match.push_back(group.matched ? std::string_view(group.first, group.second) : std::string_view());
        }
    }
    return matches;
}

}  // namespace vemo::print::util
