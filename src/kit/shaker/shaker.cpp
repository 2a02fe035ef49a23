/*
 * Turns a drag into a run of falling pieces and ends the turn when its time is used up. The
 * `SpriteDrag` on the same object drives it: `BeginDrag` starts the sound and the sparkle,
 * `OndecorDrag` drops pieces and adds up the time, and `EndDrag` undoes the grab. The count from
 * `SetCandyCount` and `dropped_` together choose each piece's picture.
 */
#include "kit/shaker/shaker.h"

#include "engine/core/time.h"
#include "framework/timers/schedule_manager.h"
#include "framework/utilities/transform_extension.h"
#include "kit/cues.h"
#include "kit/drag/sprite_drag.h"
#include "kit/pictures.h"

namespace hall {

void Shaker::SetCandyCount(int count) {
    candyCount_ = count;
    dropped_ = 0;
    Child("../other").DestroyChildren();
}

void Shaker::Start() {
    Self().Get<SpriteDrag>().Listen(this, &Shaker::BeginDrag, &Shaker::OndecorDrag, &Shaker::EndDrag);
    pieceSorting_ = Self().Get<SpriteRenderer>("1").Sorting();
}

void Shaker::LateUpdate() {
    if (manner_.height) TransformExtension::SetPosY(Self(), *manner_.height);
}

void Shaker::BeginDrag() {
    ShowPicture(manner_.heldPicture);
    if (!manner_.sound.empty()) rattle_.Start(manner_.sound);
    if (!manner_.sparkle.empty()) ScheduleManager::Schedule({this, &Shaker::Sparkle}, manner_.sparkleDelay);
}

void Shaker::OndecorDrag() {
    // While `canGenerate` is off, `TickOver` isn't reached, so `sinceDrop_` stands still and no
    // drops pile up.
    if (canGenerate && TickOver(sinceDrop_, manner_.dropInterval)) GenerateCandy();

    shaken_ += FrameTime();
    if (shaken_ <= manner_.shakeSeconds) return;
    // Starting again from 0 gives the next turn its full time.
    shaken_ = 0;
    Self().Hide();
    EndDrag();
    onShowUI();
}

void Shaker::EndDrag() {
    rattle_.Stop();
    ShowPicture(manner_.restingPicture);
}

Object& Shaker::GenerateCandy() {
    Object& candy = Child("1").Copy(&Child("../other"));
    auto& picture = candy.Get<SpriteRenderer>();
    picture.sprite = Art(NextPicture());
    picture.sortingLayer = pieceSorting_.layer;
    picture.order = pieceSorting_.order;

    auto& trigger = candy.GetOrAdd<BoxCollider>();
    trigger.isTrigger = true;
    trigger.FitPicture(manner_.triggerFit);

    const Vec2 shaker = Self().Position();
    candy.SetLocalScale(1);
    candy.SetPosition({shaker.x + manner_.spoutOffset, manner_.spoutHeight.value_or(shaker.y)});
    candy.Show();
    return candy;
}

std::string Shaker::NextPicture() {
    const SpritePtr& own = Self().Get<SpriteRenderer>().sprite;
    // With 5 pictures and 2 skipped, the numbers run 3, 4, 5, 1, 2 and then 3 again. A count of 0
    // is taken as 1, which avoids a division by zero.
    const int number = (manner_.skippedPictures + dropped_++) % std::max(candyCount_, 1) + 1;
    return Text(texName.empty() && own ? own->name : texName, "_", number);
}

void Shaker::Sparkle() { ShowEffect(manner_.sparkle); }

void Shaker::ShowPicture(const std::string& name) {
    if (!name.empty()) SetPicture(Self(), name);
}

}  // namespace hall
