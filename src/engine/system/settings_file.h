#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

struct sqlite3;

namespace hall {

using SettingValue = std::variant<int, float, std::string>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;

/// The SQLite file behind the settings store.
class SettingsFile {
public:
    /// Opens or creates "progress.db" in `folder` and reads what it holds into `values`. A damaged file is moved
    /// aside, and what still reads in it goes into a fresh one. A file that can't be written now is read without
    /// writing, after one warning, and what the run changes is written once it can be. What the file is still to hold
    /// goes into `unsaved`.
    static std::unique_ptr<SettingsFile> Open(const std::string& folder, SettingValues& values, SettingValues& unsaved);

    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;
    ~SettingsFile();

    /// Writes all of `values` or none of them.
    [[nodiscard]] bool Write(const SettingValues& values);

private:
    SettingsFile(std::string folder, std::string path) : folder_(std::move(folder)), path_(std::move(path)) {}

    /// These return SQLite's result codes.
    int Connect();
    int Check();
    int ReadRows(SettingValues& values, const char* select);
    int WriteRows(const SettingValues& values);
    int Execute(const char* sql);

    bool Reconnect();
    void ReadWhatStillReads(SettingValues& values);
    void ReadWithoutWriting(SettingValues& values);
    void Close();
    bool MoveAside();

    std::string folder_;
    std::string path_;
    sqlite3* database_ = nullptr;  // None while the file can't be written.
    SettingValues rescued_;        // What still read in a file that was found damaged on a retry, for the fresh one.
    int commitsBeforeRetry_ = 0;
    bool failing_ = false;  // One warning for a run of failed writes is enough.
};

}  // namespace hall
