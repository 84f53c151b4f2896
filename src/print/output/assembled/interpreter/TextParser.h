#pragma once

#include <cstddef>
#include <vector>

#include "print/output/assembled/interpreter/SyntaxPattern.h"
#include "print/util/BaseObject.h"
#include "print/util/VemoHashmap.h"

namespace vemo::print::output::assembled::interpreter {

/// Cuts the text of a fragment into static text and commands:
///
///     text @@@<if expression="${x}">@@@ text @@@<echo message="${y}"/>@@@ @@@</if>@@@ \@@@<no command>@@@
///
/// Three patterns define the syntax. What a command means is up to its snippet class.
class TextParser : public BaseObject {
public:
    /// Groups: the command in its angle brackets, a leading slash, the body, a trailing slash.
    static constexpr std::string_view DEFAULT_COMMAND_PATTERN = R"((?<!\\)@@@(<(/?)(.*?)(/?)>)@@@)";
    /// Groups: the name with a leading slash, that slash, the name without it.
    static constexpr std::string_view DEFAULT_COMMAND_NAME_PATTERN = "<((/?)([^ />]*))";
    /// Groups: a blank and the parameter if there is one, the parameter, its name, its value.
    static constexpr std::string_view DEFAULT_COMMAND_PARAMTER_PATTERN = R"re(( ((.*?)=.*?"(.*?)")?))re";

    enum snippet_type_t { STATIC_TEXT = 1, SELF_CLOSING_COMMAND = 2, OPENING_COMMAND = 3, CLOSING_COMMAND = 4 };

    struct command_info_t {
        /// That of a closing command begins with the slash.
        VEmOString commandName;
        /// Every occurrence, in text order. A blank that starts no parameter counts as the name "" with the value "".
        std::vector<VEmOString> parameterNames;
        /// The last value of each name.
        vemo::common::VemoHashmap<VEmOString, VEmOString> parameters;

        bool operator==(const command_info_t&) const = default;
    };

    struct snippet_string_t {
        std::size_t startPos = 0;
        /// Inclusive.
        std::size_t endPos = 0;
        snippet_type_t snippetType = STATIC_TEXT;
        /// Of a command: from "<" to ">".
        VEmOString text;
        command_info_t commandInfo;

        bool operator==(const snippet_string_t&) const = default;
    };

    TextParser();

    /// Appends the pieces of the text to `pieces`, which should be empty. False after an ERROR line; `fault`, unless it
    /// is null, then holds the position in `text` of the command that could not be read.
    bool parseText(std::string_view text, std::vector<snippet_string_t>& pieces, std::size_t* fault = nullptr) const;

    /// A pattern needs the groups of the default that it replaces. A malformed one throws (see Regex).
    void setCommandPattern(std::string_view pattern) { command_ = SyntaxPattern(pattern); }
    void setCommandNamePattern(std::string_view pattern) { commandName_ = SyntaxPattern(pattern); }
    void setCommandParameterPattern(std::string_view pattern) { commandParameter_ = SyntaxPattern(pattern); }

private:
    bool extractSnippetStrings(std::string_view text, std::vector<snippet_string_t>& pieces, std::size_t& fault) const;
    bool extractCommandInfo(std::vector<snippet_string_t>& pieces, std::size_t& fault) const;
    bool extractCommandName(snippet_string_t& command) const;
    bool extractParameters(snippet_string_t& command) const;

    SyntaxPattern command_;
    SyntaxPattern commandName_;
    SyntaxPattern commandParameter_;
};

}  // namespace vemo::print::output::assembled::interpreter
