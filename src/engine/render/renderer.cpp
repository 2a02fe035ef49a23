#include "engine/render/renderer.h"

#include "engine/core/services.h"
#include "engine/render/camera.h"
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
    if (window) {
        DrawInto(*window, showing);
    } else {
        const auto [x, y, width, height] = showing.picture;
        if (!shown_ || shown_->picture != showing.picture) offscreen_ = std::make_unique<RenderTarget>(width, height);
        DrawInto(*offscreen_, showing);
    }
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

void Renderer::DrawInto(RenderTarget& target, const Showing& showing) {
    const auto& [list, maskSets] = showing.composition;
    target.Draw(list, showing.background, coverage_.Update(maskSets, target.Width(), target.Height()));
}

void Renderer::DrawInto(Window& window, const Showing& showing) {
    const auto& [list, maskSets] = showing.composition;
    const int windowWidth = Service<Screen>().WindowWidth();
    const int windowHeight = Service<Screen>().WindowHeight();
    const auto [left, top, width, height] = showing.picture;
    const int bottom = windowHeight - top - height;

    const auto coverage = coverage_.Update(maskSets, width, height);
    gl::Draw(list, {nullptr, {left, bottom, width, height}, showing.background, coverage});
    for (const PixelRect bar : {PixelRect{0, 0, left, windowHeight},
                                {left + width, 0, windowWidth - left - width, windowHeight},
                                {0, 0, windowWidth, bottom},
                                {0, bottom + height, windowWidth, top}}) {
        gl::FillWindow(bar, kBarColor);
    }
    window.Present();
}

}  // namespace hall
