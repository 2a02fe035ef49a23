#pragma once

#include "pack/archive_writer.h"
#include "pack/rasteriser.h"

namespace hall::pack {

/// Packs the sprites onto pages and returns the entries of the atlas's archive: a PNG for each page, and "atlas.json",
/// which says where each sprite lies. The first page is named like the atlas; a sprite that is also a texture fills a
/// page of its own name.
std::vector<ArchiveEntry> BuildAtlas(const std::string& name, const std::vector<Drawing>& drawings,
                                     const std::vector<Raster>& rasters);

/// Everything that decides what `BuildAtlas` returns.
Fingerprint FingerprintOf(const std::vector<Drawing>& drawings);

}  // namespace hall::pack
