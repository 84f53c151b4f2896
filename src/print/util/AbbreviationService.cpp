#include "print/util/AbbreviationService.h"

#include "host/vemoutil/FileUtil.h"
#include "host/vemoutil/StringUtil.h"
#include "print/util/Log.h"
#include "print/util/PrintUtil.h"
#include "print/util/SimplyTypedMap.h"

namespace vemo::print::util {

namespace {

/// Two or more word characters with hyphens only between them, or the end of the text.
constexpr const char* DEFAULT_WORD_EXPRESSION = R"(([\wäöüÄÖÜß]+[\-]*[\wäöüÄÖÜß]+)|$)"_latin9;

}  // namespace

/// One walk through a text. Words are held back for as long as they may still become a phrase.
class AbbreviationService::Env {
public:
    explicit Env(AbbreviationService& service) : service_(service) {}

    /// `prefix` is the text between the previous word and this one.
    void step(std::string_view prefix, std::string_view word) {
        if (open_) {
            const Entry* next = findAction(open_->second.children, word);
            if (next && prefix == " ") {
                pending_ += prefix;
                apply(*next);
                return;
            }
            if (!next && open_->second.replacement) {
                replacePhrase(*open_);
            }
            abandonPhrase();
        }
        if (std::exchange(swallowPeriod_, false) && prefix.starts_with('.')) {
            prefix.remove_prefix(1);
        }
        out_ += prefix;
        if (const Entry* first = findAction(service_.mappings_, word)) {
            apply(*first);
        } else {
            out_ += word;
        }
    }

    VEmOString finish(std::string_view tail) {
        step(tail, {});
        return std::move(out_);
    }

private:
    using Entry = ActionList::value_type;

    static const Entry* findAction(const ActionList& list, std::string_view word) {
        const auto found = list.find(word);
        return found == list.end() ? nullptr : &*found;
    }

    void apply(const Entry& entry) {
        pending_ += entry.first;
        open_ = &entry;
        if (entry.second.children.empty()) {
            replacePhrase(entry);
            abandonPhrase();
        }
    }

    void replacePhrase(const Entry& last) {
        const bool isFirst = service_.replaced_.insert(last.first).second;
        if (isFirst || !service_.firstOnly_) {
            pending_ = *last.second.replacement;
            swallowPeriod_ = last.second.withPunkt;
        }
    }

    void abandonPhrase() {
        out_ += pending_;
        pending_.clear();
        open_ = nullptr;
    }

    AbbreviationService& service_;
    VEmOString out_;
    VEmOString pending_;
    const Entry* open_ = nullptr;  // the last word held back
    bool swallowPeriod_ = false;
};

const VEmOString& AbbreviationService::getServiceName() const {
    static const VEmOString name(SERVICE_NAME);
    return name;
}

void AbbreviationService::setParameters(const BaseIntrusivePtr<SimplyTypedMap>& parameters) {
    PRINT_TRACE("AbbreviationService::setParameters");
    AbstractService::setParameters(parameters);
    mappings_.clear();
    replaced_.clear();

    if (VEmOString path; getParameters()->getStringVariable(XML_PARAM_MAP_FILE, path)) {
        loadMappings(path);
    } else {
        PRINT_ERROR("Mappingdatei nicht gesetzt (%s)", XML_PARAM_MAP_FILE);
    }

    VEmOString firstOnly;
    if (!getParameters()->getStringVariable(XML_PARAM_FIRST_ONLY, firstOnly)) {
        PRINT_INFO("'abbrev.first.only' nicht gesetzt. Wird auf 'false' gesetzt.");
    }
    firstOnly_ = vemo::util::string2Bool(firstOnly);

    VEmOString expression = DEFAULT_WORD_EXPRESSION;
    getParameters()->getStringVariable(XML_PARAM_REGEX, expression);
    PRINT_INFO("regex:<%s>", expression);
    words_.emplace(expression);
}

VEmOString AbbreviationService::replace(std::string_view text) {
    if (!words_) {
        return VEmOString(text);
    }
    Env env(*this);
    std::size_t position = 0;
    for (const Regex::Match& match : words_->findAll(text)) {
        const std::string_view word = match.front();
        const std::string_view prefix(text.data() + position, word.data());
        PRINT_DEBUG("***[%s][%s]", prefix, word);
        env.step(prefix, word);
        position += prefix.size() + word.size();
    }
    return env.finish(text.substr(position));
}

void AbbreviationService::loadMappings(std::string_view path) {
    std::vector<VEmOString> lines;
    vemo::util::readStringFromFile(path, lines);
    for (VEmOString& line : lines) {
        std::erase(line, '\r');
        std::vector<VEmOString> pieces;
        PrintUtil_splitString(line, "|", pieces);
        if (pieces.size() >= 2 && !line.starts_with('#')) {
            buildMap(pieces[0], pieces[1]);
        }
    }
}

void AbbreviationService::buildMap(std::string_view phrase, std::string_view abbreviation) {
    const bool withPunkt = phrase.ends_with('.');
    phrase.remove_suffix(withPunkt ? 1 : 0);
    std::vector<VEmOString> words;
    PrintUtil_splitString(phrase, " ", words);

    Action* last = nullptr;
    for (const VEmOString& word : words) {
        last = &(last ? last->children : mappings_)[word];
    }
    if (last && !last->replacement) {
        last->replacement = abbreviation;
        last->withPunkt = withPunkt;
    }
}

}  // namespace vemo::print::util
