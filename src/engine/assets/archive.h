#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/template.h"

namespace hall {

class Archive;
using ArchivePtr = std::shared_ptr<Archive>;

/// The assets of one packed file: an atlas, or a set of templates. Pictures are decoded when they are first needed.
///
/// The data is a zip. An atlas has a ".zst" file for each page and "atlas.json"; every other JSON file is a template.
class Archive {
public:
    /// Opens the data that starts at `offset` in the file's bytes. Throws a `Fault` that names `path` when it is
    /// missing or damaged. Both may be called from any thread.
    static ArchivePtr FromBytes(const std::string& path, std::string_view bytes, size_t offset);
    static ArchivePtr FromFile(const std::string& path, size_t offset);

    /// The file's name, in lower case.
    const std::string& Name() const { return name_; }
    const std::vector<TexturePtr>& Textures() const { return textures_; }
    const std::vector<SpritePtr>& Sprites() const { return sprites_; }
    const std::vector<TemplatePtr>& Templates() const { return templates_; }

    SpritePtr FindSprite(std::string_view name) const;
    TemplatePtr FindTemplate(std::string_view name) const;

    /// Lets go of the assets. Those that were taken from the archive stay good for as long as somebody holds them.
    void Close();

private:
    std::string name_;
    std::vector<TexturePtr> textures_;
    std::vector<SpritePtr> sprites_;
    std::vector<TemplatePtr> templates_;
};

}  // namespace hall
