#pragma once

#include <map>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"

namespace hall {

/// `Sprites` is a sheet: a picture, and an XML file that says where its sprites lie.
enum class AssetType { Sprite, Texture2D, Sprites, AudioClip, Text, Bytes };

/// The packaged data folder, the built-in resources, the player's data folder and the temporary cache.
enum class AssetPath { PackagedData, BuiltIn, PersistentData, TemporaryCache };

/// One request to the `ResManager` and, once it is loaded, its result.
struct Asset {
    enum class MeshType { FullRect, Tight };

    Asset() = default;
    Asset(std::string address, AssetType kind, AssetPath source, bool isCached = false)
        : url(std::move(address)), type(kind), path(source), cached(isCached) {}

    /// The name of the source, with which the asset's key begins.
    std::string pathName() const;
    /// A sprite over the whole picture; null without a picture.
    SpritePtr CreateSprite(float pivot_x, float pivot_y) const;
    /// Releases this asset through the manager.
    void Dispose();

    std::string url;
    AssetType type = AssetType::Sprite;
    AssetPath path = AssetPath::PackagedData;

    std::map<std::string, SpritePtr> sprites;
    SpritePtr sprite;
    TexturePtr texture;
    ClipPtr audioClip;
    std::optional<std::string> text;
    std::optional<std::string> bytes;

    /// Our renderer draws every sprite as a rectangle and can read every picture back, so these two change no pixel.
    MeshType meshType = MeshType::FullRect;
    bool textureReadonly = true;
    /// How a `Texture2D` result goes on beyond its edges.
    TextureWrap warpMode = TextureWrap::Clamp;
    /// It survives `DisposeAll`, unless that is told otherwise.
    bool cached = false;
};

using AssetPtr = std::shared_ptr<Asset>;

}  // namespace hall
