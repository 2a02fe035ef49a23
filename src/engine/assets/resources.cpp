/*
 * Lists the packaged files once, when constructed, under their paths without extension, and
 * answers later requests from that list. Templates and atlases are kept after their first load,
 * while bytes and single pictures are read again on each call. A zip among the files is treated as
 * an atlas, whose sprites are addressed as if it were a folder.
 */
#include "engine/assets/resources.h"

#include <SDL_filesystem.h>

#include <algorithm>
#include <filesystem>

#include "engine/assets/archive.h"
#include "engine/core/fault.h"
#include "engine/system/files.h"

namespace hall {
namespace {

std::string FolderOfProgram() {
    // SDL allocates this path and ends it with a separator, so "data" can be appended directly. If
    // SDL gives null, the folder is relative to the working directory.
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetBasePath(), SDL_free);
    return folder ? folder.get() : "";
}

}  // namespace

Resources::Resources() : Resources(FolderOfProgram() + "data") {}

Resources::Resources(std::string packagedFolder) : packagedFolder_(std::move(packagedFolder)) {
    const std::filesystem::path root = packagedFolder_ + "/Resources";
    // With an error code, a missing folder gives an empty listing instead of an exception; files_
    // then stays empty and IsPresent is false.
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, missing)) {
        // "Font/English.ttf" is listed as "Font/English". Files that differ only in extension
        // share a key, and the one visited last replaces the others.
        if (entry.is_regular_file()) files_[entry.path().lexically_relative(root).replace_extension()] = entry.path();
    }
}

std::optional<std::string> Resources::Read(std::string_view path) const {
    const auto file = files_.find(path);
    return file == files_.end() ? std::nullopt : ReadFile(file->second);
}

TemplatePtr Resources::LoadTemplate(std::string_view path) {
    if (const auto known = templates_.find(path); known != templates_.end()) return known->second;
    const std::optional<std::string> text = Read(path);
    if (!text) return nullptr;
    try {
        // The right side is evaluated first, so a template that fails to parse leaves no null
        // entry behind. It is parsed and logged again at the next request.
        return templates_[std::string(path)] = std::make_shared<Template>(std::string(path), Json::Parse(*text));
    } catch (const Fault& fault) {
        LogError("The resource ", path, " is damaged: ", fault.what());
        return nullptr;
    }
}

TexturePtr Resources::LoadTexture(std::string_view path) const {
    if (!HasFile(path, ".png") && !HasFile(path, ".jpg")) return nullptr;
    if (std::optional<Image> image = Image::Decode(Read(path).value_or(""))) {
        return std::make_shared<Texture>(std::move(*image), std::string(path.substr(path.rfind('/') + 1)));
    }
    LogError("The resource ", path, " is damaged: it is not a picture");
    return nullptr;
}

SpritePtr Resources::LoadSprite(std::string_view path) {
    // "Atlas/builtin/spark" is split into the atlas "Atlas/builtin" and the sprite "spark". Once
    // the atlas is found, a sprite it lacks gives null without a search for a picture file.
    const size_t slash = path.rfind('/');
    if (const Archive* atlas = AtlasAt(std::string(path.substr(0, slash)))) {
        return atlas->FindSprite(path.substr(slash + 1));
    }
    return Sprite::FromTexture(LoadTexture(path));
}

std::vector<SpritePtr> Resources::LoadSprites(std::string_view path) {
    std::vector<SpritePtr> sprites;
    for (const auto& [name, file] : files_) {
        // The added slash keeps "Atlas/cake" from also matching "Atlas/cakes".
        if (name != path && !name.starts_with(Text(path, '/'))) continue;
        if (const Archive* atlas = AtlasAt(name)) {
            sprites.insert(sprites.end(), atlas->Sprites().begin(), atlas->Sprites().end());
        } else if (SpritePtr picture = Sprite::FromTexture(LoadTexture(name))) {
            sprites.push_back(std::move(picture));
        }
    }
    return sprites;
}

void Resources::UnloadPictures() const {
    for (const auto& [path, atlas] : atlases_) {
        // An atlas that failed to load is kept as null.
        if (atlas) std::ranges::for_each(atlas->Textures(), &Texture::Unload);
    }
}

bool Resources::HasFile(std::string_view path, std::string_view extension) const {
    const auto file = files_.find(path);
    return file != files_.end() && file->second.ends_with(extension);
}

const Archive* Resources::AtlasAt(const std::string& path) {
    if (!HasFile(path, ".zip")) return nullptr;
    // The entry is made before loading, so a damaged atlas stays null and is not opened again at
    // every request.
    const auto [entry, isNew] = atlases_.try_emplace(path);
    if (isNew) Guarded([&, &atlas = entry->second] { atlas = Archive::FromFile(files_.at(path), 0); });
    return entry->second.get();
}

}  // namespace hall
