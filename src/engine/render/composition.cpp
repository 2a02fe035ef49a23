#include "engine/render/composition.h"

#include "engine/render/drawable.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/scene.h"

namespace hall {
namespace {

using Masks = std::vector<const SpriteMask*>;

/// What takes part in a frame, in the order of the scene's tree.
struct Cast {
    struct Entry {
        SortKey key;
        Drawable* drawable;
    };

    void Gather(const std::vector<Object*>& objects, LayerMask layers) {
        for (const Object* object : objects) {
            if (!object->IsActive()) continue;
            for (Component* component : object->Components()) {
                if (!component->IsRunning()) continue;
                if (auto* drawable = As<Drawable>(component)) {
                    if (layers.Has(object->layer)) drawables.push_back({drawable->Sorting(), drawable});
                } else if (const auto* mask = As<const SpriteMask>(component)) {
                    masks.push_back(mask);
                }
            }
            Gather(object->Children(), layers);
        }
    }

    Masks MasksFor(int order) const {
        Masks found;
        std::ranges::copy_if(masks, std::back_inserter(found), [order](auto* mask) { return mask->AppliesTo(order); });
        return found;
    }

    std::vector<Entry> drawables;
    Masks masks;
};

/// The upright rectangle round all the masks, with a little to spare for the pixels on its edge.
Rect BoundsOf(const Masks& masks) {
    constexpr Vec2 kSpare{0.03F, 0.03F};
    Vec2 min = masks.front()->Self().Position();
    Vec2 max = min;
    for (const SpriteMask* mask : masks) {
        const Rect bounds = mask->Self().ToWorld().Bounds(mask->sprite->InkBounds());
        min = {std::min(min.x, bounds.x), std::min(min.y, bounds.y)};
        max = {std::max(max.x, bounds.Max().x), std::max(max.y, bounds.Max().y)};
    }
    return Rect::Between(min - kSpare, max + kSpare);
}

/// The set's number; drawables behind the same masks share one.
int NumberOf(const Masks& set, std::vector<Masks>& known) {
    const auto index = std::ranges::find(known, set) - known.begin();
    if (index == std::ssize(known)) known.push_back(set);
    return static_cast<int>(index);
}

}  // namespace

Composition Compose(DrawList list, LayerMask layers) {
    Cast cast;
    cast.Gather(Service<Scene>().Roots(), layers);
    std::ranges::stable_sort(cast.drawables, {}, &Cast::Entry::key);

    std::vector<Masks> sets;
    for (const auto& [key, drawable] : cast.drawables) {
        const Masks masks = drawable->masking == Masking::None ? Masks{} : cast.MasksFor(key.order);
        const bool inside = drawable->masking == Masking::Inside;
        if (inside && masks.empty()) continue;
        if (!masks.empty()) list.SetMasking(drawable->masking, NumberOf(masks, sets));
        // A drink is often much larger than its glass, and pixels that are masked away cost as much as the others.
        if (inside) list.PushClip(BoundsOf(masks));
        Guarded([&list, drawable = drawable] { drawable->Draw(list); });
        if (inside) list.PopClip();
        list.SetMasking(Masking::None, 0);
    }

    Composition composition{std::move(list), {}};
    for (const Masks& set : sets) {
        DrawList& shapes = composition.maskSets.emplace_back(composition.list.View());
        for (const SpriteMask* mask : set) shapes.AddSprite(*mask->sprite, mask->Self().ToWorld(), kWhite);
    }
    return composition;
}

}  // namespace hall
