#pragma once

#include <map>

#include "engine/render/sprite.h"

namespace hall {

/// Sprites by "atlas/name" and by bare name. Where two have the same, the one added first answers.
class SpriteTable {
public:
    /// False when this atlas already has a sprite of that name.
    bool Add(const std::string& atlas, const SpritePtr& sprite) {
        sprites_.emplace(sprite->name, sprite);
        return sprites_.emplace(atlas + "/" + sprite->name, sprite).second;
    }

    SpritePtr Find(std::string_view name) const {
        const auto entry = sprites_.find(name);
        return entry == sprites_.end() ? nullptr : entry->second;
    }

    void Clear() { sprites_.clear(); }

private:
    std::map<std::string, SpritePtr, std::less<>> sprites_;
};

}  // namespace hall
