/*
 * Turns the argument vector into an Options in two steps: getopt_long yields the options, which
 * apply stores one by one, and the operands that it leaves from optind onwards become the cases.
 * Names of formats, clients, modes and log levels are looked up in constant tables. What is
 * refused here goes through badUsage, which throws, so no half-filled Options reaches the caller.
 * getopt_long keeps its position in global variables, so the operands must be read after the
 * option loop has ended.
 */
#include "Options.h"

#include <utility>

#include <getopt.h>
#include <sysexits.h>

#include "Failure.h"
#include "host/vemoutil/Latin9.h"

// Repeats by hand the defaults that Options initialises and the names in the tables below; a
// change there needs one here too.
const char* const USAGE =
    R"(Usage: redaverar-print --data DIR --out DIR [--format pdf|html|xml] [--client swhersteller|server|vaq]
                       [--mode preview|live|debug] [--param KEY=VALUE]... [--log debug|info|warn|error] CASE.json...

Prints each tax case to <out>/<name of the case>.<format>.

  --data DIR         holds the page descriptions, <jahr>_<unterfallart>.xml, and the meta information of their
                     fields, <jahr>_<unterfallart>.json; relative paths in a description start here
  --out DIR          receives the documents; it is made if need be
  --format FORMAT    what kind of document to print (default: pdf)
  --client CLIENT    whose configuration of the page description to use (default: swhersteller)
  --mode MODE        the print mode (default: live)
  --param KEY=VALUE  a variable for the page description, such as vemo.print.hersteller.fusstext, the footer
                     text that the income-tax example prints
  --log LEVEL        what to log on standard error (default: warn)
  --help             shows this text

A document takes the place of an earlier one only once it is complete. A case that fails leaves no document, and the
others are still printed. The data folder is never a destination: --out may lead neither into it nor below it, nor
into a folder that a link in it leads to, nor into a folder that a page description reads, such as that of its
fragments. No document takes the place of an input, the same file by any name: a case, any file that the data folder
holds or leads to through links, such as a fragment or a CSV source, or a file that a page description reads. A log
that cannot be written, such as a closed pipe, stops no case.

The exit status is 0, or that of the first failure: the library's result code (1 when the data source could not
deliver the case's fields, such as a CSV source whose header is refused; the log says why), 64 for bad usage, 65 for
an unreadable or invalid case, 74 when a document cannot be written, also because --out leads into the data folder, because an
input or an earlier case of the same name has its place, or because the library hands back an empty one. The last is so where a page description has its HTML
written by an AssembledOutputWriterFile: that writes the file that its dateiname names, relative to the data folder,
and the case exits 74 although that file is written. A dateiname that is an input, or that lies where --out may not
lead, fails the case with 74 before anything is written.
)";

namespace {

using log4cxx::Level;
using vemo::print::Artefact;

// A name must match exactly, so "PDF" is refused. The matched text is also the extension of the
// documents: "html" gives FORMAT_HTML and a file such as case.html.
constexpr std::pair<std::string_view, Artefact::output_format_t> FORMATS[] = {
    {"pdf", Artefact::FORMAT_PDF}, {"html", Artefact::FORMAT_HTML}, {"xml", Artefact::FORMAT_XML}};
constexpr std::pair<std::string_view, Artefact::client_t> CLIENTS[] = {
    {"swhersteller", Artefact::CLIENT_SOFTWAREHERSTELLER},
    {"server", Artefact::CLIENT_SERVER},
    {"vaq", Artefact::CLIENT_VAQ}};
constexpr std::pair<std::string_view, IPrintAPI::redaverar_mode_t> MODES[] = {
    {"preview", IPrintAPI::MODE_PREVIEW}, {"live", IPrintAPI::MODE_LIVE}, {"debug", IPrintAPI::MODE_DEBUG}};
constexpr std::pair<std::string_view, Level> LEVELS[] = {
    {"debug", Level::DEBUG}, {"info", Level::INFO}, {"warn", Level::WARN}, {"error", Level::ERROR}};

// Starts at 1 and stays far below '?', so no id can be mistaken for the -1 or the '?' that
// getopt_long returns for its own purposes.
enum OptionId { DATA = 1, OUT, FORMAT, CLIENT, MODE, PARAM, LOG, HELP };

// With a null third member getopt_long returns the fourth, the OptionId, instead of storing it.
// The empty entry ends the table and must stay last.
constexpr option LONG_OPTIONS[] = {
    {"data", required_argument, nullptr, DATA},
    {"out", required_argument, nullptr, OUT},
    {"format", required_argument, nullptr, FORMAT},
    {"client", required_argument, nullptr, CLIENT},
    {"mode", required_argument, nullptr, MODE},
    {"param", required_argument, nullptr, PARAM},
    {"log", required_argument, nullptr, LOG},
    {"help", no_argument, nullptr, HELP},
    {},
};

[[noreturn]] void badUsage(const std::string& message) {
    throw Failure(EX_USAGE, message + " (see --help)");
}

// Count is deduced from the table, so a new entry needs no change here. No return follows the loop
// because badUsage never returns.
template <class T, std::size_t Count>
T choose(const std::pair<std::string_view, T> (&choices)[Count], const std::string& what, const std::string& name) {
    for (const auto& [choice, value] : choices) {
        if (choice == name) {
            return value;
        }
    }
    badUsage("unknown " + what + " \"" + name + "\"");
}

// Relative paths are fixed against the working directory at the time of parsing. That has to
// happen before printAll, which makes the data folder the current one: a later lookup of "out"
// would land inside it.
std::filesystem::path absolutePath(const std::string& path) {
    // An empty argument, as in "--out=", gets its own message here; requireComplete reads an empty
    // path as an option that was not given.
    if (path.empty()) {
        badUsage("a path is empty");
    }
    return std::filesystem::absolute(path);
}

// Splits at the first "=", so "a=b=c" gives the key "a" and the value "b=c". "a=" is accepted with
// an empty value; "=b" and "a" are refused.
void addParameter(Artefact& artefact, const std::string& assignment) {
    const VEmOString text = vemo::util::utf8ToLatin9(assignment);
    const auto equals = text.find('=');
    if (equals == 0 || equals == VEmOString::npos) {
        badUsage("--param takes KEY=VALUE, not \"" + assignment + "\"");
    }
    artefact.parameters.put(text.substr(0, equals), text.substr(equals + 1), true);
}

// Runs once for each option as it comes, so a later --out replaces an earlier one, while every
// --param is put into the parameters of the same artefact.
void apply(Options& options, OptionId id, const std::string& value) {
    switch (id) {
        case DATA:
            options.data = absolutePath(value);
            break;
        case OUT:
            options.out = absolutePath(value);
            break;
        case FORMAT:
            options.artefact.outputFormat = choose(FORMATS, "format", value);
            // The name is kept beside the enum value because main compares it with the type of
            // each file that a page description writes, and builds document names from it. The
            // client's name is kept for the same comparison.
            options.format = value;
            break;
        case CLIENT:
            options.artefact.client = choose(CLIENTS, "client", value);
            options.client = value;
            break;
        case MODE:
            options.artefact.printMode = choose(MODES, "mode", value);
            break;
        case PARAM:
            addParameter(options.artefact, value);
            break;
        case LOG:
            options.logLevel = choose(LEVELS, "log level", value);
            break;
        case HELP:
            options.help = true;
            break;
    }
}

// Checks what no single option can tell. Only the data folder has to exist by now; the output
// folder may still be missing.
void requireComplete(const Options& options) {
    if (options.data.empty() || options.out.empty() || options.cases.empty()) {
        badUsage("--data, --out and at least one case are needed");
    }
    // With the error_code overload a folder that cannot be examined yields false, and so the usage
    // message, rather than a filesystem_error.
    if (std::error_code ignored; !is_directory(options.data, ignored)) {
        badUsage("the data folder " + options.data.string() + " does not exist");
    }
}

}  // namespace

Options parseOptions(int argc, char** argv) {
    Options options;
    // The empty string declares no short options, so "-h" comes back as '?', just as an unknown
    // long option or a missing argument does.
    for (int id; (id = getopt_long(argc, argv, "", LONG_OPTIONS, nullptr)) != -1;) {
        if (id == '?') {
            badUsage("bad usage");  // getopt_long has named the option
        }
        // optarg is null for --help, which takes no argument, and a std::string must not be built
        // from a null pointer.
        apply(options, static_cast<OptionId>(id), optarg ? optarg : "");
    }
    // glibc moves operands behind the options unless POSIXLY_CORRECT is set, so "a.json --out x"
    // still finds a.json here.
    for (int i = optind; i < argc; ++i) {
        options.cases.push_back(absolutePath(argv[i]));
    }
    // --help has to work without --data and --out. An invalid option beside it is still refused,
    // since the loop above has already thrown.
    if (!options.help) {
        requireComplete(options);
    }
    return options;
}
