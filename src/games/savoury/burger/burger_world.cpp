/*
 * Fries the patty, then builds the burger on it from a column of sauces and ingredients. A press
 * in the column hands a copy to the finger; on release the copy is aimed, moved over the stack,
 * and turned into the next layer by AddLayer. The placing_ flag is up from a good release until
 * that layer lands, and holds back new picks and the closing of the burger. completeNum, the
 * number of the next free layer, fixes where everything lands, while the lists of chosen items
 * feed the judging.
 */
#include "games/savoury/burger/burger_world.h"

#include <limits>

#include "framework/timers/schedule_manager.h"
#include "games/frame/drag_copy.h"
#include "games/savoury/burger/burger_ui.h"
#include "kit/cues.h"
#include "kit/pictures.h"
#include "kit/touch/sprite_touch.h"

namespace hall {
namespace {

// The column: choices 1 to 7 are ingredients, and the rest sauces.
constexpr int kLastIngredient = 7;
constexpr int kFirstSauce = 8;
constexpr int kLastSauce = 11;
constexpr float kInView = -3.14F;
constexpr float kOutOfView = -5.5F;
constexpr float kSlideSeconds = 0.5F;
constexpr Color kUsedUp = Color::Bytes(144, 144, 144);

constexpr int kMostLayers = 10;
constexpr float kSauceThickness = 0.05F;
constexpr float kLayerThickness = 0.2F;
constexpr float kBottleAboveStack = 1.5F;
constexpr float kPlaceSeconds = 0.3F;

constexpr Score kOffCentre{.stars = 0.5F, .coins = 10, .reaction = Reaction::Near};
// The limits rise and the last is infinite, so an aim always finds a zone; LandSauce relies on
// that when it uses the result unchecked.
constexpr AimZone kSauceZones[] = {
    {0.2F, "_4", {.stars = 1, .coins = 20}},
    {0.4F, "_3", kOffCentre},
    {0.6F, "_2", kOffCentre},
    {std::numeric_limits<float>::infinity(), "_1", kOffCentre},
};

}  // namespace

void burgergameC::Describe(Schema<burgergameC>& schema) {
    schema.Inherit<MiniGameWorld>()
        .Handler("sauceSpriteClick", &burgergameC::sauceSpriteClick)
        .Handler("ingreSpriteClick", &burgergameC::ingreSpriteClick);
}

void burgergameC::Start() {
    MiniGameWorld::Start();
    burgerTrans = Child("ingregame/burger");
    gameUI = uiContainer->Get<UI_burgergame>();
    Bottle().Self().Get<SpriteDrag>().OnEndDragAction.Add(this, &burgergameC::sauceEndDrag);
    Slice().Self().Get<SpriteDrag>().OnEndDragAction.Add(this, &burgergameC::EndDrag);
    // A slice leaves the column while it is dragged and must be put back if the drag is given up.
    // The bottle needs no such handler, since its choice stays in the column.
    Slice().onAbandoned.Add(this, &burgergameC::ReturnIngredient);
}

Object& burgergameC::StackLayer(int number) const { return burgerTrans->Child(Text(number)); }
Object& burgergameC::Choice(int number) const { return Child(Text("ingregame/choose/", number, "/ingre")); }
DragCopy& burgergameC::Bottle() const { return Self().Get<DragCopy>("sauceDrag"); }
DragCopy& burgergameC::Slice() const { return Self().Get<DragCopy>("ingrespritedrag"); }

// The fryer.

void burgergameC::Fry(const progressC& bar) {
    Child("frygame/meat/oil").Show();
    Child("frygame/BG/bubble").Show();
    frying_.Start(bar, Child("frygame/meat/mask"));
}

void burgergameC::ShowIngreGame() {
    frying_.Stop();
    Object& patty = Child("frygame/meat");
    patty.Child("oil").Hide();
    // The patty has to leave the fryer's stage before that stage is hidden, or it would vanish
    // with it. Its position is cleared after the move because it counts from the new parent.
    patty.SetParent(&StackLayer(0));
    patty.SetLocalPosition({});
    Child("frygame").Hide();
    Child("ingregame").Show();
}

// The column and the stack.

void burgergameC::SetChooseLock(int lastIngredient, int lastSauce) {
    for (int choice = 1; choice <= kLastSauce; ++choice) {
        // Each choice is held against the limit of its own kind. With a last ingredient of 4 and a
        // last sauce of 9, choices 5 to 7 and 10 to 11 are hidden.
        if (choice > (choice < kFirstSauce ? lastIngredient : lastSauce)) Choice(choice).Hide();
    }
}

void burgergameC::SlideChoices(int first, int last, float x) const {
    for (int choice = first; choice <= last; ++choice) {
        Object* place = Choice(choice).Parent();
        // A new slide may start within the half second of an earlier one, as when the burger is
        // closed early. Two slides would otherwise pull the same place towards different ends.
        tween::Kill(place);
        tween::LocalMoveX(place, x, kSlideSeconds);
    }
}

// Reached when a sauce lands, or when Save skips the sauce. The flag set here makes the next Save
// close the burger.
void burgergameC::ShowIngre() {
    gameUI->ischooseIngre = true;
    Child("ingregame/target").Hide();
    SlideChoices(kFirstSauce, kLastSauce, kOutOfView);
    SlideChoices(1, kLastIngredient, kInView);
}

void burgergameC::HideIngre() { SlideChoices(1, kLastSauce, kOutOfView); }

bool burgergameC::PickUp(DragCopy& copy, const SpriteTouch& pressed) {
    // The column can still be caught as it slides away from a closed burger.
    if (placing_ || gameUI->currentStep != "chooseingre") return false;
    // Any copy still out is given up before a new number is set, because ReturnIngredient reads
    // the old number to know which choice to show again.
    Bottle().Abandon();
    Slice().Abandon();
    // The pressed picture is named "ingre" in every row; the choice number is the name of its
    // parent.
    const int choice = ItemNumber(pressed.Self().Parent()->name);
    copy.PickUp(choice, Art("burger_ingre", choice), pressed.Self().Position());
    return true;
}

std::optional<Aim> burgergameC::AimOf(const DragCopy& copy) const {
    // Layers 1 to 10 can be filled. After the tenth, completeNum is 11 and each release counts as
    // a miss.
    return completeNum <= kMostLayers ? Aim::Of(copy.Self(), "burger") : std::nullopt;
}

Object& burgergameC::AddLayer(SpritePtr picture, float thickness) {
    Object& layer = StackLayer(completeNum);
    PictureOf(layer).sprite = std::move(picture);
    // TopLayer still means the layer below here, so completeNum may go up only afterwards. A sauce
    // and then an ingredient on the patty lie 0.05 and 0.25 above it.
    layer.SetLocalPosition(TopLayer().LocalPosition() + Vec2{0, thickness});
    ++completeNum;
    placing_ = false;
    return layer;
}

void burgergameC::ShowDecorateGame() {
    HideIngre();
    Object& bun = burgerTrans->Child("end");
    bun.Show();
    Sounds().PlaySound("put1");
    // The bun comes down on the last filled layer, or on the patty's place if nothing was added.
    tween::LocalMoveY(bun, TopLayer().LocalPosition().y + kLayerThickness * Self().LocalScale().x, kSlideSeconds);
}

// The sauce.

void burgergameC::sauceSpriteClick(SpriteTouch& pressed) { PickUp(Bottle(), pressed); }

void burgergameC::sauceEndDrag() {
    const std::optional<Aim> aim = AimOf(Bottle());
    if (!aim) return Hide(Bottle());
    aim_ = *aim;
    placing_ = true;
    // Keeps the x at which the bottle was let go, so that a sauce aimed off centre also lands off
    // centre. The height follows the kitchen's scale: at 0.8 the bottle stops 1.2 above the stack.
    const Vec2 overStack{aim_.x, TopLayer().Position().y + kBottleAboveStack * Self().LocalScale().x};
    tween::Move(Bottle().Self(), overStack, kPlaceSeconds).Then(this, &burgergameC::Squirt);
}

void burgergameC::Squirt() {
    OpenNozzle(Bottle().Child("sauce"), Bottle().chooseNum);
    Sounds().PlaySound("sauce");
    ScheduleManager::Schedule({this, &burgergameC::LandSauce}, kSquirtSeconds);
}

void burgergameC::LandSauce() {
    const int sauce = Bottle().chooseNum;
    const AimZone& zone = *aim_.ZoneAmong(kSauceZones);
    aim_.Lean(AddLayer(Art("burger_ingre", sauce, zone.picture), kSauceThickness));

    // Just the first sauce can be right, so this is worked out before the sauce joins the list.
    const bool isRight = allchooseSauce.empty() && IsOrdered(sauce, gameUI->demandInfo.sauce);
    gameUI->Judge(isRight, zone.score);
    if (isRight && zone.score.reaction == Reaction::Right) {
        Sounds().PlayRightSound();
        ShowEffect("boomstar", burgerTrans->Position());
    }
    allchooseSauce.push_back(Text(sauce));

    Bottle().Child("sauce").Hide();
    Hide(Bottle());
    // A used sauce stays in the column, greyed and without its touch, so it cannot be taken twice.
    Choice(sauce).Get<SpriteTouch>().Remove();
    PictureOf(Choice(sauce)).color = kUsedUp;
    ShowIngre();
}

// The ingredients.

void burgergameC::ingreSpriteClick(SpriteTouch& pressed) {
    // The choice disappears only if the pick was accepted; a refused press must leave it in the
    // column.
    if (PickUp(Slice(), pressed)) Hide(pressed);
}

void burgergameC::EndDrag() {
    if (!AimOf(Slice())) return ReturnIngredient();
    placing_ = true;
    Sounds().PlaySound("put");
    tween::Move(Slice().Self(), TopLayer().Position() + Vec2{0, kLayerThickness}, kPlaceSeconds)
        .Then(this, &burgergameC::LandIngredient);
}

void burgergameC::ReturnIngredient() {
    Hide(Slice());
    Choice(Slice().chooseNum).Show();
}

void burgergameC::LandIngredient() {
    const int ingredient = Slice().chooseNum;
    Hide(Slice());
    AddLayer(Art("burger_ingre", ingredient), kLayerThickness);

    const ItemList& ordered = gameUI->demandInfo.ingre;
    // Compared with the ingredients already on the stack, so this one must not be in the list yet.
    const bool isWanted = IsStillWanted(ingredient, ordered, allchooseIngre);
    gameUI->Judge(isWanted, kSmile);
    if (isWanted) ShowEffect("boomstar", burgerTrans->Position());
    allchooseIngre.push_back(Text(ingredient));
    // Right and wrong ingredients both count. An order of three closes the column after the third,
    // whatever was chosen, and Save then closes the burger.
    if (allchooseIngre.size() == ordered.size()) HideIngre();
}

}  // namespace hall
