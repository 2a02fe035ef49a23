#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "framework/guidance/vibration_manager.h"
#include "framework/sound/looping_sound.h"

namespace hall {

/// The lower edge of the block of cheese, which is its parent. While the block is dragged with this edge on the
/// grater, the edge climbs up the block and shreds fall on the pizza.
class pizzacheeseDrag : public Component, public TriggerListener {
public:
    /// The edge touches the grater.
    bool isCol = true;

private:
    void Start() override;
    void LateUpdate() override { CheckCheesePos(); }
    void OnTriggerEnter(Collider& other) override { Note(other, true); }
    void OnTriggerExit(Collider& other) override { Note(other, false); }
    void Note(const Collider& other, bool touching);
    Object& Block() const { return *Self().Parent(); }

    void CheeseBeginDrag() { grating_.Start(); }
    void CheeseDrag();
    void CheeseEndDrag();
    /// One shred, anywhere on the pizza.
    void GenerateCheese() const;
    /// Keeps the block near the grater.
    void CheckCheesePos() const;
    void UseUp();

    LoopingSound grating_{this, "putdecor"};
    RepeatingVibration buzzing_{this};
};

}  // namespace hall
