#pragma once

#include <optional>
#include <set>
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

/// The largest picture taken from the server: well above the sizes that app stores ask of icons and banners, and
/// known from the header before a pixel is decoded.
constexpr PixelSize kLargestPicture{2048, 2048};
/// What a cell keeps of a picture: twice the size at which it shows it. That leaves room for sharp pictures, and the
/// memory stays what the cells need however large the server's are.
constexpr PixelSize kKeptLogo{2 * 108, 2 * 108};
constexpr PixelSize kKeptBackground{2 * 434, 2 * 240};

/// Reads and decodes the picture `folder` + `id` + ".png" of the data folder, off the main thread, shrunk to `kept`.
/// The sprite is none when the file is missing, is no PNG, or is damaged or too large.
Errand<SpritePtr> LoadCachedPicture(std::string_view folder, const std::string& id, PixelSize kept);

/// The pictures of a new version wait in this folder of the data folder until all have come, so that a later run
/// need not fetch them again. The version is named in a file inside.
constexpr std::string_view kNextVersionFolder = "/MoreImage/next";

/// Readies the waiting room for the pictures of `version`, off the main thread, and says which of them are there
/// already, by their path in the cache (as "/MoreImage/logo/a.png"). Those of any other version go. None when the data
/// folder can't be written.
Errand<std::optional<std::set<std::string>>> OpenNextVersion(std::string dataFolder, std::string version);

/// Checks a picture from the server and puts it in the waiting room as `file`, off the main thread; one larger than
/// `kept` is shrunk to fit.
/// The result is empty on success, or says what is wrong.
Errand<std::string> KeepPicture(std::string dataFolder, std::string file, std::string bytes, PixelSize kept);

/// Makes the waiting version the cache, off the main thread: its pictures `files` take their places, the list is
/// written after them, so that it never names a picture that isn't there, and the pictures of games that it doesn't
/// list go. The result is false when some of it could not be written.
Errand<bool> StoreCache(std::string dataFolder, std::string listText, std::set<std::string> files);

/// Says that the cache is no longer whole, so that the next run fetches it again.
void ForgetCache(std::string_view why);

}  // namespace hall
