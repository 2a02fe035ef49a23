/*
 * Pipes cream by dropping copies of one blob while the bag is dragged, and lets each landed blob
 * carry the next. DropBlob fixes the landing point at the start of the fall and queues the flight;
 * LandOldest takes it off the queue and shapes the blob's collider. The two timers advance only
 * during a drag, so pauses don't use up the cream.
 */
#include "games/frame/blob_piper.h"

#include "engine/core/time.h"
#include "engine/physics/queries.h"
#include "framework/utilities/transform_extension.h"
#include "kit/cues.h"
#include "kit/drag/sprite_drag.h"
#include "kit/pictures.h"

namespace hall {
namespace {

constexpr float kBlobInterval = 0.1F;
constexpr float kFallSeconds = 0.3F;
constexpr float kSparkleSeconds = 2;
constexpr float kPipingSeconds = 5;
/// A blob carries others this much nearer to the middle than it lies itself. So the heap grows into a peak, and never
/// out over the rim.
constexpr float kLean = 0.45F;

}  // namespace

void BlobPiper::Describe(Schema<BlobPiper>& schema) {
    schema.Field("height", &BlobPiper::height)
        .Field("surface", &BlobPiper::surface)
        .Field("holder", &BlobPiper::holder)
        .Field("peak", &BlobPiper::peak)
        .Field("sparkle", &BlobPiper::sparkle);
}

void BlobPiper::Start() {
    Self().Get<SpriteDrag>().Listen(this, &BlobPiper::CreamBeginDrag, &BlobPiper::CreamDrag, &BlobPiper::CreamEndDrag);
}

void BlobPiper::Fill(std::string_view family, int cream) {
    SetPicture(Self(), family, cream);
    SetPicture(Child("../singlecream"), family, cream, "_1");
    surface->Get<Collider>().SetEnabled(true);
    Self().Show();
}

void BlobPiper::CreamDrag() {
    // Undoes the vertical part of the drag, so that the bag only slides sideways.
    TransformExtension::SetLocalPosY(Self(), height);

    if (TickOver(creamtimer, kBlobInterval)) DropBlob();

    if (totaltimer >= kPipingSeconds) {
        Self().Parent()->Hide();
        onEmpty();
        return;
    }
    totaltimer += FrameTime();
    // The flag is touched only after two seconds. The first exchange then returns false and plays
    // the effect, and later ones return true.
    if (totaltimer > kSparkleSeconds && !std::exchange(sparkled_, true)) ShowEffect(sparkle);
}

void BlobPiper::DropBlob() {
    // Landed blobs count as ground too, being copies of "singlecream". Beside the drink nothing is
    // hit, and this drop is left out.
    const auto hit = physics::FirstHit(Self().Position(), physics::kDown, {surface->name, "singlecream"});
    if (!hit) return;
    Object& blob = Child("../singlecream").Copy(holder.Get());
    blob.SetPosition(Self().Position());
    blob.Show();
    flights_.push_back({blob, hit->point});
    // The fall takes the same time from any height, so blobs land in the order they were dropped.
    // LandOldest relies on that when it takes the front of the queue.
    tween::Move(blob, hit->point, kFallSeconds).Then(this, &BlobPiper::LandOldest);
}

void BlobPiper::LandOldest() {
    const Flight flight = flights_.front();
    flights_.erase(flights_.begin());
    flight.blob->SetPosition(flight.landing);
    auto& top = flight.blob->Get<Collider>();
    // A blob at local x 2 gets its collider shifted by -0.9, towards the middle.
    top.SetOffset({-kLean * flight.blob->LocalPosition().x, top.Offset().y});
    // A blob at the peak or above carries nothing, so later ones fall past it to a lower one.
    top.SetEnabled(flight.blob->LocalPosition().y < peak);
}

void BlobPiper::LandAll() {
    while (!flights_.empty()) {
        // Without this, the fall's own callback would later call LandOldest for a flight that is
        // already gone from the queue.
        tween::Kill(flights_.front().blob);
        LandOldest();
    }
}

}  // namespace hall
