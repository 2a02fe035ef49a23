#include "app/options.h"

#include <CLI/CLI.hpp>

#include "engine/core/text.h"

namespace hall {
namespace {

constexpr int kShortestSide = 240;
constexpr int kLongestSide = 8192;

void ReadSize(const std::string& text, Options& options) {
    const auto sides = Split(text, 'x');
    options.width = ParseInt(sides.front()).value_or(0);
    options.height = ParseInt(sides.back()).value_or(0);
    const auto [shorter, longer] = std::minmax(options.width, options.height);
    if (sides.size() != 2 || shorter < kShortestSide || longer > kLongestSide) {
        throw CLI::ValidationError(
            "--size", Text("write it like 768x1024, each side from ", kShortestSide, " to ", kLongestSide));
    }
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
    parser.add_flag("--verbose", options.verbose, "Print debug lines too");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return parser.exit(error);
    }
    return std::nullopt;
}

}  // namespace hall
