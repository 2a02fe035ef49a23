#include "screens/more_games/downloader.h"

#include "engine/core/text.h"
#include "engine/system/files.h"
#include "engine/system/settings_store.h"
#include "engine/system/web.h"
#include "framework/build_settings.h"

namespace hall {
namespace {

constexpr std::string_view kPlatform = "googleplay";

/// Empty for a reply that holds all that it announced.
std::string FlawOfReply(const WebResponse& reply) {
    if (!reply.Ok()) return reply.error;
    if (reply.Header("CONTENT-LENGTH") != Text(reply.body.size())) return "it is not of the announced length";
    return "";
}

}  // namespace

void moreInfo::Wake() {
    Service<Ref<moreInfo>>() = this;
    Self().KeepAcrossScenes();
}

void moreInfo::Start() {
    logopath += Text('_', kPlatform);
    bgpath += Text('_', kPlatform);
    const std::string& server = BuildSettings::Instance().moreGamesServer;
    if (server.empty() || DataFolder().empty()) return;
    TexUrl = server + "/MoreGame";
    txtUrl = Text(TexUrl, "/test2.php?platform=", kPlatform);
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
    // A cache that turns out to be damaged is forgotten by the panel that finds it so.
    isFinishUpdate =
        VersionStr == Settings().GetString(kCachedVersionKey) && PathExists(Text(DataFolder(), localTxTpath));
    if (isFinishUpdate) return;

    for (const ListedGame& game : list.games) {
        StartRoutine(SaveLogotoLocalPath(game.id));
        StartRoutine(SaveBgtoLocalPath(game.id));
    }
}

Routine moreInfo::SaveLogotoLocalPath(const std::string& id) {
    return FetchPicture(Text(TexUrl, logopath, '/', id, ".png"), Text(savelogoPath, '/', id, ".png"), kLargestLogo,
                        &moreInfo::logoTexNum);
}

Routine moreInfo::SaveBgtoLocalPath(const std::string& id) {
    return FetchPicture(Text(TexUrl, bgpath, '/', id, ".png"), Text(savebgPath, '/', id, ".png"), kLargestBackground,
                        &moreInfo::bgTexNum);
}

Routine moreInfo::FetchPicture(std::string url, std::string file, PixelSize most, int moreInfo::*counter) {
    const WebRequest request = WebGet(url, {.bytes = MostBytesOf(most)});
    while (!request.IsDone()) co_await NextFrame();
    if (hasFailed_) co_return;

    std::string flaw = FlawOfReply(request.Response());
    if (flaw.empty()) {
        // Decoded on the worker only to see that it is whole: the panel of a later screen shows it.
        const Errand<bool> checking =
            RunErrand([bytes = request.Response().body, most] { return Image::Decode(bytes, most).has_value(); });
        while (!checking.IsDone()) co_await NextFrame();
        if (!checking.Result()) flaw = Text("it is no picture, or is larger than ", most.width, " x ", most.height);
    }
    if (hasFailed_) co_return;
    if (!flaw.empty()) {
        LogWarning("More games: ", url, " is of no use: ", flaw);
        // The version can't be completed in this run, so what has come of it goes.
        hasFailed_ = true;
        pictures_.clear();
        co_return;
    }

    pictures_[file] = request.Response().body;
    ++(this->*counter);
    if (logoTexNum == totalTexNum && bgTexNum == totalTexNum) StartRoutine(Finish());
}

Routine moreInfo::Finish() {
    const Errand<bool> storing = StoreCache(DataFolder(), jsonStr, std::exchange(pictures_, {}));
    while (!storing.IsDone()) co_await NextFrame();
    if (!storing.Result()) {
        LogWarning("More games: the cache can't be written in ", DataFolder());
        co_return;
    }
    LogDebug("DownLoadFinfished------------");
    Settings().SetString(kCachedVersionKey, VersionStr);
    isFinishUpdate = true;
}

}  // namespace hall
