// What the `ResourcesManager` keeps of the archives that it has loaded, and the lookups in it.

#include "engine/assets/asset_lookup.h"
#include "engine/assets/resources.h"
#include "engine/system/heap.h"
#include "framework/resources/resources_manager.h"

namespace hall {
namespace {

constexpr std::string_view kAtlasEnding = "atlas.ab";

// The maps compare with `std::less<>`, so the lookup needs no temporary string.
template <class Map>
typename Map::mapped_type EntryOrNull(const Map& map, std::string_view name) {
    const auto entry = map.find(name);
    return entry == map.end() ? nullptr : entry->second;
}

}  // namespace

void ResourcesManager::Wake() {
    // Goes to `FindSprite` and not to `GetSprite`, so a miss on this way logs no warning. The
    // lambda holds `this`, so `OnDestroyed` must take it out again.
    Service<LoadedSprites>().find = [this](std::string_view name) { return FindSprite(name); };
    Service<Scene>().onLoaded.Add(this, &ResourcesManager::SeeTheScreenUp);
}

void ResourcesManager::OnDestroyed() {
    ComponentSingleton::OnDestroyed();
    Service<LoadedSprites>() = {};
}

// All common atlases share the one key "Common", so a sprite name must be unique across the whole
// set, not just within its atlas. The pages are kept for `ReleaseMemory`, which unloads their
// pictures.
void ResourcesManager::TakeCommonAtlas(const Archive& archive) {
    commonPages_.insert(commonPages_.end(), archive.Textures().begin(), archive.Textures().end());
    for (const SpritePtr& sprite : archive.Sprites()) {
        if (commonSpritesMap_.Add(std::string(SceneIndex::CommonPath), sprite)) continue;
        return LogError(archive.Name(), " has a second common sprite named ", sprite->name);
    }
}

void ResourcesManager::TakeAtlas(const ArchivePtr& archive) {
    LogDebug("LoadRes ", archive->Name(), " 完成");
    resList_.push_back(archive);

    // The atlas goes by the name of its main texture, which unlike the file's may have capitals.
    const std::string keyBase = archive->Name().substr(0, archive->Name().size() - kAtlasEnding.size());
    std::string atlasKey;
    for (const TexturePtr& texture : archive->Textures()) {
        if (ToLower(texture->Name()) == keyBase) atlasKey = texture->Name();
        textureMap_.emplace(texture->Name(), texture);
    }
    // Unlike in the common set, a repeated name is no error here: the first one added answers.
    for (const SpritePtr& sprite : archive->Sprites()) spritesMap_.Add(atlasKey, sprite);
}

// Template names must be unique across all template archives of the scene. False makes
// `LoadSceneArchives` give up, which leads back to "start".
bool ResourcesManager::TakeTemplates(const ArchivePtr& archive) {
    LogDebug("LoadPrafeb ", archive->Name(), " 完成");
    objectsList_.push_back(archive);
    for (const TemplatePtr& recipe : archive->Templates()) {
        if (objectsMap_.emplace(recipe->Name(), recipe).second) continue;
        LogError(archive->Name(), " has a second template named ", recipe->Name());
        return false;
    }
    return true;
}

// Clears what belongs to the logical scene; the common sprites, pages and templates stay.
void ResourcesManager::DropTables() {
    LogDebug("释放内存和资源");
    objectsList_.clear();
    resList_.clear();
    spritesMap_.Clear();
    textureMap_.clear();
    objectsMap_.clear();
}

void ResourcesManager::ReleaseMemory() {
    TrimHeap();
    // Of the pictures that last for the whole run, the new screen unpacks again the few that it shows.
    Service<Resources>().UnloadPictures();
    for (const TexturePtr& page : commonPages_) page->Unload();

    isChanging_ = false;
    // The lists keep their entries until `DropTables`; closing only ends the use of the archives,
    // while the tables go on answering.
    for (const auto* archives : {&resList_, &objectsList_}) {
        for (const ArchivePtr& archive : *archives) {
            LogDebug("释放 ", archive->Name(), " 镜像内存");
            archive->Close();
        }
    }
}

SpritePtr ResourcesManager::FindSprite(std::string_view name) const {
    // A common sprite hides a scene's sprite of the same bare name, which can still be reached as
    // "atlas/name".
    const SpritePtr common = commonSpritesMap_.Find(name);
    return common ? common : spritesMap_.Find(name);
}

SpritePtr ResourcesManager::GetSprite(std::string_view name) const {
    SpritePtr sprite = FindSprite(name);
    if (!sprite) LogWarning("未找到", name, "资源");
    return sprite;
}

TemplatePtr ResourcesManager::GetObject(std::string_view name) const {
    TemplatePtr recipe = EntryOrNull(objectsMap_, name);
    if (!recipe) LogWarning("找不到", name, "，请检查名字或查看ab原始资源");
    return recipe;
}

// Asks the archive itself and not a table, so `ReleaseMemory` must leave `commonAssetBundle_`
// open. Null until the common set has delivered it.
TemplatePtr ResourcesManager::GetCommonObject(std::string_view name) const {
    if (!commonAssetBundle_) {
        LogWarning("未加载Common资源,进入Assetbundle模式查看");
        return nullptr;
    }
    TemplatePtr recipe = commonAssetBundle_->FindTemplate(name);
    if (!recipe) LogWarning("找不到Common中", name, "，请检查名字或查看ab原始资源");
    return recipe;
}

// A miss gives null without a warning, unlike the other lookups.
TexturePtr ResourcesManager::GetTexture2D(std::string_view name) const { return EntryOrNull(textureMap_, name); }

}  // namespace hall
