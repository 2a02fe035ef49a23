/*
 * Keeps the settings in memory and passes changes on to the file in batches. A getter reads only
 * `values`; a setter updates `values` and, when there is a file, also queues the entry in
 * `unsaved`. `Commit` hands the whole queue to the file and empties it only once the write
 * succeeds, so a failed batch stays queued and grows with later changes.
 */
#include "engine/system/settings_store.h"

#include "engine/core/services.h"
#include "engine/system/settings_file.h"

namespace hall {

struct SettingsStore::Shelves {
    template <class T>
    T Get(std::string_view key, T fallback) const {
        // A stored value of another type makes `get_if` return null, so it reads as the fallback,
        // just like a missing key.
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    void Set(std::string_view key, const SettingValue& value) {
        const auto [entry, isNew] = values.try_emplace(std::string(key), value);
        // Setting an equal value again queues nothing, so code may set a key every frame without
        // causing writes.
        if (!isNew && entry->second == value) return;
        entry->second = value;
        if (file) unsaved[entry->first] = value;
    }

    std::string folder;
    SettingValues values;
    SettingValues unsaved;
    std::unique_ptr<SettingsFile> file;
};

SettingsStore::SettingsStore(std::string folder) : shelves_(std::make_unique<Shelves>()) {
    if (!folder.empty()) shelves_->file = SettingsFile::Open(folder, shelves_->values, shelves_->unsaved);
    // Moved only now, because `Open` above still reads `folder`.
    shelves_->folder = std::move(folder);
    Commit();  // What was saved from a damaged file is safe before the first frame.
}

SettingsStore::~SettingsStore() { Commit(); }

int SettingsStore::GetInt(std::string_view key, int fallback) const { return shelves_->Get(key, fallback); }

float SettingsStore::GetFloat(std::string_view key, float fallback) const { return shelves_->Get(key, fallback); }

std::string SettingsStore::GetString(std::string_view key, std::string fallback) const {
    return shelves_->Get(key, std::move(fallback));
}

void SettingsStore::SetInt(std::string_view key, int value) { shelves_->Set(key, value); }

void SettingsStore::SetFloat(std::string_view key, float value) { shelves_->Set(key, value); }

void SettingsStore::SetString(std::string_view key, std::string value) { shelves_->Set(key, std::move(value)); }

void SettingsStore::Commit() {
    // With no folder `file` is null, but then nothing is ever queued, and the empty check keeps
    // the null pointer from being used.
    if (!shelves_->unsaved.empty() && shelves_->file->Write(shelves_->unsaved)) shelves_->unsaved.clear();
}

const std::string& SettingsStore::Folder() const { return shelves_->folder; }

SettingsStore& Settings() { return Service<SettingsStore>(); }

const std::string& DataFolder() { return Settings().Folder(); }

}  // namespace hall
