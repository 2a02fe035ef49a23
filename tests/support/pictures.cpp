#include "support/pictures.h"

#include <map>

#include "engine/core/services.h"
#include "engine/render/camera.h"

namespace hall {
namespace {

int Difference(Pixel a, Pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

MATCHER_P2(IsWithin, expected, tolerance, "is about " + testing::PrintToString(expected)) {
    return Difference(arg, expected) <= tolerance;
}

SpritePtr Paint(int width, int height, const std::function<Pixel(int x, int y)>& pixelAt, bool opaque = false) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.At(x, y) = pixelAt(x, y);
    }
    Sprite sprite = *Sprite::FromTexture(std::make_shared<Texture>(std::move(image)));
    sprite.opaque = opaque;
    return std::make_shared<Sprite>(sprite);
}

Pixel DiscPixel(int x, int y) {
    const float inside = 49 - Distance({static_cast<float>(x), static_cast<float>(y)}, {49.5F, 49.5F});
    const auto level = static_cast<uint8_t>(std::clamp(inside, 0.0F, 1.0F) * 255);
    return {level, level, level, level};
}

SpritePtr MakeSprite(const std::string& name) {
    const std::map<std::string, Pixel> plain{
        {"red", kRed}, {"green", kGreen}, {"blue", kBlue}, {"white", {255, 255, 255, 255}}};
    if (plain.contains(name)) return Paint(100, 100, [pixel = plain.at(name)](int, int) { return pixel; });
    if (name == "disc") {
        auto disc = std::make_shared<Sprite>(*Paint(100, 100, DiscPixel));
        disc->solid = {{18, 18, 64, 40}, {18, 58, 64, 24}};  // the square well inside its edge, in two
        return disc;
    }
    if (name == "flag") return Paint(100, 100, [](int, int y) { return y < 50 ? kRed : kBlue; });
    const auto green = [](int, int) { return kGreen; };
    if (name == "wall") return Paint(768, 1708, green, /*opaque=*/true);
    if (name == "chequer") {
        return Paint(300, 201, [](int x, int y) { return (x / 10 + y / 10) % 2 ? kRed : Pixel{0, 0, 128, 128}; });
    }
    return nullptr;
}

}  // namespace

void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << '(' << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ')';
}

testing::Matcher<Pixel> IsAbout(Pixel expected, int tolerance) { return IsWithin(expected, tolerance); }

Pixel PixelAt(const Image& screenshot, Vec2 world) {
    const Vec2 screen = WorldToScreen(world);
    return screenshot.Crop({static_cast<int>(screen.x), screenshot.Height() - 1 - static_cast<int>(screen.y), 1, 1})
        .At(0, 0);
}

int Difference(const Image& a, const Image& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return 255;
    const Pixel* other = b.Pixels().data();
    int greatest = 0;
    for (const Pixel pixel : a.Pixels()) greatest = std::max(greatest, Difference(pixel, *other++));
    return greatest;
}

int DifferingPixels(const Image& a, const Image& b, int tolerance) {
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return static_cast<int>(std::max(a.Pixels().size(), b.Pixels().size()));
    const Pixel* other = b.Pixels().data();
    return static_cast<int>(
        std::ranges::count_if(a.Pixels(), [&](Pixel pixel) { return Difference(pixel, *other++) > tolerance; }));
}

void UseTestSprites() { Service<SpriteLookup>().find = MakeSprite; }

}  // namespace hall
