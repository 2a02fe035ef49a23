#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/render/sprite.h"

namespace hall {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kClear{};
/// What the screen shows where nothing is drawn.
constexpr Pixel kBackdrop{255, 246, 227, 255};

void PrintTo(const Pixel& pixel, std::ostream* out);
testing::Matcher<Pixel> IsAbout(Pixel expected, int tolerance = 2);

/// The pixel of a screenshot that shows a point of the world.
Pixel PixelAt(const Image& screenshot, Vec2 world);

/// The greatest difference in any channel of any pixel; 255 for pictures of different sizes.
int Difference(const Image& a, const Image& b);
/// How many pixels differ by more than `tolerance` in some channel; all of them for pictures of different sizes.
int DifferingPixels(const Image& a, const Image& b, int tolerance);

/// Lets templates use these sprites, all 100 pixels square but the last two:
/// "red", "green", "blue" and "white"; "disc", white with a smooth edge; "flag", red over blue;
/// "wall", green, opaque and as large as any screen; "chequer", 300 x 201, with red and half-clear squares.
void UseTestSprites();

}  // namespace hall
