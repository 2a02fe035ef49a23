#pragma once

#include "framework/loader/asset.h"
#include "framework/on_demand.h"

namespace hall {

/// Loads single assets from four sources, a few at a time, and remembers both what it has loaded and what failed.
/// It stands beside the scene archives of the `ResourcesManager`.
///
/// Any callback may be empty. Releasing an asset lets go of its results, which end when nobody else holds them.
class ResManager : public OnDemand<ResManager> {
public:
    static constexpr const char* kObjectName = "[ResManager]";
    using Asset = hall::Asset;
    using AssetType = hall::AssetType;
    using AssetPath = hall::AssetPath;
    using AssetCallback = std::function<void(const AssetPtr&)>;
    using Group = std::vector<AssetPtr>;
    using FailureCallback = std::function<void(const std::string& url)>;

    static void Describe(Schema<ResManager>& schema);
    static bool IsInited() { return Existing() != nullptr; }

    /// The addresses of the three folders, each with a closing slash. Empty for a folder that this run does not have.
    static std::string streamingAssetPath();
    static std::string persistentDataPath();
    static std::string temporaryCachePath();
    static std::string GetPathName(AssetPath path);
    std::string GetPath(AssetPath path) const;

    /// `onLoaded` gets the first asset that was loaded from this source and url, which need not be `asset`. A key that
    /// is loaded already, or has failed, answers at once.
    void LoadAsset(const AssetPtr& asset, const AssetCallback& onLoaded, const AssetCallback& onLoadFailed = {});
    /// The callbacks get the members in the order in which they ended. One that failed is there as it was asked for.
    void LoadGroup(const Group& assetGroup, const std::function<void(const Group&)>& onLoaded,
                   const std::function<void(const Group&, float)>& onProgress = {});
    AssetPtr GetAsset(const std::string& url, AssetPath path) const;

    /// A picture of the packaged data folder, outside the tables and the limit on loads.
    void LoadTexture2DFromStreamingAsset(const std::string& url, std::function<void(TexturePtr)> onLoaded,
                                         bool isAsyncInIOS = false, bool readOnly = true,
                                         FailureCallback onLoadFailed = {});
    void LoadSpriteFromStreamingAsset(const std::string& url, const std::function<void(SpritePtr)>& onLoaded,
                                      float pivot_x = 0.5F, float pivot_y = 0.5F, bool isAsyncInIOS = false,
                                      FailureCallback onLoadFailed = {});

    void DisposeAsset(const std::string& url, AssetPath path);
    void DisposeAsset(const AssetPtr& asset);
    void DisposeAsset(const TexturePtr& texture);
    void DisposeAsset(const SpritePtr& sprite);
    /// Also ends every load under way, without a callback, and forgets the failures.
    void DisposeAll(bool containCache);

    /// Lets an asset that failed be tried again.
    void RemoveFailedAsset(const std::string& url, AssetPath path) { failed_.erase(KeyOf(url, path)); }
    void ClearFailedAssets() { failed_.clear(); }

    static std::string& ReverseBytes(std::string& bytes);

    /// Put between a source's root and an asset's url.
    std::string searchPath;
    bool disposeAssetsOnSceneLoad = true;
    /// Try a picture's byte-reversed ".txt" form first.
    bool priorityLoadEncrypted = false;
    /// From 1 to 20.
    int maxLoadingCount = 5;
    /// Log progress and failures.
    bool debug = true;

protected:
    void Open() override;

private:
    static std::string KeyOf(const std::string& url, AssetPath path) { return GetPathName(path) + url; }

    Routine Load(AssetPtr asset, AssetCallback onLoaded, AssetCallback onLoadFailed);
    Routine Read(Asset& asset, bool& loaded);
    Routine AwaitOtherLoad(AssetPtr asset, AssetCallback onLoaded, AssetCallback onLoadFailed);
    Routine LoadLoosePicture(std::string url, std::function<void(TexturePtr)> onLoaded, FailureCallback onLoadFailed);
    void CountLoads(int change);
    void Trace(const std::string& line) const;
    void OnSceneReplaced();

    // By key; a key is in one of them at most.
    std::map<std::string, AssetPtr> loading_;
    std::map<std::string, AssetPtr> loaded_;
    std::map<std::string, AssetPtr> failed_;
    int currentCount_ = 0;
};

}  // namespace hall
