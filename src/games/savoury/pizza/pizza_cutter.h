#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace hall {

class UI_pizzagame;

/// Whether a cut will do, given how far its middle lies from the demanded line's and by how many degrees, from 0 to
/// 180, it is turned against it. It may run either way.
bool IsGoodCut(float distance, float degreesApart);

/// Turns swipes across the baked pizza into cuts, and judges each against the line whose turn it is. It switches
/// itself off after the last.
class pizzacutgame : public Component {
public:
    /// Shows the first of this many demanded lines.
    void SetTotalLine(int lines);
    /// The demanded line whose turn it is.
    Object& DemandedLine() const;

private:
    void Start() override;
    void Update() override;
    UI_pizzagame& Ui() const;

    void StretchLine(Vec2 to) const;
    void EndSwipe();
    void CutTo(Vec2 end);
    /// A new cut, not yet placed or shown.
    Object& GenerateLine() const;
    void Judge(const Object& cut) const;
    void NextLine();

    /// Where the running swipe began; none between swipes.
    std::optional<Vec2> firstPos;
    /// The line on the canvas that follows the finger.
    Ref<Object> lineTrans;
    int totalcutline = 1;
    /// The number of the line whose turn it is.
    int completeLine = 1;
    /// The holder of this order's lines.
    Ref<Object> demandlineTrans;
    /// The stars for one good cut.
    float singleStar = 1;
};

}  // namespace hall
