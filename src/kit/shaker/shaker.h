#pragma once

#include <optional>
#include <string>

#include "engine/render/sorting.h"
#include "engine/scene/object.h"
#include "framework/sound/looping_sound.h"

namespace hall {

/// A shaker or spoon that drops pieces while it is dragged, and puts itself away when its time is up.
///
/// It sits on an object with a picture and a `SpriteDrag`. The pieces are copies of its hidden child "1", and go under
/// its sibling "other".
class Shaker : public Component {
public:
    /// What tells the games' shakers apart. Lengths are in the world.
    struct Manner {
        float dropInterval = 0.15F;
        /// Of dragging, over any number of drags.
        float shakeSeconds = 6;
        /// It slides along this height; with none it follows the finger freely.
        std::optional<float> height = 2.5F;
        /// Where pieces appear: this far beside the shaker, and at this height, or else at the shaker's own.
        float spoutOffset = -0.75F;
        std::optional<float> spoutHeight = 2.05F;
        /// A piece's trigger, against the size of its picture.
        float triggerFit = 1;
        /// How many of the pictures the first round leaves out.
        int skippedPictures = 0;
        // An empty name means none.
        std::string sound = "spray";
        /// Plays in the middle of the screen, a while after each grab.
        std::string sparkle = "Sparkleyellow";
        float sparkleDelay = 2;
        /// The shaker's own picture in the hand, and out of it.
        std::string heldPicture;
        std::string restingPicture;
    };

    /// Prepares a turn whose pieces cycle through `count` pictures, named by the shaker's picture, "_" and a number
    /// from 1. The last turn's pieces go at the end of the frame, so a capture made right after this still has them.
    void SetCandyCount(int count);

    /// The pieces' pictures are named after this instead, when it is set.
    std::string texName;
    /// While this is off nothing drops, but the time runs.
    bool canGenerate = true;
    /// Raised when the time is up and the shaker has hidden itself.
    Event<> onShowUI;

protected:
    explicit Shaker(Manner manner) : manner_(std::move(manner)) {}

    void Start() override;
    void LateUpdate() override;

    /// One frame of dragging.
    virtual void OndecorDrag();
    /// Drops one piece.
    virtual Object& GenerateCandy();

private:
    void BeginDrag();
    void EndDrag();
    void Sparkle();
    void ShowPicture(const std::string& name);
    std::string NextPicture();

    Manner manner_;
    LoopingSound rattle_{this};
    int candyCount_ = 0;
    int dropped_ = 0;
    float sinceDrop_ = 0;
    float shaken_ = 0;
    /// How "1" is drawn while the shaker is not held up in front of everything.
    SortKey pieceSorting_;
};

/// The sprinkle shaker of the ice cream, the popsicle and the milkshake.
class decorDragCon : public Shaker {
public:
    decorDragCon() : Shaker({.triggerFit = 1.2F}) {}
};

}  // namespace hall
