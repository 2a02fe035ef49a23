#pragma once

#include <string>

#include "engine/render/image.h"

namespace hall {

/// Pictures that cost far more to decode than their pixels need, as a hostile server would send them. Each is a sound
/// file of its kind; its pixels are transparent black (PNG) or grey (JPEG).

/// A PNG whose image data goes on, compressed, after its last row, until the file is about `bytes` long.
std::string PngWithLongImageData(PixelSize size, size_t bytes);
/// A PNG with `chunks` compressed text chunks, each of which unpacks to `textBytes`.
std::string PngWithTextChunks(PixelSize size, int chunks, size_t textBytes);
/// A progressive JPEG of `scans` scans, most of them one small scan over and over.
std::string JpegWithScans(PixelSize size, int scans);

}  // namespace hall
