/*
 * Passes each lookup on to the one `ResourcesManager` and keeps nothing itself, so that component
 * must exist whenever a screen asks.
 */
#include "framework/resources/resoureces_searcher.h"

#include "framework/resources/resources_manager.h"

namespace hall {

SpritePtr ResourecesSearcher::GetSprite(std::string_view name) const {
    return ResourcesManager::Instance()->GetSprite(name);
}

// The flag has no influence: both kinds of template lie in one table.
TemplatePtr ResourecesSearcher::GetObject(std::string_view name, bool /*isGameOrUI*/) const {
    return ResourcesManager::Instance()->GetObject(name);
}

TemplatePtr ResourecesSearcher::GetCommonObject(std::string_view name) const {
    return ResourcesManager::Instance()->GetCommonObject(name);
}

TexturePtr ResourecesSearcher::GetTexture2D(std::string_view name) const {
    return ResourcesManager::Instance()->GetTexture2D(name);
}

}  // namespace hall
