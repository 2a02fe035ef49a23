#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace hall {

/// Values that outlast the run, by key. A set is visible at once, and all the sets of one frame reach the disk
/// together or not at all. A key that is missing, or holds another type, reads as the fallback.
class SettingsStore {
public:
    /// Keeps its values in "progress.db" in `folder`, and with no folder in memory only.
    explicit SettingsStore(std::string folder = {});
    ~SettingsStore();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    /// The run calls this at the end of every frame. What can't be written now is tried again later.
    void Commit();

    const std::string& Folder() const;

private:
    struct Shelves;
    std::unique_ptr<Shelves> shelves_;
};

/// The run's store.
SettingsStore& Settings();

/// Where the game keeps the player's files, without a closing slash. Empty when this run keeps nothing.
const std::string& DataFolder();

}  // namespace hall
