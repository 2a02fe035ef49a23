// The game as a process: started, ended, and killed.

#include "harness/process.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/system/settings_store.h"
#include "engine/window_loop.h"
#include "framework/progress/game_data.h"
#include "play/player.h"
#include "support/scratch_folder.h"

namespace hall {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST(RealGame, ReachesTheStartScreenAndEndsCleanlyWhenTold) {
    const ScratchFolder folder;
    Process game("tastehall", {"--size", "384x512", "--data-dir", folder.Path(), "--verbose"}, kHeadless);
    ASSERT_TRUE(game.AwaitLine(kFirstFrameLine));
    ASSERT_TRUE(game.AwaitLine("Load All"));
    // Sent once the game is known to be running, so this tests an ordinary ending and not an
    // interrupted start.
    game.Signal(SIGTERM);

    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(game.lines, testing::Not(Contains(testing::AnyOf(StartsWith("warning"), StartsWith("error")))));
    EXPECT_TRUE(std::filesystem::exists(folder / "progress.db"));
}

TEST(RealGame, SettlesItsEnvironmentBeforeAnyThreadStarts) {
    const ScratchFolder folder;
    // With no number of its own, the game chooses how many threads the software renderer takes.
    Process game("tastehall", {"--size", "384x512", "--data-dir", folder.Path(), "--verbose"},
                 {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "LP_NUM_THREADS",
                  std::string("LD_PRELOAD=") + ENVIRONMENT_WATCH});
    ASSERT_TRUE(game.AwaitLine(kFirstFrameLine));
    game.Signal(SIGTERM);

    EXPECT_EQ(game.Wait(), 0);
    // The preloaded watch must report itself. Otherwise a watch that failed to load would let the
    // next check pass without having looked at anything.
    EXPECT_THAT(game.lines, Contains("environment watch: on"));
    EXPECT_THAT(game.lines, Not(Contains(HasSubstr("while another thread runs"))));
}

TEST(RealGame, SaysInOneLineThatThereIsNoDisplay) {
    const ScratchFolder folder;
    // A name without a value takes that variable out of the game's environment, so no display can
    // be found through it.
    Process game("tastehall", {"--data-dir", folder.Path()}, {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_EQ(game.Wait(), 1);
    // Matches exactly one line, so any further output fails the test.
    EXPECT_THAT(game.lines, ElementsAre(HasSubstr("no display")));
}

TEST(RealGame, ASecondCopyOnTheSameProgressSaysSoAndLeavesTheFirstAlone) {
    const ScratchFolder folder;
    const std::vector<std::string> arguments{"--size", "384x512", "--data-dir", folder.Path(), "--verbose"};
    // The second round starts where the first one was killed: a crash leaves nobody locked out.
    for (const int end : {SIGKILL, SIGTERM}) {
        Process first("tastehall", arguments, kHeadless);
        ASSERT_TRUE(first.AwaitLine(kFirstFrameLine)) << end;

        Process second("tastehall", arguments, kHeadless);
        EXPECT_FALSE(second.AwaitLine(kFirstFrameLine)) << "both copies run";
        // Has no effect on a copy that has already ended by itself, as expected. If both copies do
        // run, it keeps the wait below from hanging, and the exit code then fails the test.
        second.Signal(SIGKILL);
        EXPECT_EQ(second.Wait(), 1);
        EXPECT_THAT(second.lines, ElementsAre(HasSubstr("already running")));

        first.Signal(end);
        // A process killed outright gives -1, while one told to end with SIGTERM finishes normally
        // and gives 0.
        EXPECT_EQ(first.Wait(), end == SIGTERM ? 0 : -1);
        EXPECT_THAT(first.lines, testing::Not(Contains(testing::AnyOf(StartsWith("warning"), StartsWith("error")))));
    }
}

TEST(RealGame, ACopyStartedRightAfterTheFirstWasKilledRuns) {
    const ScratchFolder folder;
    const std::vector<std::string> arguments{"--size", "384x512", "--data-dir", folder.Path(), "--verbose"};
    // The killed copy lets go of its folder some milliseconds after the kill, so one round in two would find it held.
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round) {
        Process first("tastehall", arguments, kHeadless);
        ASSERT_TRUE(first.AwaitLine(kFirstFrameLine)) << round;
        // There is no wait after this kill: the next copy has to start while the dead one may
        // still hold the folder.
        first.Signal(SIGKILL);

        Process again("tastehall", arguments, kHeadless);
        const bool runs = again.AwaitLine(kFirstFrameLine).has_value();
        // The last line the copy printed tells why it gave up. A copy that printed nothing has no
        // last line to take.
        ASSERT_TRUE(runs) << round << ": " << (again.lines.empty() ? "" : again.lines.back());
    }
}

constexpr int kSavings = 1000;
constexpr int kOrderCoins = 60;
constexpr int kOrders = 6;
// The prices have to match those on the truck buttons. Together they come to 900, so the savings
// of 1000 cover all three without any order being booked.
const std::pair<std::string, int> kTrucks[] = {{"cake", 200}, {"ice", 300}, {"juice", 400}};

/// Buys three trucks and books some orders, writing a byte to `progress` at every frame that changes the balance.
[[noreturn]] void BuyAndBook(const std::string& folder, int progress) {
    TestRun run({.dataFolder = folder});
    play::Player player(run, play::Style::Perfect);
    // Told from inside the frame, just before its commit, so that the kill lands around that.
    class Informer : public Component {
    public:
        int pipe = 0;
        int balance = kSavings;
        void LateUpdate() override {
            const int now = GameData::Instance().GetGoldNum();
            // `exchange` stores the new balance and returns the old one, so a frame that changes
            // the balance sends one byte, however many changes it holds. If the pipe fails, the
            // child ends at once.
            if (std::exchange(balance, now) != now && write(pipe, "!", 1) != 1) _exit(1);
        }
    };
    Object& informer = Object::Create("informer");
    // The purchases and the orders happen in different scenes, and the informer has to report on
    // both.
    informer.KeepAcrossScenes();
    informer.Add<Informer>().pipe = progress;

    Guarded([&] {
        run.Enter("choosecar");
        for (const auto& [truck, price] : kTrucks) player.TapButton(truck);
        GameData& data = GameData::Instance();
        data.gameType = "cake";
        for (data.currentlevel = 1; data.currentlevel <= kOrders; ++data.currentlevel) {
            // Sets up a finished order by hand, with three stars and 60 coins, so that entering
            // the scene leads straight to a result to collect and no cooking is needed.
            data.gameComplete = true;
            data.starNum = 3;
            data.coinNum = kOrderCoins;
            run.Enter("demandscene");
            player.CollectResult();
        }
    });
    // Leaves without running destructors or exit handlers, so the forked child does not go through
    // the test program's own ending.
    _exit(0);
}

TEST(RealGame, KilledWhileBuyingOrBookingItRestartsBeforeOrAfterButNeverBetween) {
    // Three purchases and six orders make nine changes. The 36 rounds below therefore aim four
    // kills at each change.
    constexpr int kChanges = std::size(kTrucks) + kOrders;
    Random random;
    for (int round = 0; round < 4 * kChanges; ++round) {
        const ScratchFolder folder;
        {
            // The store is closed at the end of this block, before the child opens the same
            // folder.
            SettingsStore store(folder.Path());
            store.SetInt("GoldNum", kSavings);
            store.SetInt("cakeLevel", 1);
            store.Commit();
        }
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // Does not return, so the child never reaches the checks below.
        if (child == 0) BuyAndBook(folder.Path(), ends[1]);
        // With the parent's copy of the writing end closed, a child that dies early makes `read`
        // return 0 instead of blocking for ever.
        close(ends[1]);

        const int changesSeen = 1 + round % kChanges;
        char byte = 0;
        for (int change = 0; change < changesSeen; ++change) EXPECT_EQ(read(ends[0], &byte, 1), 1);
        // Up to 300 microseconds of delay spread the kills over the time before, during and after
        // the commit that follows the byte.
        usleep(random.Int(0, 300));
        kill(child, SIGKILL);
        // The child must be gone before its folder is opened again below.
        waitpid(child, nullptr, 0);
        close(ends[0]);

        const SettingsStore store(folder.Path());
        // The level started at 1 and rises by one with each booked order, so level 4 means three
        // orders.
        const int booked = store.GetInt("cakeLevel") - 1;
        int bought = 0;
        int balance = kSavings + booked * kOrderCoins;
        for (const auto& [truck, price] : kTrucks) {
            // The saved lock value is 1 for a bought truck and 0 otherwise, so it serves both as a
            // count and as a factor for the price.
            bought += store.GetInt(truck + "CarLock");
            balance -= store.GetInt(truck + "CarLock") * price;
        }
        // Coins must agree with what was bought and booked. With all three trucks and two orders,
        // that is 1000 + 120 - 900 = 220.
        EXPECT_EQ(store.GetInt("GoldNum"), balance) << round;
        EXPECT_EQ(store.GetInt("cakeStarNum"), 3 * booked) << round;
        // The last byte seen was sent just before its commit, so that change may be lost, but the
        // earlier ones must have been saved: after five bytes, at least four changes.
        EXPECT_GE(bought + booked, changesSeen - 1) << round;
    }
}

}  // namespace
}  // namespace hall
