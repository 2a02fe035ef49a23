#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/render/sprite.h"
#include "engine/system/errands.h"

namespace hall {

/// The cache lies in the data folder: the list in this file, and each game's logo and background in two folders,
/// named by the game's id.
constexpr std::string_view kCachedListFile = "/more_googleplay.txt";
/// The settings key of the last version that was cached whole.
constexpr std::string_view kCachedVersionKey = "MoreVersion";
constexpr size_t kMostListBytes = 256 << 10;

// The largest pictures that a cell takes: twice the size at which it shows them. That leaves room for sharper
// pictures, but not for ones that would only fill the memory and keep the worker busy for seconds.
constexpr PixelSize kLargestLogo{2 * 108, 2 * 108};
constexpr PixelSize kLargestBackground{2 * 434, 2 * 240};

/// The longest file that a picture no larger than `most` may have. A PNG need not be compressed, but it has no reason
/// to be much longer than its pixels.
constexpr size_t MostBytesOf(PixelSize most) {
    constexpr size_t kRoomForChunks = 64 << 10;
    return static_cast<size_t>(most.width) * most.height * sizeof(Pixel) + most.height + kRoomForChunks;
}

/// Reads and decodes the picture `folder` + `id` + ".png" of the data folder, off the main thread. The sprite is none
/// when the file is missing, damaged or too large.
Errand<SpritePtr> LoadCachedPicture(std::string_view folder, const std::string& id, PixelSize most);

/// The bytes of picture files, by their path in the data folder.
using PictureFiles = std::map<std::string, std::string>;

/// Replaces the cache in `dataFolder`, off the main thread. The list is written last, so that it never names a picture
/// that isn't there. The result is false when some of it could not be written.
Errand<bool> StoreCache(std::string dataFolder, std::string listText, PictureFiles pictures);

/// Says that the cache is no longer whole, so that the next run fetches it again.
void ForgetCache(std::string_view why);

}  // namespace hall
