#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/template.h"
#include "framework/singleton.h"

namespace hall {

class Texture;
struct Sprite;

/// Where the screens look up art and templates by name. Each call goes on to the `ResourcesManager`, which logs what
/// it can't find and answers with null.
class ResourecesSearcher : public Singleton<ResourecesSearcher> {
public:
    /// By its bare name, the common atlases first; or by "atlas/name".
    std::shared_ptr<const Sprite> GetSprite(std::string_view name) const;
    /// A template of the current logical scene. World pieces and UI pieces are found alike.
    TemplatePtr GetObject(std::string_view name, bool isGameOrUI = true) const;
    TemplatePtr GetCommonObject(std::string_view name) const;
    /// A drawing that was packed with texture="true".
    std::shared_ptr<const Texture> GetTexture2D(std::string_view name) const;
};

}  // namespace hall
