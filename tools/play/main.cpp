// The automatic player: plays orders of the real game without a window, and prints a line of JSON for each.

#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "framework/progress/game_data.h"
#include "play/order.h"

namespace hall::play {
namespace {

// When the text splits into a single part, that part serves as both numbers, so levels of "3" mean
// 3 to 3. A part that can't be parsed becomes 0 and fails the range check.
std::pair<int, int> ReadPair(const std::string& option, const std::string& text, char separator, int most) {
    const std::vector<std::string> parts = Split(text, separator);
    const std::pair pair{ParseInt(parts.front()).value_or(0), ParseInt(parts.back()).value_or(0)};
    if (parts.size() > 2 || std::min(pair.first, pair.second) < 1 || std::max(pair.first, pair.second) > most) {
        throw CLI::ValidationError(option, Text("expected A", separator, "B, each from 1 to ", most));
    }
    return pair;
}

// Plays the orders at first, first + stride and so on: of 5 orders, job 0 of 2 plays 0, 2 and 4,
// and job 1 plays 1 and 3. Warnings and notes go to stderr, which keeps them out of the JSON
// lines.
bool PlayEvery(const std::vector<Order>& orders, size_t first, size_t stride) {
    bool allClean = true;
    for (size_t i = first; i < orders.size(); i += stride) {
        const Outcome outcome = Play(orders[i]);
        for (const std::string& warning : outcome.warnings) {
            std::fprintf(stderr, "%s %d: %s\n", orders[i].food.c_str(), orders[i].level, warning.c_str());
        }
        for (const std::string& note : outcome.comparison.notes) {
            std::fprintf(stderr, "%s %d: %s\n", orders[i].food.c_str(), orders[i].level, note.c_str());
        }
        std::puts(Report(orders[i], outcome).c_str());
        // Shows each line at once, and leaves the buffer empty: PlayInJobs may play a share
        // between two forks, and the next child would inherit unflushed lines and print them
        // again.
        std::fflush(stdout);
        // An order that isn't clean doesn't end the loop; the later ones are still played.
        allClean &= outcome.IsClean();
    }
    return allClean;
}

/// A process holds one run at a time, so each job is a process.
bool PlayInJobs(const std::vector<Order>& orders, int jobs) {
    // A single job prints its lines in the order of the list. With more jobs, the lines of
    // different processes mix.
    if (jobs == 1) return PlayEvery(orders, 0, 1);
    bool allClean = true;
    for (int job = 0; job < jobs; ++job) {
        const pid_t child = fork();
        // The child must leave here, or it would go on round the loop and fork jobs of its own.
        // Its exit code carries its result back.
        if (child == 0) std::exit(PlayEvery(orders, job, jobs) ? 0 : 1);
        // When no process can be made, the share is played here. That holds up the jobs not yet
        // started, but no order is skipped.
        if (child < 0) allClean &= PlayEvery(orders, job, jobs);
    }
    // Ends when no child is left and wait returns -1. A status of 0 means a normal exit with code
    // 0, so an unclean order and a death by signal both fail the whole.
    for (int status = 0; wait(&status) > 0;) {
        if (WIFSIGNALED(status)) std::fprintf(stderr, "A job died of signal %d\n", WTERMSIG(status));
        allClean &= status == 0;
    }
    return allClean;
}

int Main(int argc, char** argv) {
    constexpr int kLongestSide = 8192;
    const std::vector<std::string> allFoods = GameData().allGame;
    const std::map<std::string, Style> styles{
        {"perfect", Style::Perfect}, {"wrong", Style::Wrong}, {"monkey", Style::Monkey}};
    std::string food = "all";
    std::string levels = "1-1";
    std::string style = "perfect";
    std::string size = "768x1024";
    int jobs = 1;
    // Several options write straight into this order, which is then copied for each food and
    // level. What isn't given keeps its default.
    Order pattern;

    CLI::App parser(
        "Plays orders of Taste Hall by pointer events, without a window, and prints a line of JSON for each. It fails "
        "when an order is left unfinished or the game logs a warning.");
    parser.add_option("--food", food, "A food, or all (default: all)")
        ->check(CLI::IsMember(allFoods) | CLI::IsMember({"all"}));
    parser.add_option("--levels", levels, Text("The levels of each food, from 1 to ", kLevelCount, " (default: 1-1)"))
        ->type_name("A-B");
    parser
        .add_option("--style", style,
                    "perfect makes each order, wrong picks wrong items and misses the marks, monkey makes it with "
                    "mischief in every step (default: perfect)")
        ->check(CLI::IsMember(styles));
    parser.add_option("--seed", pattern.options.seed,
                      "Where the game's chance starts; one seed replays exactly (default: 1)");
    parser.add_option("--size", size, "The window, in pixels (default: 768x1024)")->type_name("WxH");
    parser
        .add_option("--language", pattern.options.language,
                    "The game's language, as its settings name it: German, ChineseSimplified... (default: English)")
        ->type_name("NAME");
    parser.add_option("--shots", pattern.shotsFolder, "Saves a picture of every step")->type_name("DIR");
    parser.add_option("--jobs", jobs, "How many orders are played at once, each in a process of its own (default: 1)")
        ->check(CLI::Range(1, 256));
    parser
        .add_option("--compare-every", pattern.compareEvery,
                    "Compares every Nth drawn frame with the same frame drawn whole, and fails an order on two "
                    "touching pixels that differ by more than 2 (default: none)")
        ->type_name("N")
        ->check(CLI::Range(1, 1 << 20));

    std::vector<Order> orders;
    try {
        parser.parse(argc, argv);
        // Stays inside the try because CLI::ValidationError is a ParseError: a bad pair ends in
        // parser.exit, as a bad option does.
        const auto [first, last] = ReadPair("--levels", levels, '-', kLevelCount);
        if (first > last) throw CLI::ValidationError("--levels", "the lower level comes first");
        std::tie(pattern.options.width, pattern.options.height) = ReadPair("--size", size, 'x', kLongestSide);
        // The name is sure to be a key, since the check on --style lets no other through.
        pattern.style = styles.at(style);
        for (const std::string& name : food == "all" ? allFoods : std::vector{food}) {
            pattern.food = name;
            // Levels 2-3 of two foods make four orders, both levels of the first food ahead of the
            // second's.
            for (pattern.level = first; pattern.level <= last; ++pattern.level) orders.push_back(pattern);
        }
    } catch (const CLI::ParseError& error) {
        return parser.exit(error);
    }
    return PlayInJobs(orders, jobs) ? 0 : 1;
}

}  // namespace
}  // namespace hall::play

int main(int argc, char** argv) { return hall::play::Main(argc, argv); }
