/*
 * Unpacks a zip in memory and builds shared textures, sprites and templates from its entries. In
 * an atlas the pages are read before the sprites, because a sprite names its page by index.
 * Whatever goes wrong on the way leaves FromBytes as one Fault that names the archive. Lookups
 * search the lists from the front and give null when nothing matches.
 */
#include "engine/assets/archive.h"

#include <algorithm>

#include "engine/assets/zip_reader.h"
#include "engine/core/fault.h"
#include "engine/system/files.h"

namespace hall {
namespace {

constexpr std::string_view kAtlasFile = "atlas.json";
constexpr std::string_view kTemplateEnding = ".json";

Vec2 PairOf(const Json& json) { return {json[0].Float(), json[1].Float()}; }

// Moves the packed bytes out of the page's entry instead of copying them. FromBytes is looping
// over the same vector meanwhile, which is fine as long as entries are neither added nor removed
// here.
TexturePtr ReadPage(const Json& page, std::vector<ZipEntry>& entries) {
    const std::string name = page["name"].String();
    const auto file = std::ranges::find(entries, name + ".zst", &ZipEntry::name);
    if (file == entries.end()) throw Fault("the page ", name, " is missing");
    const int width = page["size"][0].Int();
    const int height = page["size"][1].Int();
    return Texture::Packed(name, width, height, std::move(file->bytes));
}

SpritePtr ReadSprite(const Json& json, const std::vector<TexturePtr>& pages) {
    const Json source = json["source"];
    const Vec2 size = PairOf(json["size"]);
    const Vec2 pivot = PairOf(json["pivot"]);
    // The pivot changes from pixels to a share of the size, with y flipped: a pivot of (25, 10) in
    // a size of 100 by 50 becomes (0.25, 0.8). A page index out of range makes `at` throw, which
    // FromBytes reports as damage.
    Sprite sprite{.name = json["name"].String(),
                  .texture = pages.at(json["page"].Int()),
                  .source = {source[0].Int(), source[1].Int(), source[2].Int(), source[3].Int()},
                  .size = size,
                  .trim = PairOf(json["trim"]),
                  .pivot = {pivot.x / size.x, 1 - pivot.y / size.y},
                  .opaque = json.Has("opaque")};
    // The solid part of an opaque sprite leaves out a border of one pixel: a source of 64 by 32
    // gives {1, 1, 62, 30}. Parts listed under "solid" are added after it.
    if (sprite.opaque) sprite.solid = {{1, 1, sprite.source.width - 2, sprite.source.height - 2}};
    for (const auto& [key, parts] : {std::pair{"solid", &sprite.solid}, std::pair{"inked", &sprite.inked}}) {
        if (const Json list = json[key]; list.IsArray()) {
            for (const Json& part : list.Elements()) {
                parts->push_back({part[0].Int(), part[1].Int(), part[2].Int(), part[3].Int()});
            }
        }
    }
    if (const Json border = json["border"]; border.IsArray()) {
        sprite.border = {border[0].Float(), border[1].Float(), border[2].Float(), border[3].Float()};
    }
    return std::make_shared<Sprite>(std::move(sprite));
}

}  // namespace

ArchivePtr Archive::FromBytes(const std::string& path, std::string_view bytes, size_t offset) {
    auto archive = std::make_shared<Archive>();
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
    // "data/Cakes.zip" becomes "cakes.zip".
    archive->name_ = ToLower(path.substr(path.rfind('/') + 1));
    try {
        // The offset is capped at the end, so a file shorter than its prefix reaches Unzip as
        // empty data and is reported as cut short.
        std::vector<ZipEntry> entries = Unzip(bytes.substr(std::min(offset, bytes.size())));
        for (const ZipEntry& entry : entries) {
            if (entry.name == kAtlasFile) {
                const Json atlas = Json::Parse(entry.bytes);
                for (const Json& page : atlas["pages"].Elements()) {
                    archive->textures_.push_back(ReadPage(page, entries));
                }
                for (const Json& sprite : atlas["sprites"].Elements()) {
                    archive->sprites_.push_back(ReadSprite(sprite, archive->textures_));
                }
            } else if (entry.name.ends_with(kTemplateEnding)) {
                // The entry "menu.json" becomes the template "menu".
                const std::string name = entry.name.substr(0, entry.name.size() - kTemplateEnding.size());
                archive->templates_.push_back(std::make_shared<Template>(name, Json::Parse(entry.bytes)));
            }
        }
    } catch (const std::exception& error) {
        // Catches every standard exception, not just Fault, because `at` and other library calls
        // throw their own kinds.
        throw Fault("The archive ", path, " is damaged: ", error.what());
    }
    return archive;
}

ArchivePtr Archive::FromFile(const std::string& path, size_t offset) {
    if (const std::optional<std::string> bytes = ReadFile(path)) return FromBytes(path, *bytes, offset);
    throw Fault("The archive ", path, " can't be read");
}

SpritePtr Archive::FindSprite(std::string_view name) const {
    const auto found = std::ranges::find(sprites_, name, &Sprite::name);
    return found == sprites_.end() ? nullptr : *found;
}

TemplatePtr Archive::FindTemplate(std::string_view name) const {
    const auto found = std::ranges::find(templates_, name, &Template::Name);
    return found == templates_.end() ? nullptr : *found;
}

void Archive::Close() {
    textures_.clear();
    sprites_.clear();
    templates_.clear();
}

}  // namespace hall
