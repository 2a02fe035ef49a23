#pragma once

#include <string>

#include "engine/scene/object.h"
#include "framework/sound/looping_sound.h"

namespace hall {

/// The milkshake's piping bag and the coffee's can of cream. While it is dragged it drops blobs onto the drink, where
/// they pile up, and after five seconds of that it hides its whole stage. The blobs are copies of its hidden sibling
/// "singlecream". Its template is "parts/cream_stage".
class BlobPiper : public Component {
public:
    static void Describe(Schema<BlobPiper>& schema);

    /// The local y along which it slides.
    float height = 0;
    /// The top of the drink, with a box collider that is off until the piping.
    Ref<Object> surface;
    /// Takes the blobs.
    Ref<Object> holder;
    /// The local y in the holder at which the heap stops growing, so that it stays below the tools and in the picture.
    float peak = 0;
    /// The effect that plays once, part of the way through.
    std::string sparkle;
    /// The cream has run out.
    Event<> onEmpty;

    /// Shows it as the picture `family` + `cream`, whose blobs have "_1" after that name.
    void Fill(std::string_view family, int cream);
    /// Puts the blobs that are still in the air where they were going.
    void LandAll();

private:
    struct Flight {
        Ref<Object> blob;
        Vec2 landing;
    };

    void Start() override;
    void CreamBeginDrag() { squeezing_.Start(); }
    void CreamDrag();
    void CreamEndDrag() { squeezing_.Stop(); }
    void DropBlob();
    void LandOldest();

    /// Seconds since the last blob, and of all piping so far.
    float creamtimer = 0;
    float totaltimer = 0;
    bool sparkled_ = false;
    std::vector<Flight> flights_;
    LoopingSound squeezing_{this, "cream"};
};

}  // namespace hall
