#include "engine/system/settings_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/system/files.h"
#include "engine/system/logged_file.h"

namespace hall {
namespace {

constexpr int kOpenPatienceMs = 500;      // Another program may be in the middle of a commit.
constexpr int kCommitsBetweenTries = 60;  // About a second, for a file that refused to be written.

constexpr const char* kRows = "SELECT key, value FROM settings";
// A damaged table is read from both ends, so that a bad page costs only the rows on it. No key is null, unless
// damage made it so.
constexpr const char* kRowsForward = "SELECT key, value FROM settings WHERE key IS NOT NULL ORDER BY key";
constexpr const char* kRowsBackward = "SELECT key, value FROM settings WHERE key IS NOT NULL ORDER BY key DESC";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, &sqlite3_finalize};
}

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

SettingValue ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return ClampToInt(sqlite3_column_int64(row, column));
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        default: return TextAt(row, column);
    }
}

void Bind(sqlite3_stmt* statement, int slot, int value) { sqlite3_bind_int(statement, slot, value); }

void Bind(sqlite3_stmt* statement, int slot, float value) { sqlite3_bind_double(statement, slot, value); }

void Bind(sqlite3_stmt* statement, int slot, const std::string& value) {
    sqlite3_bind_text(statement, slot, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

/// Whether this process may write the file, whatever SQLite makes of what is in it.
bool MayWrite(const std::string& path) {
    const int file = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (file < 0) return false;
    close(file);
    return true;
}

/// Where SQLite would read a pipe for ever, or can do nothing with a folder or a device.
bool IsSomethingElseThanAFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

/// A plain SQLITE_ERROR from our fixed statements means that the table is not the one we made.
bool MeansDamage(int result) { return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR; }

}  // namespace

std::unique_ptr<SettingsFile> SettingsFile::Open(const std::string& folder, SettingValues& values,
                                                 SettingValues& unsaved) {
    std::unique_ptr<SettingsFile> file(new SettingsFile(folder, folder + "/progress.db"));
    int result = file->Connect();
    if (result == SQLITE_OK) result = file->ReadRows(values, kRows);
    const bool damaged = MeansDamage(result);
    if (damaged) {
        file->ReadWhatStillReads(values);
        unsaved = values;  // The fresh file is to hold it all.
        if (file->MoveAside()) result = file->Connect();
    }
    if (result != SQLITE_OK) {
        LogWarning("Can't write ", file->path_, " (", sqlite3_errstr(result),
                   "): the progress in it is read, and saved once it can be");
        // Only what this run changes is saved over it later: the rest stays as the file holds it, also where this
        // read missed some of it.
        if (!damaged) file->ReadWithoutWriting(values);
        file->failing_ = true;
        file->commitsBeforeRetry_ = kCommitsBetweenTries;
    }
    return file;
}

SettingsFile::~SettingsFile() { Close(); }

bool SettingsFile::Write(const SettingValues& values) {
    if (!database_ && !Reconnect()) return false;
    int result = Execute("BEGIN IMMEDIATE");
    if (result == SQLITE_OK && !rescued_.empty()) result = WriteRows(rescued_);
    if (result == SQLITE_OK) result = WriteRows(values);
    if (result == SQLITE_OK) result = Execute("COMMIT");
    if (result != SQLITE_OK) {
        Execute("ROLLBACK");
        if (!failing_) LogWarning("Can't save progress in ", path_, " (", sqlite3_errstr(result), "): trying again");
    } else if (failing_) {
        LogDebug("Progress is saved in ", path_, " again");
    }
    failing_ = result != SQLITE_OK;
    if (!failing_) rescued_.clear();
    return !failing_;
}

// Opening costs far more than a commit, so a file that refused is tried again only now and then.
bool SettingsFile::Reconnect() {
    if (--commitsBeforeRetry_ > 0) return false;
    commitsBeforeRetry_ = kCommitsBetweenTries;
    int result = Connect();
    if (MeansDamage(result)) {
        ReadWhatStillReads(rescued_);
        if (MoveAside()) result = Connect();
    }
    if (result != SQLITE_OK) Close();
    return result == SQLITE_OK;
}

/// Opens the file to read and write it, and checks it. A damaged file stays open, for what can still be read.
int SettingsFile::Connect() {
    CreateFolders(folder_);
    if (IsSomethingElseThanAFile(path_)) return SQLITE_NOTADB;
    int result = sqlite3_open(path_.c_str(), &database_);
    if (result == SQLITE_OK) {
        sqlite3_busy_timeout(database_, kOpenPatienceMs);
        result = Execute(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    }
    // SQLite also declines to write a file whose header asks for a later SQLite, and we never wrote such a header.
    if (result == SQLITE_OK && sqlite3_db_readonly(database_, "main") == 1) {
        result = MayWrite(path_) ? SQLITE_CORRUPT : SQLITE_READONLY;
    }
    if (result == SQLITE_OK) result = Check();
    if (result != SQLITE_OK && !MeansDamage(result)) Close();
    if (database_) sqlite3_busy_timeout(database_, 0);  // From now on a frame never waits for the file.
    return result;
}

// SQLite takes a file as it finds it: flipped bits would be read as progress, and written on until nothing reads.
int SettingsFile::Check() {
    const Statement check = Prepare(database_, "PRAGMA quick_check(1)");
    if (!check) return sqlite3_errcode(database_);
    const int result = sqlite3_step(check.get());
    if (result != SQLITE_ROW) return result;
    return TextAt(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

void SettingsFile::ReadWhatStillReads(SettingValues& values) {
    ReadRows(values, kRowsForward);
    ReadRows(values, kRowsBackward);
}

// Reading the log of a write-ahead database through SQLite takes a scratch file beside it, which a read-only folder
// or a full disk refuses; without the log, the last commits before a crash would be missing. So both are read into
// memory and read there.
void SettingsFile::ReadWithoutWriting(SettingValues& values) {
    Close();
    constexpr size_t kHeaderBytes = 100;
    constexpr size_t kFormatVersions = 18;  // The versions that write and read the file: memory keeps no log.
    std::optional<std::string> image = ReadWithLog(path_);
    if (!image || image->size() < kHeaderBytes) return;
    (*image)[kFormatVersions] = (*image)[kFormatVersions + 1] = 1;
    auto* bytes = reinterpret_cast<unsigned char*>(image->data());
    const auto size = static_cast<sqlite3_int64>(image->size());
    if (sqlite3_open_v2(":memory:", &database_, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_deserialize(database_, "main", bytes, size, size, SQLITE_DESERIALIZE_READONLY) == SQLITE_OK) {
        ReadWhatStillReads(values);
    }
    Close();
}

int SettingsFile::ReadRows(SettingValues& values, const char* select) {
    if (!database_) return SQLITE_MISUSE;
    const Statement rows = Prepare(database_, select);
    if (!rows) return sqlite3_errcode(database_);
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) values[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

int SettingsFile::WriteRows(const SettingValues& values) {
    const Statement insert = Prepare(database_, "INSERT OR REPLACE INTO settings VALUES (?, ?)");
    if (!insert) return sqlite3_errcode(database_);
    for (const auto& [key, value] : values) {
        Bind(insert.get(), 1, key);
        std::visit([&insert](const auto& held) { Bind(insert.get(), 2, held); }, value);
        if (const int result = sqlite3_step(insert.get()); result != SQLITE_DONE) return result;
        sqlite3_reset(insert.get());
    }
    return SQLITE_OK;
}

int SettingsFile::Execute(const char* sql) { return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr); }

void SettingsFile::Close() {
    sqlite3_close(database_);
    database_ = nullptr;
}

bool SettingsFile::MoveAside() {
    // The log beside the file may hold the latest progress: keep it as it is, for whoever tries a rescue.
    if (database_) sqlite3_db_config(database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Close();

    std::string aside = path_ + ".damaged";
    for (int number = 2; PathExists(aside); ++number) aside = path_ + ".damaged" + std::to_string(number);
    if (std::rename(path_.c_str(), aside.c_str()) != 0) return false;
    for (const char* ending : {"-wal", "-shm"}) std::rename((path_ + ending).c_str(), (aside + ending).c_str());

    LogWarning(path_, " is damaged: moved to ", aside, ", and what still reads in it is kept");
    return true;
}

}  // namespace hall
