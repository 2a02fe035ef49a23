/*
 * Connects the current run's sprite and scene lookups to the loaded archives and the packaged
 * resources.
 */
#include "engine/assets/asset_lookup.h"

#include "engine/assets/resources.h"
#include "engine/scene/scene.h"

namespace hall {
namespace {

SpritePtr FindSprite(const std::string& name) {
    // The service may not be filled in yet, and calling an empty std::function would throw.
    const auto& findLoaded = Service<LoadedSprites>().find;
    if (SpritePtr loaded = findLoaded ? findLoaded(name) : nullptr) return loaded;
    // "spark" and "builtin/spark" both become "Atlas/builtin/spark".
    return Service<Resources>().LoadSprite((name.starts_with("builtin/") ? "Atlas/" : "Atlas/builtin/") + name);
}

}  // namespace

void UsePackagedAssets() {
    Service<SpriteLookup>().find = FindSprite;
    Service<Scene>().sceneSource = [](const std::string& name) {
        return Service<Resources>().LoadTemplate("Scenes/" + name);
    };
}

}  // namespace hall
