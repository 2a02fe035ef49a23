#pragma once

#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace hall {

/// Photographs the food of a mini-game, through the camera on its child "Cam". With `isSave` a picture also goes into
/// the device's album.
class ShotFun : public Component {
public:
    static void Describe(Schema<ShotFun>& schema);

    /// The object whose sprite, shown or not, frames the picture. Its position is the picture's centre.
    Ref<Object> shotTrans;
    Ref<Camera> shotCam;

    /// Photographs the frame and sets `GameData::designScale`. None, and no change, when there is no sprite.
    /// A sprite of the whole picture, scaled by 1 / designScale and put in the frame's place, lies exactly on the food.
    TexturePtr ShotScreen(bool isSave) { return ShootFrame(*shotCam, isSave); }
    TexturePtr ShotScreen(const Camera& camera, bool isSave);

    TexturePtr ShotFullScreen(bool isSave) { return ShotFullScreen(*shotCam, isSave); }
    TexturePtr ShotFullScreen(const Camera& camera, bool isSave);

protected:
    void Wake() override;
    void Start() override;

private:
    TexturePtr ShootFrame(const Camera& camera, bool isSave) const;
};

}  // namespace hall
