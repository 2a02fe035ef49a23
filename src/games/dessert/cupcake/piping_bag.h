#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "framework/sound/looping_sound.h"

namespace hall {

class cupcakeC;

/// The piping bag. Swiped from side to side, it lays blobs on whatever is below it. Each change of direction bakes
/// them into the cake, so the next row lands on top.
class creamCon : public Component {
public:
    /// Dresses the bag, its stream, and the blobs and swirls to come.
    void Fill(int cream);

private:
    void Start() override;

    void creamBeginDrag();
    void creamDrag();
    void creamEndDrag();

    std::optional<Vec2> LandingPoint() const;
    /// Holds the blobs and swirls until they are baked.
    Object& Holder() const;
    Object& Lay(std::string_view shape, Vec2 position) const;
    void GenerateEndCream();
    /// One turn: bakes what has been laid, and counts.
    void ShotScreen();

    Ref<cupcakeC> gameC;
    /// The last turn was to the left.
    bool isLeft = false;
    /// Turns so far.
    int completeNum = 0;
    /// Where the bag was when it last laid something.
    std::optional<Vec2> firstPos;
    LoopingSound squeezing_{this, "cream"};
};

}  // namespace hall
