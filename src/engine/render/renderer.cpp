#include "engine/render/renderer.h"

#include "engine/core/services.h"
#include "engine/render/camera.h"
#include "engine/render/changes.h"
#include "engine/render/gl/device.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"

namespace hall {
namespace {

constexpr Color kBarColor = Color::Bytes(91, 52, 38);

}  // namespace

bool Renderer::DrawFrame() {
    Window* window = Services::Current().Find<Window>();
    if (window && !window->IsVisible()) return false;
    if (window && window->TakeDamage()) shown_.reset();

    Showing showing = Look();
    if (showing == shown_) return false;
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
    if (!frame_ || frame_->Width() != width || frame_->Height() != height) {
        frame_ = std::make_unique<RenderTarget>(width, height, ChannelOrder::LikeWindow);
    }
    const bool sameStage = shown_ && shown_->picture == showing.picture && shown_->background == showing.background &&
                           shown_->composition.list.View() == showing.composition.list.View();
    if (!sameStage) {
        DrawInto(*frame_, showing);
        return std::nullopt;
    }
    std::vector<PixelRect> changes = ChangedAreas(shown_->composition, showing.composition, width, height);
    DrawInto(*frame_, showing, changes);
    return changes;
}

void Renderer::DrawInto(RenderTarget& target, const Showing& showing, std::optional<std::span<const PixelRect>> areas) {
    const auto& [list, maskSets] = showing.composition;
    target.Draw(list, showing.background, coverage_.Update(maskSets, target.Width(), target.Height()), areas);
}

void Renderer::Present(Window& window, PixelRect place, const Changes& changes) {
    const int windowWidth = Service<Screen>().WindowWidth();
    const int windowHeight = Service<Screen>().WindowHeight();
    const auto [left, top, width, height] = place;
    const int bottom = windowHeight - top - height;

    // A window that still shows the last picture, bars and all, needs only what has changed: copies cost by the pixel.
    if (changes && window.KeepsPicture()) {
        gl::ShowInWindow(*frame_, left, bottom, *changes);
        return window.Present();
    }
    const PixelRect whole{0, 0, width, height};
    gl::ShowInWindow(*frame_, left, bottom, {&whole, 1});
    for (const PixelRect bar : {PixelRect{0, 0, left, windowHeight},
                                {left + width, 0, windowWidth - left - width, windowHeight},
                                {0, 0, windowWidth, bottom},
                                {0, bottom + height, windowWidth, top}}) {
        gl::FillWindow(bar, kBarColor);
    }
    window.Present();
}

}  // namespace hall
