/*
 * Builds the phrase tree from the mapping file and sends texts through it. setParameters empties
 * the tree and the record of replaced words, reads the mappings and compiles the word expression,
 * and has to run before replace can change anything. replace cuts a text into words and the
 * stretches between them and hands each pair to an Env, which puts the output together.
 */
#include "print/util/AbbreviationService.h"

#include "host/vemoutil/FileUtil.h"
#include "host/vemoutil/StringUtil.h"
#include "print/util/AbbreviationActions.h"
#include "print/util/Log.h"
#include "print/util/PrintUtil.h"
#include "print/util/SimplyTypedMap.h"

namespace vemo::print::util {

namespace {

/// Two or more word characters with hyphens only between them, or the end of the text.
constexpr const char* DEFAULT_WORD_EXPRESSION = R"(([\wäöüÄÖÜß]+[\-]*[\wäöüÄÖÜß]+)|$)"_latin9;

/// A phrase is a chain of actions, each owned by the one before, and is freed recursively.
constexpr std::size_t MAX_PHRASE_WORDS = 100;

}  // namespace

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
    // emplace destroys the old expression first, so if Regex throws, words_ is empty and replace
    // gives texts back unchanged.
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
        // Works only because a match is a view into text itself. In "Die Nummer.", "Nummer" starts
        // at 4 and "Die" ends at 3, so the prefix is the one blank.
        const auto start = static_cast<std::size_t>(word.data() - text.data());
        const std::string_view prefix = text.substr(position, start - position);
        PRINT_DEBUG("***[%s][%s]", prefix, word);
        env.step(prefix, word);
        position = start + word.size();
    }
    // Flushes the text after the last match and a phrase that is still held back.
    env.step(text.substr(position), {});
    return std::move(env.out);
}

void AbbreviationService::loadMappings(std::string_view path) {
    std::vector<VEmOString> lines;
    vemo::util::readStringFromFile(path, lines);
    for (VEmOString& line : lines) {
        // CRLF line ends could otherwise leave a carriage return at the end of the abbreviation.
        std::erase(line, '\r');
        std::vector<VEmOString> pieces;
        PrintUtil_splitString(line, "|", pieces);
        if (pieces.size() >= 2 && !line.starts_with('#')) {
            buildMap(pieces[0], pieces[1]);
        }
    }
}

void AbbreviationService::buildMap(std::string_view phrase, std::string_view abbreviation) {
    // The period is kept as the kind of the last node, because the default word expression never
    // takes one into a word.
    const bool withPunkt = phrase.ends_with('.');
    phrase.remove_suffix(withPunkt ? 1 : 0);
    std::vector<VEmOString> words;
    PrintUtil_splitString(phrase, WORD_SEPARATOR, words);
    if (words.empty()) {
        return;
    }
    if (words.size() > MAX_PHRASE_WORDS) {
        PRINT_ERROR("Die Wortfolge zur Abkuerzung >%s< hat mehr als %u Woerter - wird ignoriert", abbreviation,
                    MAX_PHRASE_WORDS);
        return;
    }

    ActionList* list = &mappings_[words.front()];
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        list->add(makeIntrusive<Lookahead>(i == 0 ? "" : WORD_SEPARATOR, words[i]));
        // Looked up again because add drops a lookahead that exists already: "zum Beispiel" and
        // "zum Teil" share the node for "zum".
        list = &static_cast<Lookahead*>(list->find(words[i], Action::LOOKAHEAD))->children;
    }
    if (withPunkt) {
        list->add(makeIntrusive<ReplaceWithPunkt>(words.back(), abbreviation));
    } else {
        list->add(makeIntrusive<Replace>(words.back(), abbreviation));
    }
}

}  // namespace vemo::print::util
