#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/texture.h"
#include "framework/singleton.h"

namespace hall {

class Camera;

/// Takes pictures of the screen, and can put them into the device's album.
class ScreenShotCon : public Singleton<ScreenShotCon>, public Tracked {
public:
    static constexpr const char* methodGetSdPath = "getSdCardPath";
    static constexpr const char* methodRefreshDCIM = "refreshDCIM";

    /// What the camera sees in a rectangle of the screen, on transparency. None for less than a pixel.
    TexturePtr GetTempCaptureTex(const Camera& camera, Rect rect);
    /// The same. The picture also goes into the album, later, if the host grants permission.
    TexturePtr GetCaptureTex(const Camera& camera, Rect rect);

    /// Writes "1.png" into the folder `dir` of the picture storage, or into "dir_2" and so on when that one is taken.
    /// Gives the file's path; none when nothing was written.
    std::optional<std::string> saveImageToAlbum(const std::string& dir, const std::string& bytes);

private:
    struct Photo {
        std::string name;
        std::string png;
    };

    void OnPermission(bool granted);

    std::vector<Photo> awaitingPermission_;
};

}  // namespace hall
