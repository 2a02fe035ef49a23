#pragma once

#include <functional>
#include <string_view>

#include "engine/render/sprite.h"

namespace hall {

/// The sprites of the archives that are loaded just now. A service, filled in by whoever loads them.
struct LoadedSprites {
    /// Gives none, silently, for an unknown name.
    std::function<SpritePtr(std::string_view name)> find;
};

/// Makes the current run take its engine scenes from the built-in resources "Scenes/...", and the sprites that
/// templates name from the loaded archives or else the built-in atlas.
/// "builtin/name" is the built-in sprite whatever is loaded.
void UsePackagedAssets();

}  // namespace hall
