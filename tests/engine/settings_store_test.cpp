/*
 * Checks that saved settings survive a clean close, damage to the SQLite file, a disk that refuses
 * writes and a killed process. The usual path is to write through one SettingsStore, let it close
 * at the end of its scope or expression, tamper with progress.db or its log, then open another
 * store and compare values and warnings. Tests that step a TestRun or call Commit look at when
 * values reach the disk. The guards that restrict file size or folder undo this in their
 * destructors; they are declared after the scratch folder, so they end before it does.
 */
#include "engine/system/settings_store.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/text.h"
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
    // Quotes, a statement's end, a comment mark and a character beyond ASCII would break SQL
    // pasted together from the text, so it serves both as key and as value.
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
    // The store is a temporary and closes at the semicolon, so the table exists and this store no
    // longer holds the file when Execute opens it.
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

    // The first damage stays aside as .damaged, so the second, done to the fresh file of round
    // one, must take .damaged2.
    for (const auto& [damage, aside] : {std::pair{garbled, ".damaged"}, {std::string(500, 'x'), ".damaged2"}}) {
        ASSERT_TRUE(WriteFileAtomically(file, damage));
        // Covers the opening that finds the damage and the one after it; a single warning shows
        // that the second found a sound file.
        const LogRecord log;
        SettingsStore(folder.Path()).SetInt("stars", 3);

        const SettingsStore fresh(folder.Path());
        EXPECT_EQ(fresh.GetInt("coins"), 0);
        EXPECT_EQ(fresh.GetInt("stars"), 3);
        EXPECT_TRUE(ReadFile(file + aside) == damage);
        EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("progress.db is damaged")));
    }
}

/// Runs `work` in a child process, which must end within `seconds`, however it ends.
bool EndsWithin(int seconds, const std::function<void()>& work) {
    // A child can be killed if it hangs, as opening a pipe that has no writer may, and the test
    // still goes on.
    const pid_t child = fork();
    if (child == 0) {
        work();
        // Leaves without running the destructors and exit handlers that the child took over from
        // the test process.
        _exit(0);
    }
    constexpr int kTriesASecond = 50;
    // With 20 seconds this makes 1000 tries, 20 milliseconds apart. WNOHANG lets waitpid return at
    // once while the child still runs.
    for (int tries = 0; tries < seconds * kTriesASecond; ++tries) {
        if (waitpid(child, nullptr, WNOHANG) == child) return true;
        usleep(1000000 / kTriesASecond);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return false;
}

TEST(SettingsStore, AFileThatSqliteWontWriteOrThatIsNoFileAtAllIsDamage) {
    const ScratchFolder folder;
    const std::string file = folder / "progress.db";
    const std::function<void()> damages[] = {
        [&] {
            SettingsStore(folder.Path()).SetInt("coins", 4321);
            std::string bytes = *ReadFile(file);
            bytes[18] = 3;  // The version that may write it: to SQLite, a later one than itself.
            ASSERT_TRUE(WriteFileAtomically(file, bytes));
        },
        [&] { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); },
    };
    // The first file can still be read, so 4321 is carried over and becomes 4421; the pipe has
    // nothing to give, so the coins start from 0 and end at 100.
    for (const auto& [damage, kept] : {std::pair{damages[0], 4321}, {damages[1], 0}}) {
        damage();
        const std::optional<std::string> before = ReadFile(file);
        const auto kind = std::filesystem::status(file).type();
        ASSERT_TRUE(EndsWithin(20, [&] {
            SettingsStore store(folder.Path());
            store.SetInt("coins", store.GetInt("coins") + 100);
        })) << kept;

        const LogRecord log;
        EXPECT_EQ(SettingsStore(folder.Path()).GetInt("coins"), kept + 100);
        EXPECT_THAT(log.warnings, IsEmpty()) << kept;
        EXPECT_TRUE(ReadFile(file + ".damaged") == before) << kept;
        EXPECT_EQ(std::filesystem::status(file + ".damaged").type(), kind) << kept;
        std::filesystem::remove(file + ".damaged");
        std::filesystem::remove(file);
    }
}

/// The pages of a file that hold rows of the table and nothing else, in the order of their keys.
std::vector<size_t> LeafPages(const std::string& file) {
    // The page size is two bytes, high byte first: 0x10 0x00 gives 256 * 16 + 0 = 4096. The casts
    // keep bytes above 0x7f from turning negative.
    const size_t pageBytes = 256 * static_cast<unsigned char>(file[16]) + static_cast<unsigned char>(file[17]);
    std::vector<size_t> leaves;
    constexpr char kIndexLeaf = 0x0a;  // The table has no row ids, so it is stored as an index.
    // Starts after the first page, which opens with the file's header, and collects byte offsets,
    // not page numbers.
    for (size_t page = 1; (page + 1) * pageBytes <= file.size(); ++page) {
        if (file[page * pageBytes] == kIndexLeaf) leaves.push_back(page * pageBytes);
    }
    return leaves;
}

TEST(SettingsStore, DamageIsFoundAtOpenAndWhatStillReadsIsKept) {
    constexpr int kRows = 600;
    // Starting at 1000 gives the keys one length, level1000 to level1599, so as text they sort in
    // the order of their numbers; level10 would come before level2.
    const auto key = [](int row) { return Text("level", 1000 + row); };
    const ScratchFolder folder;
    const std::string file = folder / "progress.db";
    {
        SettingsStore store(folder.Path());
        for (int row = 0; row < kRows; ++row) store.SetInt(key(row), row);
    }
    const std::string healthy = *ReadFile(file);
    const std::vector<size_t> leaves = LeafPages(healthy);
    // With three leaves or more, the middle one is neither first nor last, so the rows at both
    // ends lie outside the damage.
    ASSERT_GE(leaves.size(), 3U);
    const size_t middle = leaves[leaves.size() / 2];

    // A cell pointer into the middle of another cell reads without complaint, as a wrong row and a lost one.
    std::string shifted = healthy;
    // Past the page's 8 header bytes and two cell pointers of 2 bytes each lies the third pointer;
    // flipping 0x04 in its high byte moves it by 1024 bytes.
    shifted[middle + 8 + 2 * 2] ^= 0x04;
    std::string garbled = healthy;
    std::fill_n(garbled.begin() + static_cast<ptrdiff_t>(middle), 512, '\x7f');

    for (const auto& [damage, mostLost] : {std::pair{shifted, 2}, {garbled, kRows / 2}}) {
        ASSERT_TRUE(WriteFileAtomically(file, damage));
        {
            const LogRecord log;
            const SettingsStore store(folder.Path());
            EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("progress.db is damaged"))) << mostLost;
        }
        EXPECT_TRUE(ReadFile(file + ".damaged") == damage);
        std::remove((file + ".damaged").c_str());

        const LogRecord log;
        const SettingsStore fresh(folder.Path());
        int kept = 0;
        for (int row = 0; row < kRows; ++row) {
            const int value = fresh.GetInt(key(row), -1);
            EXPECT_THAT(value, AnyOf(row, -1)) << key(row);
            kept += value == row;
        }
        EXPECT_GE(kept, kRows - mostLost);
        EXPECT_EQ(fresh.GetInt(key(0)), 0);
        EXPECT_EQ(fresh.GetInt(key(kRows - 1)), kRows - 1);
        EXPECT_THAT(log.warnings, IsEmpty()) << "the fresh file is whole";
    }
}

TEST(SettingsStore, WithoutAFolderToWriteToItWarnsOnceAndRemembers) {
    const ScratchFolder folder;
    ASSERT_TRUE(WriteFileAtomically(folder / "file", "not a folder"));
    TestRun run({.dataFolder = folder / "file/data"});
    Settings().SetInt("coins", 30);
    run.Step(3);
    EXPECT_EQ(Settings().GetInt("coins"), 30);
    EXPECT_THAT(run.log.warnings, ElementsAre(HasSubstr("saved once it can be")));
}

/// While it lives, no file of this process may grow, which SQLite meets as a full disk.
class FullDisk {
public:
    // Going over the limit raises SIGXFSZ, which by default ends the process; ignored, it lets the
    // write fail with an error instead.
    FullDisk() : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        rlimit none = limit_;
        // Lowers the soft limit and leaves the hard one, so the destructor may raise it again
        // without special rights.
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit limit_{};
    void (*signal_)(int);
};

/// While it lives, the folder is read-only to this process.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string folder) : folder_(std::move(folder)) {
        chmod(folder_.c_str(), 0555);
        constexpr uid_t kNobody = 65534;  // Root may write anywhere, so it looks as somebody else.
        // Changes the effective user alone, so the process can take root back in the destructor.
        if (geteuid() == 0) asNobody_ = seteuid(kNobody) == 0;
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() {
        // Root must be back before chmod, which the other user may not do to this folder. If that
        // fails, later tests would run as the wrong user, so the process stops.
        if (asNobody_ && seteuid(0) != 0) std::abort();
        chmod(folder_.c_str(), 0755);
    }
    // False if the process is still root, for whom the folder's mode forbids nothing; tests then
    // skip the case.
    bool Works() const { return geteuid() != 0; }

private:
    std::string folder_;
    bool asNobody_ = false;
};

TEST(SettingsStore, ProgressThatCantBeWrittenAtStartIsReadAndSavedOnceItCanBe) {
    constexpr int kAboutTwoSeconds = 120;
    for (const std::string refusal : {"full disk", "read-only folder"}) {
        const ScratchFolder folder;
        SettingsStore(folder.Path()).SetInt("coins", 1000);
        const LogRecord log;
        // Optional, so that the refusal can be lifted in the middle of the test while the store
        // stays open.
        std::optional<FullDisk> full;
        std::optional<ReadOnlyFolder> readOnly;
        if (refusal == "full disk") full.emplace();
        if (refusal != "full disk" && !readOnly.emplace(folder.Path()).Works()) continue;

        SettingsStore store(folder.Path());
        EXPECT_EQ(store.GetInt("coins"), 1000) << refusal;
        store.SetInt("coins", 1060);
        for (int frame = 0; frame < kAboutTwoSeconds; ++frame) store.Commit();
        full.reset();
        readOnly.reset();
        EXPECT_EQ(SettingsStore(folder.Path()).GetInt("coins"), 1000) << refusal;

        for (int frame = 0; frame < kAboutTwoSeconds; ++frame) store.Commit();
        EXPECT_EQ(SettingsStore(folder.Path()).GetInt("coins"), 1060) << refusal;
        EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("saved once it can be"))) << refusal;
    }
}

/// 1000 coins and 2 stars saved and closed cleanly, then 1030 and 3, then 1060 coins, by a run that is killed before
/// it closes the file: those are only in the log beside it.
void SaveThenDieBeforeClosing(const std::string& folder) {
    {
        SettingsStore store(folder);
        store.SetInt("coins", 1000);
        store.SetInt("stars", 2);
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SettingsStore store(folder);
        store.SetInt("coins", 1030);
        store.SetInt("stars", 3);
        // Two commits, so that the last can be torn and leave 1030 and 3 as the newest whole
        // state.
        store.Commit();
        store.SetInt("coins", 1060);
        store.Commit();
        // No destructor runs after SIGKILL, so the log isn't folded into the file as a clean close
        // would do.
        kill(getpid(), SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GT(ReadFile(folder + "/progress.db-wal").value_or("").size(), 0U);
}

TEST(SettingsStore, AfterACrashProgressThatCantBeWrittenIsReadWithItsLogAndOnlyWhatChangedIsSaved) {
    constexpr int kAboutTwoSeconds = 120;
    struct Case {
        std::string refusal;
        std::string log;
        int shown;  // Coins, as the run starts.
    };
    for (const auto& [refusal, log, shown] : {Case{"full disk", "whole", 1060},
                                              {"read-only folder", "whole", 1060},
                                              {"read-only folder", "torn in its last commit", 1030},
                                              {"read-only folder", "only for its owner to read", 1000}}) {
        const ScratchFolder folder;
        SaveThenDieBeforeClosing(folder.Path());
        const std::string logFile = folder / "progress.db-wal";
        if (log.starts_with("torn")) {
            std::string bytes = *ReadFile(logFile);
            // One flipped bit breaks the checksum of the last frame, so reading stops at the
            // commit before it, with 1030 coins.
            bytes.back() ^= 1;  // The last commit's pages reached the disk only in part.
            EXPECT_TRUE(WriteFileAtomically(logFile, bytes));
        }
        if (log.starts_with("only")) chmod(logFile.c_str(), 0600);
        std::optional<FullDisk> full;
        std::optional<ReadOnlyFolder> readOnly;
        if (refusal == "full disk") full.emplace();
        if (refusal != "full disk" && !readOnly.emplace(folder.Path()).Works()) continue;

        SettingsStore store(folder.Path());
        EXPECT_EQ(store.GetInt("coins"), shown) << refusal << ", log " << log;
        EXPECT_EQ(store.GetInt("stars"), shown == 1000 ? 2 : 3) << refusal << ", log " << log;
        // Of the two rows, just coins is set. In the last case the run shows 2 stars while the log
        // holds 3, and saving that 2 as well would undo progress.
        store.SetInt("coins", shown + 60);
        for (int frame = 0; frame < kAboutTwoSeconds; ++frame) store.Commit();
        full.reset();
        readOnly.reset();
        for (int frame = 0; frame < kAboutTwoSeconds; ++frame) store.Commit();

        const SettingsStore next(folder.Path());
        EXPECT_EQ(next.GetInt("coins"), shown + 60) << refusal << ", log " << log;
        EXPECT_EQ(next.GetInt("stars"), 3) << log << ": a row that the run didn't change stays as the file holds it";
    }
}

/// Gives a log's frames, from the first on, the page number asked for and sums that match again, as a forger could.
void RenumberFirstFrame(std::string& log, uint32_t page) {
    const auto word = [&](size_t at) {
        uint32_t value = 0;
        for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(log[at + i]);
        return value;
    };
    const auto put = [&](size_t at, uint32_t value) {
        for (size_t i = 0; i < 4; ++i) log[at + i] = static_cast<char>(value >> (24 - 8 * i));
    };
    // The low bit of the log's first word says in which byte order the sums read their words; the
    // fields themselves are stored high byte first either way.
    const bool bigEndian = (word(0) & 1) != 0;
    const auto read = [&](size_t at) { return bigEndian ? word(at) : __builtin_bswap32(word(at)); };
    // The sums run on from those in the log's 32-byte header, frame after frame, so a change in
    // the first frame calls for new ones in the frames that follow.
    uint32_t first = word(24);
    uint32_t second = word(28);
    const auto add = [&](size_t from, size_t to) {
        for (size_t at = from; at < to; at += 8) {
            first += read(at) + second;
            second += read(at + 4) + first;
        }
    };
    const size_t pageBytes = word(8);
    put(32, page);
    // A frame is a 24-byte header and a page. With pages of 4096 bytes, frames start at 32, 4152
    // and so on; an incomplete last one is left alone.
    for (size_t at = 32; at + 24 + pageBytes <= log.size(); at += 24 + pageBytes) {
        add(at, at + 8);
        add(at + 24, at + 24 + pageBytes);
        put(at + 16, first);
        put(at + 20, second);
    }
}

TEST(SettingsStore, ALogThatNamesAPageFarPastTheFileIsDamageAndNotAHugeFile) {
    const ScratchFolder folder;
    SaveThenDieBeforeClosing(folder.Path());
    const std::string logFile = folder / "progress.db-wal";
    std::string log = *ReadFile(logFile);
    // With pages of 4096 bytes, page 2147483647 would end near 8.8 terabytes into the file.
    RenumberFirstFrame(log, 0x7fffffff);
    ASSERT_TRUE(WriteFileAtomically(logFile, log));
    ReadOnlyFolder readOnly(folder.Path());
    if (!readOnly.Works()) GTEST_SKIP() << "no way here to make a folder read-only";

    const SettingsStore store(folder.Path());
    EXPECT_EQ(store.GetInt("coins"), 1000) << "only what the file itself holds";
}

TEST(Files, AWriteThatFailsSaysSoAndLeavesNothingBehind) {
    const ScratchFolder folder;
    ASSERT_TRUE(CreateFolders(folder / "a/taken"));
    EXPECT_FALSE(WriteFileAtomically(folder / "a/taken", "bytes"));
    EXPECT_FALSE(WriteFileAtomically(folder / "nowhere/file", "bytes"));
    // rmdir removes a folder if it is empty, so once "taken" is gone, its success on "a" proves
    // that no draft lies there.
    rmdir((folder / "a/taken").c_str());
    EXPECT_EQ(rmdir((folder / "a").c_str()), 0) << "a draft was left";
}

}  // namespace
}  // namespace hall
