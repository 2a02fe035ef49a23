#include "engine/render/window_bars.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "engine/render/gl/device.h"
#include "engine/render/texture.h"

namespace hall {
namespace {

/// How far into the picture the bars take their colours from, and how many bands of them they keep from top to bottom.
constexpr int kEdgeWidth = 24;
constexpr int kBands = 24;
/// The columns of a bar's picture, from the game's edge outwards: the colours fade into a paler, softer tone of
/// their own, so that the bars go on with the screen's colours without drawing the eye.
constexpr int kFade = 8;
constexpr int kBlurPasses = 4;
/// How many bands above and below a band take part in its median: anything the game draws over its edge that is
/// shorter than this many bands (a handle, a curtain, a shelf's jar) leaves the bars alone.
constexpr int kMedianReach = 4;

Pixel Quieter(Pixel colour, float fade) {
    const float grey = (colour.r + colour.g + colour.b) / 3.0F;
    const auto tone = [&](uint8_t channel) {
        const float softened = channel + (grey - channel) * (0.08F + 0.08F * fade);
        const float paled = softened * (0.98F - 0.02F * fade) + (255 - channel) * 0.12F * fade;
        return static_cast<uint8_t>(std::clamp(paled, 0.0F, 255.0F));
    };
    return {tone(colour.r), tone(colour.g), tone(colour.b), 255};
}

/// The picture's edge, averaged into bands, softened, and fading away from it.
Image BarPicture(const Image& edge) {
    std::vector<std::array<float, 3>> bands(kBands);
    const int height = edge.Height();
    for (int band = 0; band < kBands; ++band) {
        const int first = band * height / kBands;
        const int last = std::max(first + 1, (band + 1) * height / kBands);
        std::array<float, 3> sum{};
        for (int y = first; y < std::min(last, height); ++y) {
            for (int x = 0; x < edge.Width(); ++x) {
                const Pixel& pixel = edge.At(x, y);
                sum[0] += pixel.r, sum[1] += pixel.g, sum[2] += pixel.b;
            }
        }
        const float count = static_cast<float>(std::max(1, (std::min(last, height) - first) * edge.Width()));
        bands[band] = {sum[0] / count, sum[1] / count, sum[2] / count};
    }
    // The median of the bands about each, channel by channel: it keeps where the wall meets the floor, and drops
    // whatever sits on the edge for a short stretch.
    {
        const auto before = bands;
        std::vector<float> window;
        for (int band = 0; band < kBands; ++band) {
            for (int c = 0; c < 3; ++c) {
                window.clear();
                for (int near = std::max(band - kMedianReach, 0); near <= std::min(band + kMedianReach, kBands - 1);
                     ++near) {
                    window.push_back(before[near][c]);
                }
                const auto middle = window.begin() + static_cast<std::ptrdiff_t>(window.size() / 2);
                std::nth_element(window.begin(), middle, window.end());
                bands[band][c] = *middle;
            }
        }
    }
    // A small blur, so that no shelf or sprite shows through as a stripe.
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        const auto before = bands;
        for (int band = 0; band < kBands; ++band) {
            const auto& up = before[std::max(band - 1, 0)];
            const auto& down = before[std::min(band + 1, kBands - 1)];
            for (int c = 0; c < 3; ++c) bands[band][c] = (up[c] + 2 * before[band][c] + down[c]) / 4;
        }
    }
    Image picture(kFade, kBands);
    for (int band = 0; band < kBands; ++band) {
        const Pixel colour{static_cast<uint8_t>(bands[band][0]), static_cast<uint8_t>(bands[band][1]),
                           static_cast<uint8_t>(bands[band][2]), 255};
        for (int x = 0; x < kFade; ++x) picture.At(x, band) = Quieter(colour, static_cast<float>(x) / (kFade - 1));
    }
    return picture;
}

/// The average of a strip of the picture, quietened: for the bars above and below it.
Color QuietAverage(const Image& strip) {
    std::array<double, 3> sum{};
    for (const Pixel& pixel : strip.Pixels()) sum[0] += pixel.r, sum[1] += pixel.g, sum[2] += pixel.b;
    const double count = std::max<double>(1, static_cast<double>(strip.Pixels().size()));
    const Pixel quiet = Quieter({static_cast<uint8_t>(sum[0] / count), static_cast<uint8_t>(sum[1] / count),
                                 static_cast<uint8_t>(sum[2] / count), 255},
                                1);
    return Color::Bytes(quiet.r, quiet.g, quiet.b);
}

}  // namespace

bool ReachesBarEdges(PixelRect area, int width, int height) {
    return area.x < kEdgeWidth || area.x + area.width > width - kEdgeWidth || area.y < kEdgeWidth ||
           area.y + area.height > height - kEdgeWidth;
}

void DrawWindowBars(PixelRect place, int windowWidth, int windowHeight, const std::function<Image(PixelRect)>& read) {
    const auto [left, top, width, height] = place;
    const int bottom = windowHeight - top - height;
    const int right = windowWidth - left - width;
    const int edge = std::min(kEdgeWidth, width);
    if (left > 0 || right > 0) {
        const Texture leftBar(BarPicture(read({0, 0, edge, height})));
        const Texture rightBar(BarPicture(read({width - edge, 0, edge, height})));
        gl::StretchInWindow(leftBar, {0, bottom, left, height}, true);
        gl::StretchInWindow(rightBar, {left + width, bottom, right, height}, false);
    }
    if (top > 0 || bottom > 0) {
        gl::FillWindow({0, bottom + height, windowWidth, top}, QuietAverage(read({0, 0, width, edge})));
        gl::FillWindow({0, 0, windowWidth, bottom}, QuietAverage(read({0, height - edge, width, edge})));
    }
}

}  // namespace hall
