/*
 * Loads assets by a key made of url and source, and remembers each outcome in `loaded_` or
 * `failed_`. `LoadAsset` answers known keys at once and gives a new one to `Load`, which waits for
 * a free place, reads and files the asset. Further requests for a key that is still loading wait
 * in `AwaitOtherLoad` and then ask again. Loose pictures bypass these tables and the limit on
 * simultaneous loads.
 */
#include "framework/loader/res_manager.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/scene/scene.h"
#include "engine/system/settings_store.h"
#include "framework/loader/asset_reading.h"

namespace hall {
namespace {

constexpr int kMostLoadsAtOnce = 20;
constexpr std::string_view kLogPrefix = "ResManager>>>>> ";

// Makes callbacks optional: an empty one is skipped.
template <class Callback, class... Arguments>
void CallIfSet(const Callback& callback, const Arguments&... arguments) {
    if (callback) callback(arguments...);
}

}  // namespace

void ResManager::Describe(Schema<ResManager>& schema) {
    schema.Field("searchPath", &ResManager::searchPath)
        .Field("disposeAssetsOnSceneLoad", &ResManager::disposeAssetsOnSceneLoad)
        .Field("priorityLoadEncrypted", &ResManager::priorityLoadEncrypted)
        .Field("maxLoadingCount", &ResManager::maxLoadingCount)
        .Field("debug", &ResManager::debug);
}

void ResManager::Open() {
    // With a limit of 0, `Load` would wait for ever, because 0 >= 0 holds from the start. A limit
    // of 50 becomes 20.
    maxLoadingCount = std::clamp(maxLoadingCount, 1, kMostLoadsAtOnce);
    Service<Scene>().onReplaced.Add(this, &ResManager::OnSceneReplaced);
}

void ResManager::OnSceneReplaced() {
    if (disposeAssetsOnSceneLoad) DisposeAll(false);
}

std::string ResManager::streamingAssetPath() { return "file://" + Service<Resources>().PackagedFolder() + "/"; }

// Without a data folder the address is empty, and `Read` gives up before using it.
std::string ResManager::persistentDataPath() { return DataFolder().empty() ? "" : "file://" + DataFolder() + "/"; }

std::string ResManager::temporaryCachePath() { return DataFolder().empty() ? "" : persistentDataPath() + "cache/"; }

std::string ResManager::GetPathName(AssetPath path) {
    // The enum's value is the index, so the names must keep the order of `AssetPath`.
    constexpr const char* kNames[] = {"PackagedData", "BuiltIn", "PersistentData", "TemporaryCache"};
    return kNames[static_cast<int>(path)];
}

// The search path follows the root, except in the temporary cache, which ignores it. Built-in
// resources have no root, so there it stands alone.
std::string ResManager::GetPath(AssetPath path) const {
    if (path == AssetPath::PackagedData) return streamingAssetPath() + searchPath;
    if (path == AssetPath::PersistentData) return persistentDataPath() + searchPath;
    return path == AssetPath::TemporaryCache ? temporaryCachePath() : searchPath;
}

// Works in place and returns the same string; a second call restores the first order.
std::string& ResManager::ReverseBytes(std::string& bytes) {
    std::ranges::reverse(bytes);
    return bytes;
}

AssetPtr ResManager::GetAsset(const std::string& url, AssetPath path) const {
    const auto entry = loaded_.find(KeyOf(url, path));
    return entry == loaded_.end() ? nullptr : entry->second;
}

void ResManager::LoadAsset(const AssetPtr& asset, const AssetCallback& onLoaded, const AssetCallback& onLoadFailed) {
    const std::string key = KeyOf(asset->url, asset->path);
    // A failed key is not tried again until `DisposeAll` forgets it. The callback runs inside this
    // call, as it does for a loaded key.
    if (failed_.contains(key)) return CallIfSet(onLoadFailed, asset);
    if (const AssetPtr loaded = GetAsset(asset->url, asset->path)) {
        if (debug && loaded->textureReadonly != asset->textureReadonly) {
            LogError("已加载:", asset->url, ",但textureReadonly不一致!");
        }
        // The caller gets the asset that was loaded first, not the one it passed in, which stays
        // unfilled.
        return CallIfSet(onLoaded, loaded);
    }
    // A key is loading from now on, also while it queues, so that a second request for it only waits.
    const bool isFirst = loading_.emplace(key, asset).second;
    StartRoutine(isFirst ? Load(asset, onLoaded, onLoadFailed) : AwaitOtherLoad(asset, onLoaded, onLoadFailed));
}

Routine ResManager::AwaitOtherLoad(AssetPtr asset, AssetCallback onLoaded, AssetCallback onLoadFailed) {
    const std::string key = KeyOf(asset->url, asset->path);
    while (loading_.contains(key)) co_await NextFrame();
    // Asking again finds the outcome in the tables, or starts a new load if the asset was disposed
    // of in the meantime.
    LoadAsset(asset, onLoaded, onLoadFailed);
}

Routine ResManager::Load(AssetPtr asset, AssetCallback onLoaded, AssetCallback onLoadFailed) {
    while (currentCount_ >= maxLoadingCount) co_await NextFrame();
    // No wait lies between the check and this count, so two queued loads can't take the same
    // place.
    CountLoads(+1);
    bool loaded = false;
    co_await Read(*asset, loaded);
    CountLoads(-1);

    const std::string key = KeyOf(asset->url, asset->path);
    // The key moves from `loading_` to its final table before the callback runs, so a callback
    // that asks for the same asset gets its answer straight away.
    loading_.erase(key);
    (loaded ? loaded_ : failed_)[key] = asset;
    if (!loaded && debug) LogWarning(kLogPrefix, "Load error :", asset->pathName(), "->", asset->url);
    CallIfSet(loaded ? onLoaded : onLoadFailed, asset);
}

Routine ResManager::Read(Asset& asset, bool& loaded) {
    if (asset.path == AssetPath::BuiltIn) {
        const Routine read = ReadFromResources(asset, GetPath(asset.path) + asset.url, loaded);
        co_await read;
        co_return;
    }
    Trace(Text("Load Start :", asset.pathName(), "->", asset.url));
    // Two of the sources lie in the data folder. Without one, `loaded` stays false and the request
    // ends as a failure.
    if (asset.path != AssetPath::PackagedData && DataFolder().empty()) co_return;
    const Routine read = ReadFromFiles(asset, {GetPath(asset.path), priorityLoadEncrypted}, loaded);
    co_await read;
    if (loaded) Trace(Text("Load Success :", asset.pathName(), "->", asset.url));
}

void ResManager::LoadGroup(const Group& assetGroup, const std::function<void(const Group&)>& onLoaded,
                           const std::function<void(const Group&, float)>& onProgress) {
    // With no members `report` would never run, so the end has to be announced here.
    if (assetGroup.empty()) return CallIfSet(onLoaded, assetGroup);
    // Both objects are shared because the callbacks run after this method has returned. The copy
    // of the group is overwritten in the order in which loads end, which may differ from the order
    // of the request.
    const auto results = std::make_shared<Group>(assetGroup);
    const auto ended = std::make_shared<size_t>(0);
    const auto report = [=](const AssetPtr& member) {
        (*results)[(*ended)++] = member;
        const bool isLast = *ended == results->size();
        // Four members report 0.25, 0.5, 0.75 and 1.
        CallIfSet(onProgress, *results, static_cast<float>(*ended) / static_cast<float>(results->size()));
        if (isLast) CallIfSet(onLoaded, *results);
    };
    // `report` serves for success and failure alike, so a failed member still counts and the group
    // always reaches its end once all its loads have ended.
    for (const AssetPtr& member : assetGroup) LoadAsset(member, report, report);
}

void ResManager::LoadTexture2DFromStreamingAsset(const std::string& url, std::function<void(TexturePtr)> onLoaded,
                                                 bool /*isAsyncInIOS*/, bool /*readOnly*/,
                                                 FailureCallback onLoadFailed) {
    StartRoutine(LoadLoosePicture(url, std::move(onLoaded), std::move(onLoadFailed)));
}

void ResManager::LoadSpriteFromStreamingAsset(const std::string& url, const std::function<void(SpritePtr)>& onLoaded,
                                              float pivot_x, float pivot_y, bool isAsyncInIOS,
                                              FailureCallback onLoadFailed) {
    // Captures by value, since the picture arrives after this method has returned.
    const auto makeSprite = [=](TexturePtr texture) {
        CallIfSet(onLoaded, Sprite::FromTexture(std::move(texture), {pivot_x, pivot_y}));
    };
    LoadTexture2DFromStreamingAsset(url, makeSprite, isAsyncInIOS, true, std::move(onLoadFailed));
}

Routine ResManager::LoadLoosePicture(std::string url, std::function<void(TexturePtr)> onLoaded,
                                     FailureCallback onLoadFailed) {
    // Lives in the routine's frame, so the reference given to the reader holds through the wait.
    // Nothing is filed, and a second request reads the picture again.
    Asset picture(url, AssetType::Texture2D, AssetPath::PackagedData);
    bool loaded = false;
    const Routine read = ReadFromFiles(picture, {GetPath(picture.path), priorityLoadEncrypted}, loaded);
    co_await read;
    if (loaded) co_return CallIfSet(onLoaded, picture.texture);
    if (debug) LogWarning(kLogPrefix, "LoadTexture2DFromStreamingAsset Fail:", url);
    CallIfSet(onLoadFailed, url);
}

void ResManager::DisposeAsset(const std::string& url, AssetPath path) {
    // This pointer keeps the asset alive once it has left the table. Whoever else holds the asset
    // sees it emptied, but a texture or sprite held separately lives on.
    const AssetPtr asset = GetAsset(url, path);
    if (!asset) return;
    loaded_.erase(KeyOf(url, path));
    asset->sprites.clear();
    asset->sprite.reset();
    asset->texture.reset();
    asset->audioClip.reset();
    asset->text.reset();
    asset->bytes.reset();
    Trace("Dispose Asset:" + asset->url);
}

void ResManager::DisposeAsset(const AssetPtr& asset) {
    if (asset) DisposeAsset(asset->url, asset->path);
}

void ResManager::DisposeAsset(const TexturePtr& texture) {
    const auto owner = std::ranges::find(loaded_, texture, [](const auto& entry) { return entry.second->texture; });
    // The null check matters because a null texture would match an asset without a picture, such
    // as a sound.
    if (texture && owner != loaded_.end()) DisposeAsset(owner->second);
}

void ResManager::DisposeAsset(const SpritePtr& sprite) {
    // Goes by the texture, so giving up one sprite of a sheet releases the whole sheet.
    if (sprite) DisposeAsset(sprite->texture);
}

void ResManager::DisposeAll(bool containCache) {
    // Stopped loads never reach their own countdown or take their key out of `loading_`, so both
    // are reset here. Their callbacks don't run.
    StopRoutines();
    currentCount_ = 0;
    // Loops over a copy, because `DisposeAsset` erases from `loaded_`.
    for (const auto& [key, asset] : std::map(loaded_)) {
        if (containCache || !asset->cached) DisposeAsset(asset);
    }
    loading_.clear();
    failed_.clear();
}

void ResManager::CountLoads(int change) {
    currentCount_ += change;
    Trace(Text("Load CurrentCount :", currentCount_));
}

void ResManager::Trace(const std::string& line) const {
    if (debug) LogDebug(kLogPrefix, line);
}

}  // namespace hall
