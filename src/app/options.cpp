/*
 * Turns the command line into Options with CLI11. The options that need checking go through small
 * readers, which throw a validation error for bad text. ParseOptions catches these together with
 * the parser's own errors and turns them into an exit status.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "engine/core/text.h"

namespace hall {
namespace {

constexpr int kShortestSide = 240;
constexpr int kLongestSide = 8192;

// Text that is not a number becomes 0 and so fails the lower limit. "768" alone would be read as
// both sides, which is why the number of pieces is checked as well.
void ReadSize(const std::string& text, Options& options) {
    const auto sides = Split(text, 'x');
    options.width = ParseInt(sides.front()).value_or(0);
    options.height = ParseInt(sides.back()).value_or(0);
    // Checking the shorter side against the lower limit and the longer against the upper keeps
    // both sides within 240 to 8192.
    const auto [shorter, longer] = std::minmax(options.width, options.height);
    if (sides.size() != 2 || shorter < kShortestSide || longer > kLongestSide) {
        throw CLI::ValidationError(
            "--size", Text("write it like 768x1024, each side from ", kShortestSide, " to ", kLongestSide));
    }
}

void ReadAdverts(const std::string& text, Options& options) {
    const std::map<std::string, AdvertChoice> choices{
        {"rewarded", AdvertChoice::Rewarded}, {"all", AdvertChoice::All}, {"none", AdvertChoice::None}};
    // Checked before `at`, whose std::out_of_range is not a CLI error and would pass through the
    // catch in ParseOptions.
    if (!choices.contains(text)) throw CLI::ValidationError("--adverts", "choose rewarded, all or none");
    options.adverts = choices.at(text);
}

// Trailing slashes go first, so a text of slashes alone becomes empty. Empty is accepted and
// stored, which differs from leaving the option out: the optional then holds a value.
void ReadServer(std::string url, Options& options) {
    while (url.ends_with('/')) url.pop_back();
    if (!url.empty() && !url.starts_with("http://") && !url.starts_with("https://")) {
        throw CLI::ValidationError("--more-games-server", "write it like https://games.example.com");
    }
    options.moreGamesServer = std::move(url);
}

}  // namespace

std::optional<int> ParseOptions(int argc, const char* const* argv, Options& options) {
    CLI::App parser("Taste Hall, a cooking game for small children.");
    parser
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { ReadSize(text, options); },
            "The window's size (default: as large as fits the desktop)")
        ->type_name("WxH");
    parser.add_option("--data-dir", options.dataFolder, "Where progress is kept (default: your data folder)")
        ->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--adverts", [&options](const std::string& text) { ReadAdverts(text, options); },
            "Which offline advert cards are shown (default: rewarded)")
        ->type_name("rewarded|all|none");
    parser
        .add_option_function<std::string>(
            "--more-games-server", [&options](const std::string& text) { ReadServer(text, options); },
            "Where the list of more games comes from (default: nowhere, unless the build names one)")
        ->type_name("URL");
    parser.add_flag("--verbose", options.verbose, "Print debug lines too");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help arrives here too, as an exception; the parser prints the fitting text
        // and gives 0 for help, another status for an error.
        return parser.exit(error);
    }
    return std::nullopt;
}

}  // namespace hall
