#include "screens/more_games/downloader.h"

#include "engine/core/text.h"
#include "engine/system/settings_store.h"
#include "engine/system/web.h"
#include "framework/build_settings.h"

namespace hall {
namespace {

/// Empty for a reply that holds a whole picture.
std::string FlawOfPicture(const WebResponse& reply) {
    if (!reply.Ok()) return reply.error;
    if (reply.Header("CONTENT-LENGTH") != Text(reply.body.size())) return "it is not of the announced length";
    return DecodeGamePicture(reply.body) ? "" : "it is no picture";
}

}  // namespace

void moreInfo::Wake() {
    Service<Ref<moreInfo>>() = this;
    Self().KeepAcrossScenes();
}

void moreInfo::Start() {
    const std::string& server = BuildSettings::Instance().moreGamesServer;
    if (server.empty() || DataFolder().empty()) return;
    TexUrl = server + "/MoreGame";
    txtUrl = TexUrl + "/test2.php?platform=googleplay";
    StartRoutine(GetMoreInfo());
}

Routine moreInfo::GetMoreInfo() {
    LogDebug(txtUrl);
    const WebRequest request = WebGet(txtUrl, {.bytes = kMostListBytes});
    while (!request.IsDone()) co_await NextFrame();

    const WebResponse& reply = request.Response();
    jsonStr = reply.body;
    LogDebug("-----------------", jsonStr);
    try {
        if (!reply.Ok()) throw Fault(reply.error);
        Compare(GameList::Parse(jsonStr));
    } catch (const Fault& fault) {
        LogWarning("More games: the server's list is of no use: ", fault.what());
    }
}

void moreInfo::Compare(const GameList& list) {
    if (list.games.empty()) throw Fault("it is empty");
    totalTexNum = static_cast<int>(list.games.size());
    VersionStr = list.version;
    isFinishUpdate = VersionStr == Settings().GetString(kCachedVersionKey) && Catalogue::Cached().has_value();
    if (isFinishUpdate) return;

    for (const ListedGame& game : list.games) {
        StartRoutine(FetchPicture(kLogoFolder, game, &moreInfo::logoTexNum));
        StartRoutine(FetchPicture(kBackgroundFolder, game, &moreInfo::bgTexNum));
    }
}

Routine moreInfo::FetchPicture(std::string_view folder, ListedGame game, int moreInfo::*counter) {
    const std::string url = Text(TexUrl, '/', folder, "_googleplay/", game.id, ".png");
    const WebRequest request = WebGet(url, {.bytes = kMostPictureBytes});
    while (!request.IsDone()) co_await NextFrame();

    if (const std::string flaw = FlawOfPicture(request.Response()); !flaw.empty()) {
        LogWarning("More games: ", url, " is of no use: ", flaw);
        co_return;
    }
    pictures_[Catalogue::PicturePath(folder, game)] = request.Response().body;
    ++(this->*counter);
    if (logoTexNum == totalTexNum && bgTexNum == totalTexNum) Finish();
}

void moreInfo::Finish() {
    if (!Catalogue::Store(jsonStr, std::exchange(pictures_, {}))) {
        LogWarning("More games: the cache can't be written in ", DataFolder());
        return;
    }
    LogDebug("DownLoadFinfished------------");
    Settings().SetString(kCachedVersionKey, VersionStr);
    isFinishUpdate = true;
}

}  // namespace hall
