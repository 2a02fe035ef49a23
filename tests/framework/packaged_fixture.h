#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/assets/cipher.h"
#include "engine/assets/resources.h"
#include "framework/resources/resources_manager.h"
#include "framework/resources/txt_encryption.h"
#include "harness/test_run.h"
#include "pack/archive_writer.h"
#include "pack/picture.h"
#include "support/scratch_folder.h"

namespace hall {

/// Packaged data with the real built-in resources, but an index and archives that the test writes. To begin with it has
/// a common set and the scenes "start" and "cake". The world of "start" is empty.
class PackagedData {
public:
    PackagedData() {
        std::filesystem::create_directory_symlink(Resources().PackagedFolder() + "/Resources",
                                                  folder.Path() + "/Resources");
        WriteAtlas("commonatlas.ab", "common", {"coin"});
        WriteTemplates("commonprefabs.ab", {"popup"});
        Write("startprefabs.ab", {{"UI.json", R"({"UIContainer": {}})"}, {"Game.json", "{}"}});  // like the real one
        WriteAtlas("cakeatlas.ab", "Cake", {"cup", "coin"});
        WriteTemplates("cakeprefabs.ab", {"UI", "Game", "spoon"});
        List("Common", {"commonatlas.ab", "commonprefabs.ab"});
        List("start", {"startprefabs.ab"});
        List("cake", {"cakeatlas.ab", "cakeprefabs.ab"});
    }

    /// Makes the current run use this data.
    void Install() const { Services::Current().Provide<Resources>(std::make_unique<Resources>(folder.Path())); }

    void List(const std::string& scene, const std::vector<std::string>& paths) {
        index_ += scene;
        for (const std::string& path : paths) index_ += " " + TxtEncryption().Encrypt(path);
        WriteIndex(index_ + "\n");
    }
    void WriteIndex(std::string text) {
        index_ = std::move(text);
        folder.Write("AssetBundle/SceneInfor/SceneInfor.txt", index_);
    }

    void WriteAtlas(const std::string& path, const std::string& page, const std::vector<std::string>& sprites) const {
        std::string list;
        for (const std::string& name : sprites) {
            list += Text(list.empty() ? "" : ",", R"({"name": ")", name,
                         R"(", "page": 0, "source": [0, 0, 1, 1], "size": [1, 1], "trim": [0, 0], "pivot": [0, 0]})");
        }
        Write(path, {{"atlas.json",
                      Text(R"({"pages": [{"name": ")", page, R"(", "size": [1, 1]}], "sprites": [)", list, "]}")},
                     {page + ".zst", pack::Picture(1, 1).Compress()}});
    }
    /// "UI" and "Game" carry their containers, and stand askew.
    void WriteTemplates(const std::string& path, const std::vector<std::string>& names) const {
        std::vector<pack::ArchiveEntry> entries;
        for (const std::string& name : names) {
            const bool isRoot = name == "UI" || name == "Game";
            entries.push_back(
                {name + ".json",
                 isRoot ? Text(R"({"name": "x", "position": 3, "rotation": 9, ")", name, R"(Container": {}})") : "{}"});
        }
        Write(path, entries);
    }
    void Write(const std::string& path, const std::vector<pack::ArchiveEntry>& entries) const {
        const std::string prefix(ArchivePrefixLength(path.substr(path.rfind('/') + 1)), '?');
        folder.Write("AssetBundle/" + path, prefix + pack::Zip(entries));
    }

    ScratchFolder folder;

private:
    std::string index_;
};

/// A run on such data. Nothing is read before the test starts the services.
class PackagedFixture : public testing::Test {
protected:
    PackagedFixture() { data.Install(); }
    static ResourcesManager& Manager() { return *ResourcesManager::Instance(); }

    PackagedData data;
    TestRun run;
};

}  // namespace hall
