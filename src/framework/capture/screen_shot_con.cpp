/*
 * Photographs what a camera sees and files copies in the album. `GetCaptureTex` queues an encoded
 * copy and asks for permission; the answer reaches `OnPermission`, which empties the queue and
 * saves each photo through `saveImageToAlbum`.
 */
#include "framework/capture/screen_shot_con.h"

#include <cstdio>
#include <utility>

#include "engine/render/capture.h"
#include "engine/system/clock.h"
#include "engine/system/files.h"
#include "framework/platform/host/android_helper.h"
#include "framework/platform/host/plugin_manager.h"

namespace hall {
namespace {

constexpr const char* kFileName = "/1.png";

// 5 March 2024, 14:07:09 gives "20240305140709". Photos of the same second share a name, and the
// later one is saved to a folder ending in "_2".
std::string NameFor(const DateTime& time) {
    char name[80];
    std::snprintf(name, sizeof name, "%04d%02d%02d%02d%02d%02d", time.year, time.month, time.day, time.hour,
                  time.minute, time.second);
    return name;
}

}  // namespace

TexturePtr ScreenShotCon::GetTempCaptureTex(const Camera& camera, Rect rect) { return Capture(camera, rect); }

TexturePtr ScreenShotCon::GetCaptureTex(const Camera& camera, Rect rect) {
    TexturePtr picture = GetTempCaptureTex(camera, rect);
    if (!picture) return nullptr;
    // Off Android no answer ever comes, and the photos would only pile up.
    if (!Service<Host>().IsAndroid()) awaitingPermission_.clear();
    // Queued before the request, so that even an answer during the call finds the photo.
    awaitingPermission_.push_back({NameFor(WallTime()), picture->Read().EncodePng()});

    PluginManager& plugins = PluginManager::Instance();
    plugins.OnPermissionAction = {this, &ScreenShotCon::OnPermission};
    plugins.RequestPermission();
    return picture;
}

void ScreenShotCon::OnPermission(bool granted) {
    // The queue is emptied before the loop, and a refusal drops its photos for good.
    for (const Photo& photo : std::exchange(awaitingPermission_, {})) {
        if (granted && saveImageToAlbum(photo.name, photo.png)) {
            LogDebug("ImageSaveSucced");
        } else if (Service<Host>().IsAndroid()) {
            LogDebug("ImageSaveFailed");
        }
    }
}

std::optional<std::string> ScreenShotCon::saveImageToAlbum(const std::string& dir, const std::string& bytes) {
    HostObject& host = AndroidHelper::getInternalAndroidObject();
    const std::string root = host.Call(methodGetSdPath);
    if (root.empty() || bytes.empty()) return std::nullopt;

    std::string folder = Text(root, '/', dir);
    // The test is for the file, not the folder, so a folder without a "1.png" is still used.
    for (int number = 2; PathExists(folder + kFileName); ++number) folder = Text(root, '/', dir, '_', number);
    const std::string file = folder + kFileName;
    if (!CreateFolders(folder) || !WriteFileAtomically(file, bytes)) return std::nullopt;
    host.Call(methodRefreshDCIM, {file});
    return file;
}

}  // namespace hall
