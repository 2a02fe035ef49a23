/*
 * Runs the change from one logical scene to the next, and loads the index and the common set at
 * the start. `ChangeScene` notes the pending scene and either loads it at once or opens the
 * loading screen, which calls `LoadNextScene` itself. The scene's archives are then loaded one
 * after another, with "start" as the second try, and held back until the common set is ready.
 * `isChanging_` bars a further change until `ReleaseMemory` clears it.
 */
#include "framework/resources/resources_manager.h"

#include "engine/assets/archive_request.h"
#include "engine/assets/cipher.h"
#include "engine/assets/resources.h"
#include "engine/run.h"
#include "engine/system/web.h"
#include "framework/resources/transition_scene.h"

namespace hall {
namespace {

constexpr std::string_view kStartScene = "start";
// 256 << 20 is 268,435,456 bytes, or 256 MiB.
constexpr WebLimits kArchiveLimits{.bytes = 256 << 20};

// Only the file name counts, without its folders. In a path with no slash, `rfind` gives npos, and
// npos + 1 wraps to 0, so the whole path is taken.
size_t DataOffsetOf(const std::string& path) { return ArchivePrefixLength(path.substr(path.rfind('/') + 1)); }

/// Ends a game that can't go on, with one line that says why.
template <class... Parts>
void QuitWithError(const Parts&... parts) {
    // The exchange sets the failure status and returns the former one, so when several common
    // archives fail, only the first is logged. This merely asks for the exit: a caller must still
    // return by itself.
    if (!std::exchange(Service<ExitRequest>().status, EXIT_FAILURE)) LogError(parts...);
}

}  // namespace

std::string ResourcesManager::AssetbundlePath() { return Service<Resources>().PackagedFolder() + "/AssetBundle"; }

std::string ResourcesManager::TxtPath() { return AssetbundlePath() + "/SceneInfor/SceneInfor.txt"; }

Routine ResourcesManager::LoadArchive(std::string path, ArchiveTaker take) {
    ArchiveRequest request(AssetbundlePath() + "/" + path, DataOffsetOf(path));
    co_await NextFrame();
    take(request.Take());
}

Routine ResourcesManager::LoadArchiveByRequest(std::string path, ArchiveTaker take) {
    const std::string file = AssetbundlePath() + "/" + path;
    const WebRequest download = WebGet("file://" + file, kArchiveLimits);
    while (!download.IsDone()) co_await NextFrame();
    if (!download.Response().Ok()) {
        LogError(download.Response().error);
        co_return;
    }
    // `download` stays in this coroutine's frame until the archive is taken, and its body with it.
    ArchiveRequest request(file, download.Response().body, DataOffsetOf(path));
    co_await NextFrame();
    take(request.Take());
}

void ResourcesManager::Start() { StartRoutine(LoadIndexAndCommonSet()); }

Routine ResourcesManager::LoadIndexAndCommonSet() {
    const WebRequest request = WebGet("file://" + TxtPath());
    while (!request.IsDone()) co_await NextFrame();
    SceneIndex index = SceneIndex::Parse(request.Response().body, TxtPath());
    sceneMap_ = std::move(index.scenes);

    const SceneInfor& common = index.common;
    // Shared, because the loads run on after this routine has ended. With two atlases and one
    // template archive it goes 3, 2, 1, 0, and only the last one sets `isReady_`. An archive that
    // fails returns before the count, so `isReady_` then stays false.
    auto pending = std::make_shared<size_t>(common.resName.size() + common.prefabsName.size());
    if (*pending == 0) {
        QuitWithError("The game can't start: its scene index ", TxtPath(), " is missing or damaged");
        co_return;
    }
    const auto load = [&](const std::string& path, const ArchiveTaker& take) {
        StartRoutine(LoadArchive(path, [this, path, take, pending](ArchivePtr archive) {
            if (!archive) return QuitWithError("The game can't start without ", path);
            take(std::move(archive));
            isReady_ = --*pending == 0;
        }));
    };
    for (const auto& path : common.resName) load(path, [this](const ArchivePtr& atlas) { TakeCommonAtlas(*atlas); });
    for (const auto& path : common.prefabsName) {
        load(path, [this](ArchivePtr set) { commonAssetBundle_ = std::move(set); });
    }
}

void ResourcesManager::ChangeScene(const std::string& sceneName, bool withTransitionScene, bool withAds,
                                   std::vector<std::string> manual) {
    // An unknown name is turned down before anything is changed, so the current scene keeps its
    // name and tables.
    if (isChanging_ || !CheckSceneIsKnown(sceneName)) return;
    isChanging_ = true;
    withTransitionScene_ = withTransitionScene;
    nextSceneName_ = sceneName;
    manualRes_ = std::move(manual);
    if (!withTransitionScene) return LoadNextScene();

    // Must be set before the load, since the loading screen reads it as it wakes.
    TransitionScene::WithAds() = withAds;
    Service<Scene>().Load(kTransitionScene);
}

bool ResourcesManager::CheckSceneIsKnown(const std::string& name) const {
    if (sceneMap_.contains(name)) return true;
    LogError(name, " 未找到对应场景");
    // Until `isReady_` is set the index may simply not have been read yet, so a missing "start"
    // proves nothing.
    if (isReady_ && name == kStartScene) QuitWithError("The game can't go on: ", TxtPath(), " has no scene ", name);
    return false;
}

void ResourcesManager::SeeTheScreenUp() {
    // Whatever went wrong while the screen woke, its change is over: one left under way would refuse all others.
    if (!isChanging_ || Service<Scene>().Name() != kGameScene) return;
    // Also clears `isChanging_`; otherwise the `ChangeScene` below would be ignored.
    ReleaseMemory();
    if (nextSceneName_ == kStartScene) {
        return QuitWithError("The game can't go on: the screen ", kStartScene, " does not come up");
    }
    LogError("The screen ", nextSceneName_, " did not come up: back to ", kStartScene);
    ChangeScene(std::string(kStartScene), true, false);
}

void ResourcesManager::LoadNextScene() { StartRoutine(LoadScene()); }

Routine ResourcesManager::LoadScene() {
    bool loaded = false;
    co_await LoadSceneArchives(loaded);
    if (!loaded && nextSceneName_ != kStartScene) {
        LogError("The scene ", nextSceneName_, " can't be loaded: back to ", kStartScene);
        // From here on `SceneName` answers "start" too, so the host scene builds the screen whose
        // archives are really loaded.
        nextSceneName_ = kStartScene;
        co_await LoadSceneArchives(loaded);
    }
    if (!loaded) {
        QuitWithError("The game can't go on: the archives of the scene ", kStartScene, " are missing or damaged");
        co_return;
    }
    while (!isReady_) co_await NextFrame();

    LogDebug("Load All 完成");
    // The loading screen decides for itself when to give way; without one, nothing else would open
    // the host scene.
    if (withTransitionScene_) {
        OnLoadEnded();
    } else {
        Service<Scene>().Load(kGameScene);
    }
}

// Sets `loaded` only at the very end, so each early return counts as a failure. Tables filled by a
// failed try are dropped by the next call.
Routine ResourcesManager::LoadSceneArchives(bool& loaded) {
    DropTables();
    if (!CheckSceneIsKnown(nextSceneName_)) co_return;
    const SceneInfor& scene = sceneMap_.at(nextSceneName_);
    std::vector<std::string> atlases;
    // "Fruit" becomes "Atlas/fruitatlas.ab". These go in front of the scene's own atlases, so
    // their sprites win where a bare name occurs twice.
    for (const std::string& name : manualRes_) atlases.push_back("Atlas/" + ToLower(name) + "atlas.ab");
    manualRes_.clear();
    atlases.insert(atlases.end(), scene.resName.begin(), scene.resName.end());

    ArchivePtr archive;
    // Writes into a local of this frame, which is why each load is awaited before the next begins.
    // An unreadable archive overwrites the previous one with null.
    const ArchiveTaker keep = [&archive](ArchivePtr opened) { archive = std::move(opened); };
    for (const std::string& path : atlases) {
        const Routine load = LoadArchive(path, keep);
        co_await load;
        if (!archive) co_return;
        TakeAtlas(archive);
    }
    for (const std::string& path : scene.prefabsName) {
        const Routine load = LoadArchive(path, keep);
        co_await load;
        if (!archive || !TakeTemplates(archive)) co_return;
    }
    loaded = true;
}

}  // namespace hall
