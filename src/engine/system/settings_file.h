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
    /// aside and a fresh one takes its place. Null, after a warning, when nothing can be saved there.
    static std::unique_ptr<SettingsFile> Open(const std::string& folder, SettingValues& values);

    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;
    ~SettingsFile();

    /// Writes all of `values` or none of them.
    [[nodiscard]] bool Write(const SettingValues& values);

private:
    explicit SettingsFile(std::string path) : path_(std::move(path)) {}

    /// These return SQLite's result codes.
    int Load(SettingValues& values);
    int ReadRows(SettingValues& values);
    int WriteRows(const SettingValues& values);
    int Execute(const char* sql);

    void ReadWithoutWriting(SettingValues& values);
    void Close();
    bool MoveAside();

    std::string path_;
    sqlite3* database_ = nullptr;
    bool failing_ = false;  // One warning for a run of failed writes is enough.
};

}  // namespace hall
