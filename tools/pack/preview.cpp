/*
 * Makes one PNG to look at from a drawing file or a folder of them: climbs from the source to the
 * style sheet, reads the drawings, drops those the filters reject, and rasterises the rest through
 * the cache onto a sheet.
 */
#include "pack/preview.h"

#include <algorithm>

#include "pack/art_library.h"
#include "pack/contact_sheet.h"
#include "pack/content_error.h"

namespace hall::pack {
namespace {

/// The nearest folder upwards that has the style sheet.
Path ArtFolderOf(const Path& source) {
    // The path is made absolute first, since a relative one would run out of parents too early.
    // The root has no relative part and ends the climb.
    for (Path folder = absolute(source); folder.has_relative_path(); folder = folder.parent_path()) {
        if (exists(folder / "style.css")) return folder;
    }
    if (exists(Path("content/art/style.css"))) return "content/art";
    throw ContentError(source, "no folder above it has a style.css");
}

}  // namespace

void Preview(const Path& source, const Path& sheet, const std::vector<std::string>& filters, const Cache& cache) {
    const ArtLibrary library(ArtFolderOf(source));
    auto drawings = library.Read(is_directory(source) ? FilesUnder(source, ".svg") : std::vector{source});
    std::erase_if(drawings, [&](const Drawing& drawing) {
        const auto matches = [&](const std::string& filter) { return drawing.name.find(filter) != std::string::npos; };
        return !filters.empty() && std::ranges::none_of(filters, matches);
    });
    // Reached both when the folder holds no drawing and when no name passes the filters.
    if (drawings.empty()) throw ContentError(source, "there is no sprite to show");
    WriteFile(sheet, DrawContactSheet(drawings, Rasterise(drawings, cache)).EncodePng());
}

}  // namespace hall::pack
