#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "framework/hosting/game_container.h"

namespace hall {

class ShotFun;

/// The base of the twelve games' world controllers: the kitchen behind the food, the camera that bakes loose pieces
/// into pictures, and the end of the order.
class MiniGameWorld : public GameContainer {
public:
    static void Describe(Schema<MiniGameWorld>& schema);

    /// Whether "BG" shows one of the five kitchens, or stays as the template has it.
    bool randomKitchen = true;

    /// From now on photographs cover the rectangle of this object's sprite.
    void AimCameraAt(Object& area) const;
    /// The layers that photographs show.
    LayerMask& CameraLayers() const;

    /// Photographs the area, and gives the picture to `piece` at the scale that covers the area again.
    void Bake(Object& piece) const;
    /// The same, and traces the piece's collider round the picture, so that what comes later can land on it.
    void BakeSolid(Object& piece) const;

    /// The food has gone to the customer, and the screen is about to be left.
    bool IsServed() const { return served_; }

protected:
    void Start() override;

    /// The usual final save: serves a photograph that has the layer "shot" too, which no earlier one shows.
    void FinalSave();
    SpritePtr Photograph() const;
    /// Completes the order with this picture, celebrates, and returns to the counter.
    void Serve(SpritePtr dish);

private:
    ShotFun& Shot() const;
    void ReturnToCounter();

    bool served_ = false;
};

}  // namespace hall
