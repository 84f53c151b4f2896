#include "print/util/Regex.h"

#include <locale>

#include <boost/xpressive/xpressive_dynamic.hpp>

namespace vemo::print::util {

namespace xpressive = boost::xpressive;

struct Regex::Compiled {
    xpressive::cregex expression;
};

Regex::Regex(std::string_view pattern) {
    xpressive::cregex_compiler compiler;
    compiler.imbue(std::locale::classic());
    compiled_ = std::make_shared<Compiled>(Compiled{compiler.compile(pattern.begin(), pattern.end())});
}

std::vector<Regex::Match> Regex::findAll(std::string_view text) const {
    std::vector<Match> matches;
    const xpressive::cregex_iterator end;
    for (xpressive::cregex_iterator found(text.data(), text.data() + text.size(), compiled_->expression); found != end;
         ++found) {
        Match& match = matches.emplace_back();
        match.reserve(found->size());
        for (const xpressive::csub_match& group : *found) {
            match.push_back(group.matched ? std::string_view(group.first, group.second) : std::string_view());
        }
    }
    return matches;
}

}  // namespace vemo::print::util
