/*
 * Works the sauce bottle, the spoon and the paper for whichever food dish_ describes; object and
 * picture names are built from it. The UI calls in to load the bottle, fill the spoon and bake the
 * pieces. Control goes back through the two events hooked up in Start: a stroke of the bottle
 * offers Save, and the end of a spoon's turn runs ShowUI.
 */
#include "games/savoury/street_food/street_food_world.h"

#include <array>

#include "games/frame/sauce_trail.h"
#include "games/savoury/street_food/spoon.h"
#include "games/savoury/street_food/street_food_ui.h"
#include "kit/cues.h"
#include "kit/pictures.h"

namespace hall {
namespace {

/// The sauces, from number 1.
constexpr std::array fillColor{
    Color::Bytes(231, 71, 71),    // ketchup
    Color::Bytes(255, 206, 34),   // mustard
    Color::Bytes(177, 64, 19),    // barbecue
    Color::Bytes(238, 38, 71),    // chilli
    Color::Bytes(227, 96, 212),   // beetroot
    Color::Bytes(255, 255, 255),  // mayonnaise
};

}  // namespace

void StreetFoodWorld::Start() {
    MiniGameWorld::Start();
    Bottle().onStrokeBegun.Add(&uiContainer->Get<MiniGameUi>(), &MiniGameUi::ShowSaveBtn);
    Self().Get<Shaker>("ingregame/spoon").onShowUI.Add(this, &StreetFoodWorld::ShowUI);
}

// The sauce.

SauceTrail& StreetFoodWorld::Bottle() const { return Self().Get<SauceTrail>("saucegame/sauce"); }

void StreetFoodWorld::SetChooseSauce(int sauce) {
    // Sauce 3 of a food named "taco" uses "taco_sauce3" for the bottle, the same name with "_1"
    // for the flow and with "_2" for the art given to SetColor.
    const std::string picture = Text(dish_.food, "_sauce", sauce);
    SauceTrail& bottle = Bottle();
    SetPicture(bottle.Self(), picture);
    SetPicture(bottle.Child("flow"), picture, "_1");
    // Sauces count from 1 and the array from 0, so sauce 3 takes entry 2, barbecue. A number
    // outside 1 to 6 makes at() throw.
    bottle.SetColor(fillColor.at(sauce - 1), Art(picture, "_2"), Text(sauce));
    Show(bottle);
}

// The ingredients.

void StreetFoodWorld::ShowIngreGame() {
    Child("saucegame").Hide();
    Child("ingregame").Show();
}

void StreetFoodWorld::SetIngreNum(int ingredient) {
    auto& spoon = Self().Get<Spoon>("ingregame/spoon");
    const auto pictures = dish_.decorCandyNum.find(ingredient);
    spoon.SetCandyCount(pictures == dish_.decorCandyNum.end() ? 1 : pictures->second, ingredient);
    // Has to follow SetCandyCount, which sets the texName used here.
    for (const Object* piece : spoon.Child("main").Children()) SetPicture(*piece, spoon.texName, "_1");
    Show(spoon);
}

void StreetFoodWorld::ShowUI() {
    auto& gameUI = uiContainer->Get<StreetFoodUi>();
    gameUI.ShowSaveBtn();
    Show(*gameUI.ingreScroll);
}

void StreetFoodWorld::SaveDecor() {
    AimCameraAt(Food().Child(dish_.area));
    // Set before the bake, as the picture takes in only the layers the camera sees at that moment.
    CameraLayers() = {"cream"};
    BakeSolid(Food().Child("ColSprite"));
}

// The paper.

void StreetFoodWorld::ShowPaperGame() { Child("ingregame").Hide(); }

void StreetFoodWorld::Wrap(int paper) {
    Sounds().PlayChooseSound();
    ShowEffect("SparkleyellowFullScreen");
    SetPicture(Food().Child("paper"), dish_.food, "_paper", paper);
}

}  // namespace hall
