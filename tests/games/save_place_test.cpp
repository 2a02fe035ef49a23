#include <map>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_rect.h"
#include "support/kitchen.h"

namespace hall {
namespace {

/// A game, a long order of it, and the world objects that make the dish and what it stands in.
struct Dish {
    std::string food;
    int level;
    std::vector<std::string> parts;
};

/// Whether any opaque pixel of the sprites under `root` lies within `reach` of a point of the disc.
class Ink {
public:
    bool Touches(const Object& root, Vec2 centre, float radius) {
        return std::ranges::any_of(root.AllWithin<SpriteRenderer>(), [&](const SpriteRenderer* renderer) {
            return renderer->IsRunning() && renderer->sprite && renderer->size == Vec2{} &&
                   Touches(*renderer, centre, radius);
        });
    }

    /// Whether any opaque pixel of the object's own sprite lies within `area`.
    bool Touches(const Object& piece, const Rect& area) {
        const auto* renderer = piece.TryGet<SpriteRenderer>();
        const float radius = std::max(area.width, area.height);
        return renderer && renderer->IsRunning() && renderer->sprite && renderer->size == Vec2{} &&
               Touches(*renderer, area.Centre(), radius, &area);
    }

private:
    bool Touches(const SpriteRenderer& renderer, Vec2 centre, float radius, const Rect* within = nullptr) {
        const Sprite& sprite = *renderer.sprite;
        const Image& ink = InkOf(sprite);
        if (ink.Empty()) return false;
        const Rect bounds = sprite.InkBounds();
        const Affine toLocal = renderer.Self().ToWorld().Inverse();
        constexpr float kStep = 0.03F;
        for (float y = -radius; y <= radius; y += kStep) {
            for (float x = -radius; x <= radius; x += kStep) {
                if (within ? !within->Contains(centre + Vec2{x, y}) : x * x + y * y > radius * radius) continue;
                Vec2 local = toLocal.Point(centre + Vec2{x, y});
                if (renderer.flipX) local.x = -local.x;
                if (renderer.flipY) local.y = -local.y;
                if (!bounds.Contains(local)) continue;
                const auto column = static_cast<int>((local.x - bounds.x) / bounds.width * ink.Width());
                const auto row = static_cast<int>((bounds.Max().y - local.y) / bounds.height * ink.Height());
                if (ink.At(std::min(column, ink.Width() - 1), std::min(row, ink.Height() - 1)).a > 128) return true;
            }
        }
        return false;
    }

    const Image& InkOf(const Sprite& sprite) {
        auto [place, isNew] = inks_.try_emplace(&sprite);
        if (isNew) place->second = sprite.ReadInk();
        return place->second;
    }

    std::map<const Sprite*, Image> inks_;
};

// Save is pressed at the end of every step: it stands beside the dish, clear of it, and never covers it.
TEST(SavePlace, TheTickStandsClearOfTheDish) {
    const std::vector<Dish> dishes = {
        {"burger", 40, {"frygame", "ingregame/burger", "ingregame/shadow"}},
        {"hotdog", 40, {"frygame", "board", "hotdog"}},
        {"taco", 40, {"frygame", "taco"}},
        {"pizza", 40, {"board", "pizza", "frygame", "cutgame", "boxgame"}},
        {"popsicle", 40, {"popsicle", "freezegame", "dish"}},
    };
    for (const auto& [width, height] : {std::pair{768, 1024}, {540, 1200}}) {
        for (const Dish& dish : dishes) {
            SCOPED_TRACE(Text(dish.food, " at ", width, "x", height));
            Kitchen kitchen(dish.food, dish.level, {.width = width, .height = height});
            Ink ink;
            std::set<std::string> touched;
            int frame = 0;
            kitchen.player.runFrame = [&] {
                kitchen.run.Step();
                if (++frame % 15 != 0) return;
                Object& save = kitchen.run.UiRoot().Child("CommonUI/SaveBtn");
                if (!save.IsActive()) return;
                const Rect tick = RectOf(save).WorldArea();
                // The disc of the picture, and a little air round it.
                const float radius = std::min(tick.width, tick.height) * 0.45F + 0.08F;
                for (const std::string& part : dish.parts) {
                    Object* piece = kitchen.run.WorldRoot().Find(part);
                    if (piece && piece->IsActive() && ink.Touches(*piece, tick.Centre(), radius)) {
                        touched.insert(Text(kitchen.player.Ui<MiniGameUi>().currentStep, ": ", part));
                    }
                }
            };
            kitchen.player.Cook();
            EXPECT_THAT(touched, testing::IsEmpty());
        }
    }
}

// The order lies over the top of the screen. A machine that hangs from above rests below it while the child watches
// it, on the shortest screen and with an order as long as two rows, which reach down to the portrait's foot.
TEST(HangingMachines, RestBelowTheOrder) {
    const std::vector<Dish> dishes = {
        {"bubble", 40, {"ingregame/machine", "ingregame/machine/open"}},
        {"juice", 40, {"juicegame/machine/head", "juicegame/machine/fruit", "juicegame/machine/open"}},
        {"popsicle", 40, {"flavorgame/machine/flavor", "flavorgame/machine/open"}},
    };
    for (const auto& [width, height] : {std::pair{768, 1024}, {540, 1200}}) {
        for (const Dish& dish : dishes) {
            SCOPED_TRACE(Text(dish.food, " at ", width, "x", height));
            Kitchen kitchen(dish.food, dish.level, {.width = width, .height = height});
            Ink ink;
            std::set<std::string> touched;
            std::map<std::string, Vec2> last;
            int frame = 0;
            kitchen.player.runFrame = [&] {
                kitchen.run.Step();
                if (++frame % 10 != 0) return;
                Object& hud = kitchen.run.UiRoot().Child("CommonUI");
                Rect order = RectOf(hud.Child("menu")).WorldArea();
                const float foot = RectOf(hud.Child("person")).WorldArea().y - 0.2F;
                order = Rect{order.x, foot, order.width, order.Max().y - foot};
                for (const std::string& part : dish.parts) {
                    Object* piece = kitchen.run.WorldRoot().Find(part);
                    if (!piece || !piece->IsActive()) continue;
                    // Only where it stays: on its way in or out it may pass behind the order.
                    const Vec2 at = piece->Position();
                    const bool resting = last.contains(part) && last[part] == at;
                    last[part] = at;
                    if (resting && ink.Touches(*piece, order)) {
                        touched.insert(Text(kitchen.player.Ui<MiniGameUi>().currentStep, ": ", part));
                    }
                }
            };
            kitchen.player.Cook();
            EXPECT_THAT(touched, testing::IsEmpty());
        }
    }
}

}  // namespace
}  // namespace hall
