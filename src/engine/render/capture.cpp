/*
 * Renders what a camera sees into a texture of its own: the area is fitted to whole pixels, mapped
 * to the world, composed and drawn at once. The rehearsal sends a tiny sprite through the same
 * kind of target, with and without a mask.
 */
#include "engine/render/capture.h"

#include "engine/core/services.h"
#include "engine/render/camera.h"
#include "engine/render/composition.h"
#include "engine/render/gl/context.h"
#include "engine/render/mask_coverage.h"

namespace hall {
namespace {

/// A size of 450 pixels may come out of a projection as 449.9999.
constexpr float kSizeTolerance = 0.005F;
constexpr float kLongestSide = 8192;

}  // namespace

TexturePtr Capture(const Camera& camera, Rect area) {
    const Vec2 size{std::floor(area.width + kSizeTolerance), std::floor(area.height + kSizeTolerance)};
    // Written as a negation so that a size that is not a number fails too.
    if (!(size.x >= 1 && size.y >= 1 && size.x <= kLongestSide && size.y <= kLongestSide)) return nullptr;

    // Both sides scale by the width's rounding, which keeps the pixels square: 450.6 by 300.9
    // gives a 450 by 300 texture that shows 450.6 by 300.4.
    const Rect shown = Rect::Around(area.Centre(), size * (area.width / size.x));
    DrawList list(Rect::Between(ScreenToWorld(shown.Min(), &camera), ScreenToWorld(shown.Max(), &camera)));
    list.PushClip(WorldView(&camera));
    const Composition composition = Compose(std::move(list), camera.cullingMask);

    auto picture = std::make_shared<RenderTarget>(static_cast<int>(size.x), static_cast<int>(size.y));
    MaskCoverage coverage;
    picture->Draw(composition.list, std::nullopt,
                  coverage.Update(composition.maskSets, picture->Width(), picture->Height()));
    ++Service<CaptureCount>().taken;
    return picture;
}

void RehearseCapture() {
    if (!gl::Started()) return;
    // Like real pictures, these are no power of two in size.
    constexpr int kSide = 3;
    const SpritePtr sprite = Sprite::FromTexture(std::make_shared<Texture>(Image(kSide, kSide)));
    DrawList list(sprite->Bounds());
    for (const Masking masking : {Masking::None, Masking::Inside}) {
        list.SetMasking(masking, 0);
        list.AddSprite(*sprite, {}, kWhite);
    }
    // Stands for mask set 0, used above. The sprite's own texture will do, since the result is
    // thrown away.
    const Texture* coverage = sprite->texture.get();
    RenderTarget(kSide, kSide).Draw(list, std::nullopt, {&coverage, 1});
}

}  // namespace hall
