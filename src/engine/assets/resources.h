#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"

namespace hall {

class Archive;
class Texture;
struct Sprite;

/// The built-in resources: what is there from the first frame, without an archive being loaded. A service.
///
/// A resource is known by its path without an extension: "Language/cakeinfo", "Font/English", "Sound/Effect/button",
/// "Scenes/GameScene". A missing one gives none, silently; a damaged one is logged as well.
class Resources {
public:
    /// Uses the folder "data" beside the program.
    Resources();
    explicit Resources(std::string packagedFolder);

    /// The folder of all packaged data, without a closing slash. The resources are in its "Resources".
    const std::string& PackagedFolder() const { return packagedFolder_; }
    /// False when the content has not been packed.
    bool IsPresent() const { return !files_.empty(); }

    /// The bytes of a text, a font or a clip.
    std::optional<std::string> Read(std::string_view path) const;
    TemplatePtr LoadTemplate(std::string_view path);
    /// A picture file.
    std::shared_ptr<const Texture> LoadTexture(std::string_view path) const;
    /// A picture file, or one sprite of an atlas: "Atlas/builtin/spark".
    std::shared_ptr<const Sprite> LoadSprite(std::string_view path);
    /// Every sprite of the atlas or picture at this path, or of those in this folder.
    std::vector<std::shared_ptr<const Sprite>> LoadSprites(std::string_view path);

    /// Whether there is such a resource, in a file with this extension (".ogg").
    bool HasFile(std::string_view path, std::string_view extension) const;

    /// Frees the pixels of the built-in atlases, such as those of the splash. Their sprites stay good.
    void UnloadPictures() const;

private:
    const Archive* AtlasAt(const std::string& path);

    std::string packagedFolder_;
    std::map<std::string, std::string, std::less<>> files_;
    std::map<std::string, TemplatePtr, std::less<>> templates_;
    std::map<std::string, std::shared_ptr<const Archive>, std::less<>> atlases_;
};

}  // namespace hall
