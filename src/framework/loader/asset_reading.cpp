/*
 * Gets an asset's bytes from an address or from the built-in resources, and turns them into the
 * fields that its type uses. For files, `Fetch` tries up to two stored forms and `Decode`
 * interprets what came back; a sheet needs both its XML and its picture before decoding starts.
 * The routines write through references across several frames, so the asset and the `loaded` flag
 * must outlive them.
 */
#include "framework/loader/asset_reading.h"

#include <algorithm>
#include <array>

#include "engine/assets/resources.h"
#include "engine/assets/xml.h"
#include "engine/core/fault.h"
#include "engine/core/services.h"
#include "engine/system/web.h"

namespace hall {
namespace {

constexpr std::string_view kReversedEnding = ".txt";
constexpr std::string_view kSheetEnding = ".xml";
// 64 << 20 is 67,108,864 bytes, or 64 MiB, for one reply.
constexpr WebLimits kAssetLimits{.bytes = 64 << 20};

/// A file in one of its two forms.
struct Fetched {
    std::string address;
    std::string bytes;
    // Tells which form was fetched, not what the bytes look like. Only `DecodePicture` acts on it.
    bool reversed = false;
};

// The address is a copy that lives as long as the routine, while `file` belongs to the caller. A
// failed request leaves `file` empty.
Routine FetchForm(std::string address, bool reversed, std::optional<Fetched>& file) {
    if (reversed) address += kReversedEnding;
    const WebRequest request = WebGet(address, kAssetLimits);
    while (!request.IsDone()) co_await NextFrame();
    if (request.Response().Ok()) file = Fetched{address, request.Response().body, reversed};
}

/// Tries one form, and on a failure the other given.
Routine Fetch(std::string address, bool firstReversed, bool thenReversed, std::optional<Fetched>& file) {
    // With true and then false, "a.png" is looked for as "a.png.txt" and then as "a.png". The
    // first success ends the search.
    for (const bool reversed : {firstReversed, thenReversed}) {
        const Routine fetch = FetchForm(address, reversed, file);
        co_await fetch;
        if (file) break;
    }
}

TexturePtr DecodePicture(Fetched file, const Asset& asset) {
    // `file` is this function's own copy, so turning it round leaves the caller's bytes alone.
    if (file.reversed) std::ranges::reverse(file.bytes);
    std::optional<Image> image = Image::Decode(file.bytes);
    if (!image) throw Fault(file.address, " is not a picture");
    // "fruit/apple.png" gives the name "apple.png". Without a slash, `rfind` returns `npos`, which
    // plus one is 0, so the whole url is the name.
    auto texture = std::make_shared<Texture>(std::move(*image), asset.url.substr(asset.url.rfind('/') + 1));
    if (asset.type == AssetType::Texture2D) texture->wrap = asset.warpMode;
    return texture;
}

SpritePtr CutSprite(const XmlElement& description, const TexturePtr& sheet) {
    const auto pixels = [&](const std::string& attribute, int most) {
        const std::optional<float> value = ParseFloat(Trim(description.Attribute(attribute)));
        // Written as a negated range so that NaN, which fails every comparison, is refused as
        // well.
        if (!value || !(*value >= 0 && *value <= static_cast<float>(most))) {
            throw Fault("the ", attribute, " of ", description.Attribute("name"), " is not within the picture");
        }
        return static_cast<int>(*value);
    };
    Sprite sprite{.name = description.Attribute("name"), .texture = sheet};
    // A sprite described as "fruit/apple" is stored and looked up as "fruit_apple".
    std::ranges::replace(sprite.name, '/', '_');
    const int x = pixels("x", sheet->Width());
    const int y = pixels("y", sheet->Height());
    // The limits shrink with the position: on a sheet 100 wide, x = 30 allows a width of at most
    // 70, so the rectangle can't leave the picture.
    sprite.source = {x, y, pixels("width", sheet->Width() - x), pixels("height", sheet->Height() - y)};
    sprite.size = {static_cast<float>(sprite.source.width), static_cast<float>(sprite.source.height)};
    return std::make_shared<Sprite>(std::move(sprite));
}

std::map<std::string, SpritePtr> ReadSpritesByXML(const Fetched& description, const TexturePtr& sheet) {
    try {
        const XmlElement document = XmlElement::Parse(description.bytes);
        const XmlElement* atlas = document.Select("TextureAtlas");
        if (!atlas) throw Fault("it has no <TextureAtlas>");
        std::map<std::string, SpritePtr> sprites;
        for (const XmlElement& child : atlas->children) {
            const SpritePtr sprite = CutSprite(child, sheet);
            // When two entries share a name, the later one wins.
            sprites[sprite->name] = sprite;
        }
        return sprites;
    } catch (const Fault& fault) {
        throw Fault(description.address, " does not describe a sheet: ", fault.what());
    }
}

/// `picture` is the sheet's, when the asset is one. Throws a `Fault` for bytes that don't decode.
void Decode(Asset& asset, const Fetched& file, const std::optional<Fetched>& picture) {
    switch (asset.type) {
        case AssetType::Sprite:
            asset.texture = DecodePicture(file, asset);
            asset.sprite = Sprite::FromTexture(asset.texture);
            break;
        case AssetType::Texture2D: asset.texture = DecodePicture(file, asset); break;
        case AssetType::Sprites: {
            // `picture` is present here, because `ReadFromFiles` gives up on a sheet without one.
            const TexturePtr sheet = DecodePicture(*picture, asset);
            // The sheet stays in a local until the XML has been read, so a fault there leaves the
            // asset's results untouched.
            asset.sprites = ReadSpritesByXML(file, sheet);
            asset.texture = sheet;
            break;
        }
        case AssetType::AudioClip:
            asset.audioClip = MakeClip(asset.url, file.bytes);
            if (!asset.audioClip) throw Fault(file.address, " is not a sound");
            break;
        case AssetType::Text: asset.text = file.bytes; break;
        case AssetType::Bytes: asset.bytes = file.bytes; break;
    }
}

bool ReadResource(Asset& asset, const std::string& path) {
    Resources& resources = Service<Resources>();
    const auto readText = [&] {
        const auto isKind = [&](const char* extension) { return resources.HasFile(path, extension); };
        // Only these three extensions count as text; a path that exists under another one gives
        // nothing.
        return std::ranges::any_of(std::array{".json", ".txt", ".xml"}, isKind) ? resources.Read(path) : std::nullopt;
    };
    switch (asset.type) {
        case AssetType::Sprite:
            asset.sprite = resources.LoadSprite(path);
            if (asset.sprite) asset.texture = asset.sprite->texture;
            return asset.sprite != nullptr;
        case AssetType::Texture2D: return (asset.texture = resources.LoadTexture(path)) != nullptr;
        case AssetType::Sprites:
            for (const SpritePtr& sprite : resources.LoadSprites(path)) asset.sprites[sprite->name] = sprite;
            // A sheet without sprites counts as not loaded.
            return !asset.sprites.empty();
        case AssetType::AudioClip:
            return (asset.audioClip = MakeClip(path, resources.Read(path).value_or(""))) != nullptr;
        case AssetType::Text: return (asset.text = readText()).has_value();
        case AssetType::Bytes: return (asset.bytes = readText()).has_value();
    }
    return false;
}

}  // namespace

Routine ReadFromFiles(Asset& asset, FileSource source, bool& loaded) {
    const bool isSheet = asset.type == AssetType::Sprites;
    const std::string address = source.root + asset.url;
    std::optional<Fetched> file;
    const Routine fetch = Fetch(address, source.reversedFirst && !isSheet, !source.reversedFirst, file);
    co_await fetch;
    // A sheet's address has to end in ".xml", since the picture's address is made by cutting that
    // ending off.
    if (!file || (isSheet && !address.ends_with(kSheetEnding))) co_return;

    std::optional<Fetched> picture;
    if (isSheet) {
        // "ui/fruit.xml" leads to "ui/fruit.png".
        const std::string pictureAddress = address.substr(0, address.size() - kSheetEnding.size()) + ".png";
        const Routine fetchPicture = Fetch(pictureAddress, source.reversedFirst, !source.reversedFirst, picture);
        co_await fetchPicture;
        if (!picture) co_return;
    }
    Guarded([&] {
        Decode(asset, *file, picture);
        // Set last, so a fault while decoding leaves it false.
        loaded = true;
    });
}

Routine ReadFromResources(Asset& asset, std::string resourcePath, bool& loaded) {
    // Every type but a sheet waits a frame before it is read.
    if (asset.type != AssetType::Sprites) co_await NextFrame();
    loaded = ReadResource(asset, resourcePath);
}

}  // namespace hall
