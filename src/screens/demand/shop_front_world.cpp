// The pictures of the shop front. The customers are in demand_world.cpp.
#include "engine/core/text.h"
#include "engine/render/sprite_renderer.h"
#include "kit/pictures.h"
#include "screens/demand/demand_world.h"

namespace hall {
namespace {

// Items from 1 up have art. For 0 the result is a null sprite, which empties the place it is put
// in.
SpritePtr ItemArt(std::string_view family, int item, std::string_view layer = {}) {
    return item > 0 ? Art(family, item, layer) : nullptr;
}

void Put(Object& place, SpritePtr picture) { PictureOf(place).sprite = std::move(picture); }

}  // namespace

// The first layer decides for both: without it the old view and the old wall stay together, and no
// half-changed background appears.
void demandsceneC::ChangeBG(int item) {
    const SpritePtr view = ItemArt("wall", item, "_1");
    if (!view) return;
    Put(Child("BG"), view);
    Put(Child("BG/wall"), ItemArt("wall", item, "_2"));
}

// Unlike the smaller places, the table is never emptied, so a null picture is dropped here.
void demandsceneC::Changetable(int item) {
    if (const SpritePtr table = ItemArt("table", item)) Put(Child("BG/table"), table);
}

// The art family is "bells", although the place and the category are "bell".
void demandsceneC::Changebell(int item) { Put(Child("BG/bell"), ItemArt("bells", item)); }

void demandsceneC::Changecushion(int item) { Put(Child("BG/cushion"), ItemArt("cushion", item)); }

// This item has two layers, one on the place itself and one on its child "bg", and 0 empties both.
void demandsceneC::Changesaving(int item) {
    Put(Child("BG/saving"), ItemArt("saving", item, "_1"));
    Put(Child("BG/saving/bg"), ItemArt("saving", item, "_2"));
}

void demandsceneC::ChangeDecorate(int item) { Put(Child("BG/decorate"), ItemArt("decorate", item)); }

void demandsceneC::Changevase(int item) { Put(Child("BG/vase"), ItemArt("vase", item)); }

}  // namespace hall
