// The pictures of the shop front. The customers are in demand_world.cpp.
#include "engine/core/text.h"
#include "engine/render/sprite_renderer.h"
#include "framework/resources/resoureces_searcher.h"
#include "screens/demand/demand_world.h"

namespace hall {
namespace {

SpritePtr PictureOf(std::string_view family, int item, std::string_view layer = {}) {
    return item > 0 ? ResourecesSearcher::Instance().GetSprite(Text(family, item, layer)) : nullptr;
}

void Put(Object& place, SpritePtr picture) { place.Get<SpriteRenderer>().sprite = std::move(picture); }

}  // namespace

void demandsceneC::ChangeBG(int item) {
    const SpritePtr view = PictureOf("wall", item, "_1");
    if (!view) return;
    Put(Child("BG"), view);
    Put(Child("BG/wall"), PictureOf("wall", item, "_2"));
}

void demandsceneC::Changetable(int item) {
    if (const SpritePtr table = PictureOf("table", item)) Put(Child("BG/table"), table);
}

void demandsceneC::Changebell(int item) { Put(Child("BG/bell"), PictureOf("bells", item)); }

void demandsceneC::Changecushion(int item) { Put(Child("BG/cushion"), PictureOf("cushion", item)); }

void demandsceneC::Changesaving(int item) {
    Put(Child("BG/saving"), PictureOf("saving", item, "_1"));
    Put(Child("BG/saving/bg"), PictureOf("saving", item, "_2"));
}

void demandsceneC::ChangeDecorate(int item) { Put(Child("BG/decorate"), PictureOf("decorate", item)); }

void demandsceneC::Changevase(int item) { Put(Child("BG/vase"), PictureOf("vase", item)); }

}  // namespace hall
