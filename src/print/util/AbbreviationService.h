#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "print/util/AbstractService.h"
#include "print/util/ObjectFactory.h"
#include "print/util/Regex.h"

namespace vemo::print::util {

/// Replaces words and phrases of a text by their abbreviations.
///
/// The mapping file has one "phrase|abbreviation" to a line; "#" starts a comment line, and the first mapping of a
/// phrase wins. In the text, exactly one blank has to stand between the words of a phrase. A phrase that is written
/// with a final period takes a period after it in the text along, so that "Str." does not end a sentence as "Str..".
class AbbreviationService : public AbstractService {
public:
    static constexpr std::int32_t TYPE_CODE = 1000;
    static constexpr std::string_view SERVICE_NAME = "abbreviationService";

    static constexpr std::string_view XML_PARAM_MAP_FILE = "abbrev.file.path";
    /// Abbreviate a phrase only the first time that its last word is met after setParameters.
    static constexpr std::string_view XML_PARAM_FIRST_ONLY = "abbrev.first.only";
    /// What a word is.
    static constexpr std::string_view XML_PARAM_REGEX = "abbrev.regex";

    AbbreviationService() { setTypeCode(TYPE_CODE); }

    static BaseIntrusivePtr<AbbreviationService> allocate(ObjectFactory* factory) {
        return factory->create<AbbreviationService>("AbbreviationService");
    }

    const VEmOString& getServiceName() const override;

    /// Throws what Regex throws for a malformed expression.
    void setParameters(const BaseIntrusivePtr<SimplyTypedMap>& parameters) override;

    /// A service that has not been configured gives the text back unchanged.
    VEmOString replace(std::string_view text);

private:
    struct Action;
    using ActionList = std::map<VEmOString, Action, std::less<>>;
    class Env;

    /// What one word means at its place in a phrase: the phrase may end with it, go on after it, or both.
    struct Action {
        std::optional<VEmOString> replacement;
        bool withPunkt = false;
        ActionList children;
    };

    void loadMappings(std::string_view path);
    void buildMap(std::string_view phrase, std::string_view abbreviation);

    ActionList mappings_;
    std::set<VEmOString, std::less<>> replaced_;
    bool firstOnly_ = false;
    std::optional<Regex> words_;
};

using AllocatorAbbreviationService = Allocator<AbbreviationService>;

}  // namespace vemo::print::util
