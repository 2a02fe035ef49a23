#include "engine/render/renderer.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/services.h"
#include "engine/render/camera.h"
#include "engine/render/changes.h"
#include "engine/render/gl/device.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"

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

bool Renderer::DrawFrame() {
    Window* window = Services::Current().Find<Window>();
    if (window && !window->IsVisible()) return false;
    if (window && window->TakeDamage()) shown_.reset();

    // A window that keeps its picture is drawn in; any other is shown a picture drawn off screen.
    const bool inWindow = window && window->KeepsPicture();
    if (inWindow != inWindow_.has_value()) shown_.reset();
    Showing showing = Look();
    if (showing == shown_) return false;
    const auto [left, top, width, height] = showing.picture;
    inWindow_.reset();
    if (inWindow) {
        inWindow_ = gl::Surface::InWindow({left, Service<Screen>().WindowHeight() - top - height, width, height});
        frame_.reset();
    } else if (!frame_ || frame_->Width() != width || frame_->Height() != height) {
        frame_ = std::make_unique<RenderTarget>(width, height, ChannelOrder::LikeWindow);
    }
    const Changes changes = UpdateFrame(showing);
    if (window) Present(*window, showing.picture, changes);
    shown_ = std::move(showing);
    return true;
}

Image Renderer::Screenshot() {
    const Showing showing = Look();
    RenderTarget target(showing.picture.width, showing.picture.height);
    DrawInto(target, showing);
    return target.Read();
}

Image Renderer::LastFrame() const {
    if (inWindow_) return inWindow_->Read({0, 0, inWindow_->Width(), inWindow_->Height()});
    return frame_ ? frame_->Read() : Image();
}

void Renderer::Finish() { gl::Finish(); }

Renderer::Showing Renderer::Look() {
    const Screen& screen = Service<Screen>();
    const Camera* camera = Camera::Main();
    const Rect view = WorldView();
    return {Compose(DrawList(view, screen.Size().x / view.width), camera ? camera->cullingMask : LayerMask::All()),
            (camera ? camera->background : Camera::kDefaultBackground).WithAlpha(1), screen.Picture()};
}

Renderer::Changes Renderer::UpdateFrame(const Showing& showing) {
    const auto [x, y, width, height] = showing.picture;
    const bool sameStage = shown_ && shown_->picture == showing.picture && shown_->background == showing.background &&
                           shown_->composition.list.View() == showing.composition.list.View();
    if (!sameStage) {
        changes_.Start(showing.composition, width, height);
        DrawPicture(showing);
        return std::nullopt;
    }
    std::vector<PixelRect> changes = changes_.Next(showing.composition);
    DrawPicture(showing, changes);
    return changes;
}

void Renderer::DrawPicture(const Showing& showing, std::optional<std::span<const PixelRect>> areas) {
    if (!inWindow_) return DrawInto(*frame_, showing, areas);
    const auto& [list, maskSets] = showing.composition;
    const auto coverage = coverage_.Update(maskSets, inWindow_->Width(), inWindow_->Height());
    DrawOn(*inWindow_, list, showing.background, coverage, areas);
}

void Renderer::DrawInto(RenderTarget& target, const Showing& showing, std::optional<std::span<const PixelRect>> areas) {
    const auto& [list, maskSets] = showing.composition;
    target.Draw(list, showing.background, coverage_.Update(maskSets, target.Width(), target.Height()), areas);
}

Image Renderer::ReadPicture(PixelRect area) const { return inWindow_ ? inWindow_->Read(area) : frame_->Read(area); }

void Renderer::Present(Window& window, PixelRect place, const Changes& changes) {
    const int windowWidth = Service<Screen>().WindowWidth();
    const int windowHeight = Service<Screen>().WindowHeight();
    const auto [left, top, width, height] = place;
    const int bottom = windowHeight - top - height;

    if (inWindow_) {
        // The picture is there already, and the bars follow its edges.
        const bool bars = windowWidth > width || windowHeight > height;
        if (bars && (!changes || std::ranges::any_of(*changes, [&](const PixelRect& area) {
                return area.x < kEdgeWidth || area.x + area.width > width - kEdgeWidth || area.y < kEdgeWidth ||
                       area.y + area.height > height - kEdgeWidth;
            }))) {
            DrawBars(place, windowWidth, windowHeight);
        }
        return window.Present();
    }
    gl::ShowInWindow(*frame_, left, bottom);
    DrawBars(place, windowWidth, windowHeight);
    window.Present();
}

void Renderer::DrawBars(PixelRect place, int windowWidth, int windowHeight) const {
    const auto [left, top, width, height] = place;
    const int bottom = windowHeight - top - height;
    const int right = windowWidth - left - width;
    const int edge = std::min(kEdgeWidth, width);
    if (left > 0 || right > 0) {
        const Texture leftBar(BarPicture(ReadPicture({0, 0, edge, height})));
        const Texture rightBar(BarPicture(ReadPicture({width - edge, 0, edge, height})));
        gl::StretchInWindow(leftBar, {0, bottom, left, height}, true);
        gl::StretchInWindow(rightBar, {left + width, bottom, right, height}, false);
    }
    if (top > 0 || bottom > 0) {
        gl::FillWindow({0, bottom + height, windowWidth, top}, QuietAverage(ReadPicture({0, 0, width, edge})));
        gl::FillWindow({0, 0, windowWidth, bottom}, QuietAverage(ReadPicture({0, height - edge, width, edge})));
    }
}

}  // namespace hall
