#include "games/savoury/taco/taco_world.h"

#include "games/savoury/taco/taco_ui.h"
#include "kit/pictures.h"

namespace hall {
namespace {

constexpr Vec2 kFoldedTaco{0, -1};
constexpr Vec2 kDishUnderFold{0, -0.3F};

/// The overlay is the same picture, tinted dark, so that it fits a shrimp as well as a steak.
void ShowMeat(const Object& meat, const SpritePtr& picture) {
    PictureOf(meat).sprite = picture;
    PictureOf(meat.Child("mask")).sprite = picture;
}

}  // namespace

void tacogameC::Start() {
    StreetFoodWorld::Start();
    gameUI = uiContainer->Get<UI_tacogame>();
}

void tacogameC::SetMeat(int meat) {
    ShowMeat(Child("frygame/pan/meat"), Art("taco_meat", meat, "_1"));
    ShowMeat(Food().Child("meat"), Art("taco_meat", meat, "_3"));
}

void tacogameC::Fry() {
    Child("frygame/stove/fire").Show();
    Child("frygame/stove/smoke").Show();
    gameUI->progress->GenerateAmount();
    frying_.Start(*gameUI->progress, Child("frygame/pan/meat/mask"));
}

void tacogameC::ShowSauceGame() {
    frying_.Stop();
    PictureOf(Food().Child("meat/mask")).color = PictureOf(Child("frygame/pan/meat/mask")).color;
    Child("frygame").Hide();
    Child("saucegame").Show();
    Food().Show();
}

void tacogameC::SetChoosepaper(int paper) {
    Wrap(paper);
    Object& taco = Food();
    SetPicture(taco, "taco1");
    taco.Child("bg").Show();
    taco.SetLocalPosition(kFoldedTaco);
    taco.Child("dish").SetLocalPosition(kDishUnderFold);

    // Sauce on the half that has been folded up would be left lying on the dish.
    taco.Child("mask").Show();
    for (const Object* layer : taco.Child("sauce").Children()) PictureOf(*layer).masking = Masking::Inside;
}

}  // namespace hall
