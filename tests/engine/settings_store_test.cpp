#include "engine/system/settings_store.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/system/files.h"
#include "harness/test_run.h"
#include "support/scratch_folder.h"

namespace hall {
namespace {

using namespace testing;

/// Runs SQL on the file as another program would, around the store.
void Execute(const std::string& file, const std::string& sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

TEST(SettingsStore, KeepsEveryKindOfValueForTheNextRun) {
    const ScratchFolder folder;
    const std::string awkward = "it's\"; DROP TABLE settings; -- 星";
    {
        SettingsStore store(folder / "made/on/demand");
        store.SetInt("coins", -7);
        store.SetFloat("whole", 2);
        store.SetString("digits", "12");
        store.SetString(awkward, awkward);
    }
    const SettingsStore store(folder / "made/on/demand");
    EXPECT_EQ(store.GetInt("coins"), -7);
    EXPECT_EQ(store.GetFloat("whole"), 2);
    EXPECT_EQ(store.GetString("digits"), "12");
    EXPECT_EQ(store.GetString(awkward), awkward);
    EXPECT_EQ(store.GetInt("digits", 5), 5) << "a value of another type reads as missing";
    EXPECT_EQ(store.GetString("missing"), "");
}

TEST(SettingsStore, AStoredNumberBeyondAnIntIsHeldAtItsEnd) {
    const ScratchFolder folder;
    SettingsStore(folder.Path()).SetInt("coins", 1);
    Execute(folder / "progress.db",
            "INSERT OR REPLACE INTO settings VALUES ('coins', 5000000000), ('debt', -5000000000), "
            "('top', 2147483647), ('bottom', -2147483648)");
    const SettingsStore store(folder.Path());
    EXPECT_EQ(store.GetInt("coins"), 2147483647);
    EXPECT_EQ(store.GetInt("debt"), -2147483648);
    EXPECT_EQ(store.GetInt("top"), 2147483647);
    EXPECT_EQ(store.GetInt("bottom"), -2147483648);
}

TEST(SettingsStore, AFramesSetsReachTheDiskTogetherAtItsEnd) {
    const ScratchFolder folder;
    TestRun run({.dataFolder = folder.Path()});
    const auto onDisk = [&] {
        const SettingsStore reader(folder.Path());
        return std::pair(reader.GetInt("coins"), reader.GetInt("cherry"));
    };

    Settings().SetInt("coins", 200);
    Settings().SetInt("cherry", 1);
    EXPECT_EQ(Settings().GetInt("coins"), 200);
    EXPECT_EQ(onDisk(), std::pair(0, 0));
    run.Step();
    EXPECT_EQ(onDisk(), std::pair(200, 1));
}

TEST(SettingsStore, ADamagedFileIsMovedAsideAndNeverOverAnEarlierOne) {
    const ScratchFolder folder;
    const std::string file = folder / "progress.db";
    SettingsStore(folder.Path()).SetInt("coins", 5);
    const std::string healthy = *ReadFile(file);
    const std::string garbled = healthy.substr(0, healthy.size() / 2) + std::string(healthy.size() / 2, '\x7f');

    for (const auto& [damage, aside] : {std::pair{garbled, ".damaged"}, {std::string(500, 'x'), ".damaged2"}}) {
        ASSERT_TRUE(WriteFileAtomically(file, damage));
        const LogRecord log;
        SettingsStore(folder.Path()).SetInt("stars", 3);

        const SettingsStore fresh(folder.Path());
        EXPECT_EQ(fresh.GetInt("coins"), 0);
        EXPECT_EQ(fresh.GetInt("stars"), 3);
        EXPECT_TRUE(ReadFile(file + aside) == damage);
        EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("progress.db is damaged")));
    }
}

TEST(SettingsStore, WithoutAFolderToWriteToItWarnsOnceAndRemembers) {
    const ScratchFolder folder;
    ASSERT_TRUE(WriteFileAtomically(folder / "file", "not a folder"));
    TestRun run({.dataFolder = folder / "file/data"});
    Settings().SetInt("coins", 30);
    run.Step(3);
    EXPECT_EQ(Settings().GetInt("coins"), 30);
    EXPECT_THAT(run.log.warnings, ElementsAre(HasSubstr("this run only")));
}

TEST(SettingsStore, ProgressInAReadOnlyFolderIsStillRead) {
    const ScratchFolder folder;
    SettingsStore(folder.Path()).SetInt("coins", 5);
    chmod(folder.Path().c_str(), 0555);
    const bool isRoot = geteuid() == 0;  // Root may write anywhere, so it looks as somebody else.
    constexpr uid_t kNobody = 65534;
    if (isRoot && seteuid(kNobody) != 0) GTEST_SKIP() << "No folder is read-only for this user";

    const LogRecord log;
    EXPECT_EQ(SettingsStore(folder.Path()).GetInt("coins"), 5);
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("this run only")));

    ASSERT_TRUE(!isRoot || seteuid(0) == 0);
    chmod(folder.Path().c_str(), 0755);
}

TEST(Files, AWriteThatFailsSaysSoAndLeavesNothingBehind) {
    const ScratchFolder folder;
    ASSERT_TRUE(CreateFolders(folder / "a/taken"));
    EXPECT_FALSE(WriteFileAtomically(folder / "a/taken", "bytes"));
    EXPECT_FALSE(WriteFileAtomically(folder / "nowhere/file", "bytes"));
    rmdir((folder / "a/taken").c_str());
    EXPECT_EQ(rmdir((folder / "a").c_str()), 0) << "a draft was left";
}

}  // namespace
}  // namespace hall
