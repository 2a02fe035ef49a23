/*
 * Builds the built-in and the archived templates, and lets the building itself log what can't be
 * resolved. For this the checker puts its own table behind the shared sprite lookup. It refills
 * the table before each scene, so that only the common atlases and that scene's own are found, and
 * checks the common templates last, against the sprites of all scenes together.
 */
#include "check/template_check.h"

#include <filesystem>

#include "engine/assets/archive.h"
#include "engine/assets/asset_lookup.h"
#include "engine/assets/cipher.h"
#include "engine/assets/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/tree_builder.h"
#include "engine/system/files.h"
#include "framework/resources/resources_manager.h"

namespace hall {
namespace {

// Without a slash, npos + 1 wraps round to 0 and the whole path is the name.
std::string FileNameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

/// The folder of the content that an archive was packed from: "cake" for "Prefabs/cakeprefabs.ab".
std::string FolderOf(const std::string& path, std::string_view marker) {
    const std::string file = FileNameOf(path);
    return file.substr(0, file.rfind(marker));
}

class TemplateCheck {
public:
    explicit TemplateCheck(std::string sources) : sources_(std::move(sources)) {
        // The lookup holds `this`, so the destructor has to take it back before the table is gone.
        Service<LoadedSprites>().find = [this](std::string_view name) { return sprites_.Find(name); };
    }
    ~TemplateCheck() { Service<LoadedSprites>() = {}; }

    void Run() {
        UseCommonSprites();
        CheckBuiltIn();
        for (const auto& [name, scene] : index_.scenes) {
            UseCommonSprites();
            AddSprites(scene);
            CheckArchives(scene);
        }
        // The table is not cleared here: the sprites of every scene gather on top of the common
        // ones.
        for (const auto& [name, scene] : index_.scenes) AddSprites(scene);
        CheckArchives(index_.common);
    }

private:
    const Archive& Open(const std::string& path) {
        // The first use of a path makes an empty entry, which is filled below. Later passes find
        // the archive open, and the reference given out stays good while the map grows.
        ArchivePtr& archive = archives_[path];
        const std::string file = ResourcesManager::AssetbundlePath() + "/" + path;
        if (!archive) archive = Archive::FromFile(file, ArchivePrefixLength(FileNameOf(path)));
        return *archive;
    }

    void UseCommonSprites() {
        sprites_.Clear();
        for (const std::string& path : index_.common.resName) AddAtlas(std::string(SceneIndex::CommonPath), path);
    }

    void AddSprites(const SceneInfor& scene) {
        for (const std::string& path : scene.resName) AddAtlas(FolderOf(path, SceneIndex::AtlasSuffix), path);
    }

    void AddAtlas(const std::string& key, const std::string& path) {
        for (const SpritePtr& sprite : Open(path).Sprites()) sprites_.Add(key, sprite);
    }

    void CheckArchives(const SceneInfor& scene) {
        for (const std::string& path : scene.prefabsName) {
            const std::string set = FolderOf(path, SceneIndex::PrefabsSuffix);
            for (const TemplatePtr& recipe : Open(path).Templates()) Check(set, *recipe);
        }
    }

    /// Not all JSON among the built-in resources is a template: the sources tell which is.
    void CheckBuiltIn() const {
        const std::filesystem::path root = sources_ + "/builtin";
        for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
            // The path below the root without its extension is the resource's name:
            // "builtin/ui/Box.json" becomes "ui/Box".
            const std::string path = file.path().lexically_relative(root).replace_extension();
            if (file.path().extension() != ".json") continue;
            if (const TemplatePtr recipe = Service<Resources>().LoadTemplate(path)) Check("builtin", *recipe);
        }
    }

    void Check(const std::string& set, const Template& recipe) const {
        // The copy is named after its source, such as "templates/cake/UI.json" for "UI" in the set
        // "cake", so that a complaint leads to the file to edit. The object is destroyed at once,
        // before any frame can run.
        const Template named(Text(sources_, '/', set, '/', recipe.Name(), ".json"), recipe.Tree());
        TreeBuilder::Build(named, nullptr).DestroyNow();
    }

    std::string sources_;
    SceneIndex index_ =
        SceneIndex::Parse(ReadFile(ResourcesManager::TxtPath()).value_or(""), ResourcesManager::TxtPath());
    std::map<std::string, ArchivePtr> archives_;
    SpriteTable sprites_;
};

}  // namespace

void CheckTemplates(const std::string& sources) {
    Guarded([&] { TemplateCheck(sources).Run(); });
}

}  // namespace hall
