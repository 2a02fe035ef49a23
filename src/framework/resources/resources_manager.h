#pragma once

#include "engine/assets/archive.h"
#include "framework/component_singleton.h"
#include "framework/resources/scene_index.h"
#include "framework/resources/sprite_table.h"

namespace hall {

/// The engine scenes: the one opened at launch, the loading screen, and the host of every screen.
constexpr const char* kFirstScene = "First";
constexpr const char* kTransitionScene = "TransitionScene";
constexpr const char* kGameScene = "GameScene";

/// Changes the logical scene, loads its archives, and answers for every sprite, texture and template in them.
///
/// A change that meets a damaged archive, or a screen that does not come up, leads back to "start". Without "start"
/// or the common set the game ends.
class ResourcesManager : public ComponentSingleton<ResourcesManager> {
public:
    using SceneInfor = hall::SceneInfor;
    using ArchiveTaker = std::function<void(ArchivePtr)>;

    /// The folder of all archives, and the scene index in it.
    static std::string AssetbundlePath();
    static std::string TxtPath();

    /// Ignored while another change is under way. `manual` names atlases to load before the scene's own.
    void ChangeScene(const std::string& sceneName, bool withTransitionScene, bool withAds,
                     std::vector<std::string> manual = {});
    /// Drops the old scene's tables and loads the archives of the pending one. For the loading screen.
    void LoadNextScene();
    /// Closes the scene's archives and keeps their assets. The new screen stands, so this also ends the change; should
    /// the screen not come up, the load of "GameScene" ends it all the same.
    void ReleaseMemory();

    /// Whether the index and the common set have been loaded.
    bool IsReady() const { return isReady_; }
    bool IsChanging() const { return isChanging_; }
    /// The logical scene that is up, or on its way.
    const std::string& SceneName() const { return nextSceneName_; }

    /// See `ResourecesSearcher`.
    SpritePtr GetSprite(std::string_view name) const;
    TemplatePtr GetObject(std::string_view name) const;
    TemplatePtr GetCommonObject(std::string_view name) const;
    TexturePtr GetTexture2D(std::string_view name) const;

    /// Opens the archive at a path of the index and hands it over a frame later; null when it is unreadable.
    static Routine LoadArchive(std::string path, ArchiveTaker take);
    /// The same through a web request, for packaged data that is no plain file. A failed request hands over nothing.
    static Routine LoadArchiveByRequest(std::string path, ArchiveTaker take);

    /// A change through the loading screen has loaded its last archive.
    Event<> OnLoadEnded;

protected:
    void Wake() override;
    void Start() override;
    void OnDestroyed() override;

private:
    Routine LoadIndexAndCommonSet();
    void TakeCommonAtlas(const Archive& archive);
    Routine LoadScene();
    Routine LoadSceneArchives(bool& loaded);
    void TakeAtlas(const ArchivePtr& archive);
    bool TakeTemplates(const ArchivePtr& archive);
    void DropTables();
    void SeeTheScreenUp();
    bool CheckSceneIsKnown(const std::string& name) const;
    SpritePtr FindSprite(std::string_view name) const;

    // For the whole run.
    std::map<std::string, SceneInfor> sceneMap_;
    SpriteTable commonSpritesMap_;
    std::vector<TexturePtr> commonPages_;
    ArchivePtr commonAssetBundle_;
    bool isReady_ = false;

    // Of the current logical scene.
    SpriteTable spritesMap_;
    std::map<std::string, TexturePtr, std::less<>> textureMap_;
    std::map<std::string, TemplatePtr, std::less<>> objectsMap_;
    std::vector<ArchivePtr> resList_;
    std::vector<ArchivePtr> objectsList_;

    // Of the change under way.
    bool isChanging_ = false;
    bool withTransitionScene_ = true;
    std::string nextSceneName_;
    std::vector<std::string> manualRes_;
};

}  // namespace hall
