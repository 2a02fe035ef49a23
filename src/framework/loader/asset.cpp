/*
 * Makes sprites from an asset's picture, and leaves its source name and its release to the
 * `ResManager`.
 */
#include "framework/loader/asset.h"

#include "framework/loader/res_manager.h"

namespace hall {

std::string Asset::pathName() const { return ResManager::GetPathName(path); }

SpritePtr Asset::CreateSprite(float pivot_x, float pivot_y) const {
    return Sprite::FromTexture(texture, {pivot_x, pivot_y});
}

void Asset::Dispose() { ResManager::Instance().DisposeAsset(url, path); }

}  // namespace hall
