/*
 * Draws the main camera's view when something that decides it has changed, and then only the parts
 * that differ where it can. DrawFrame gathers that state with Look, compares it with shown_, picks
 * a surface, updates it through UpdateFrame and presents it. The picture lives either in the
 * window or in frame_, and inWindow_ tells the other methods which. Since a new frame is drawn
 * over the last, shown_ has to describe what the current surface holds; resetting it forces a full
 * redraw.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/services.h"
#include "engine/render/camera.h"
#include "engine/render/changes.h"
#include "engine/render/gl/device.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/render/window_bars.h"

namespace hall {
namespace {}  // namespace

bool Renderer::DrawFrame() {
    Window* window = Services::Current().Find<Window>();
    if (window && !window->IsVisible()) return false;
    if (window && window->TakeDamage()) shown_.reset();

    // A window that keeps its picture is drawn in; any other is shown a picture drawn off screen.
    const bool inWindow = window && window->KeepsPicture();
    // On a switch between window and off screen, the surface about to be used does not hold the
    // last picture, so there is nothing to patch.
    if (inWindow != inWindow_.has_value()) shown_.reset();
    Showing showing = Look();
    // Leaving before inWindow_ is reset keeps LastFrame able to read the picture that is still
    // showing.
    if (showing == shown_) return false;
    const auto [left, top, width, height] = showing.picture;
    inWindow_.reset();
    if (inWindow) {
        // The surface is placed from the window's bottom: in a window 1000 high, a picture 700
        // high with its top at 100 starts at 200.
        inWindow_ = gl::Surface::InWindow({left, Service<Screen>().WindowHeight() - top - height, width, height});
        frame_.reset();
    } else if (!frame_ || frame_->Width() != width || frame_->Height() != height) {
        // A new target is transparent, but a changed size also changes showing.picture, so
        // UpdateFrame fills all of it.
        frame_ = std::make_unique<RenderTarget>(width, height, ChannelOrder::LikeWindow);
    }
    const Changes changes = UpdateFrame(showing);
    if (window) Present(*window, showing.picture, changes);
    // This comes last because UpdateFrame compares against the old value, and the move empties
    // showing.
    shown_ = std::move(showing);
    gl::StartQuickCopies();
    return true;
}

Image Renderer::Screenshot() {
    // Drawing into a target of its own leaves shown_, changes_ and the last frame as they were.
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
    // Where the picture lies, its background and its view bear on every pixel, so a change in one
    // of them means starting afresh instead of comparing compositions.
    const bool sameStage = shown_ && shown_->picture == showing.picture && shown_->background == showing.background &&
                           shown_->composition.list.View() == showing.composition.list.View();
    if (!sameStage) {
        changes_.Start(showing.composition, width, height);
        DrawPicture(showing);
        return std::nullopt;
    }
    std::vector<PixelRect> changes = changes_.Next(showing.composition);
    // An empty list differs from nullopt: it limits the drawing to no area, while nullopt covers
    // the whole picture.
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
    const auto read = [this](PixelRect area) { return ReadPicture(area); };

    if (inWindow_) {
        // The picture is there already, and the bars follow its edges.
        const bool bars = windowWidth > width || windowHeight > height;
        // Bars are redrawn when the whole picture may have changed, or when a changed area reaches
        // the edges that they are made from.
        if (bars && (!changes || std::ranges::any_of(*changes, [&](const PixelRect& area) {
                return ReachesBarEdges(area, width, height);
            }))) {
            DrawWindowBars(place, windowWidth, windowHeight, read);
        }
        return window.Present();
    }
    gl::ShowInWindow(*frame_, left, bottom);
    DrawWindowBars(place, windowWidth, windowHeight, read);
    window.Present();
}

}  // namespace hall
