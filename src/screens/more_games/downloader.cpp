/*
 * Fetches the server's list and, if its version isn't the cached one, a logo and a background for
 * each game, in routines that wait frame by frame for requests and disk work. GetMoreInfo starts
 * two FetchPicture routines per game; they share underWay_ as their limit and report to Count, and
 * the report that completes both totals starts Finish. A picture that fails isn't counted, so
 * Finish doesn't start and the recorded version stays as it was.
 */
#include "screens/more_games/downloader.h"

#include "engine/core/text.h"
#include "engine/system/files.h"
#include "engine/system/settings_store.h"
#include "engine/system/web.h"
#include "framework/build_settings.h"

namespace hall {
namespace {

constexpr std::string_view kPlatform = "googleplay";
/// As many as there are connections to the server: the others wait their turn without holding memory.
constexpr int kMostPicturesAtOnce = 4;

/// Empty for a reply that holds all that it announced.
std::string FlawOfReply(const WebResponse& reply) {
    if (!reply.Ok()) return reply.error;
    // The header is compared as text with the size received: an announced 5120 with a body of 5000
    // bytes is a flaw, even though the reply is Ok.
    if (reply.Header("CONTENT-LENGTH") != Text(reply.body.size())) return "it is not of the announced length";
    return "";
}

}  // namespace

void moreInfo::Wake() {
    Service<Ref<moreInfo>>() = this;
    Self().KeepAcrossScenes();
}

void moreInfo::Start() {
    // Only the folders on the server carry the platform: a logo from "/MoreImage/logo_googleplay"
    // is still saved under "/MoreImage/logo".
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
    GameList list;
    try {
        // Thrown so that a failed request ends in the same warning as an unsound or an empty list.
        if (!reply.Ok()) throw Fault(reply.error);
        list = GameList::Parse(jsonStr);
        if (!Compare(list)) co_return;
    } catch (const Fault& fault) {
        LogWarning("More games: the server's list is of no use: ", fault.what());
        co_return;
    }

    const Errand<std::optional<std::set<std::string>>> opening = OpenNextVersion(DataFolder(), VersionStr);
    while (!opening.IsDone()) co_await NextFrame();
    if (!opening.Result()) {
        LogWarning("More games: the new pictures can't be written in ", DataFolder());
        co_return;
    }
    // Must be filled before the loop, as every picture routine looks its file up here to decide
    // whether to fetch it.
    alreadyThere_ = std::move(*opening.Result());
    for (const ListedGame& game : list.games) {
        StartRoutine(SaveLogotoLocalPath(game.id));
        StartRoutine(SaveBgtoLocalPath(game.id));
    }
}

bool moreInfo::Compare(const GameList& list) {
    if (list.games.empty()) throw Fault("it is empty");
    // Counts games, not pictures: 12 games need 12 logos and 12 backgrounds. Count compares with
    // it, so it has to be set before the first picture routine starts.
    totalTexNum = static_cast<int>(list.games.size());
    VersionStr = list.version;
    // A cache that turns out to be damaged is forgotten by the panel that finds it so.
    isFinishUpdate =
        VersionStr == Settings().GetString(kCachedVersionKey) && PathExists(Text(DataFolder(), localTxTpath));
    return !isFinishUpdate;
}

Routine moreInfo::SaveLogotoLocalPath(const std::string& id) {
    return FetchPicture(Text(TexUrl, logopath, '/', id, ".png"), Text(savelogoPath, '/', id, ".png"), kKeptLogo,
                        &moreInfo::logoTexNum);
}

Routine moreInfo::SaveBgtoLocalPath(const std::string& id) {
    return FetchPicture(Text(TexUrl, bgpath, '/', id, ".png"), Text(savebgPath, '/', id, ".png"), kKeptBackground,
                        &moreInfo::bgTexNum);
}

// The strings are taken by value because the routine outlives the call that builds them;
// references would dangle after the first wait.
Routine moreInfo::FetchPicture(std::string url, std::string file, PixelSize kept, int moreInfo::*counter) {
    // Done before any wait, and for pictures from an earlier run too, so that files_ is complete
    // when Finish hands it to StoreCache.
    files_.insert(file);
    if (alreadyThere_.contains(file)) {
        Count(counter);
        co_return;
    }
    while (underWay_ >= kMostPicturesAtOnce) co_await NextFrame();
    ++underWay_;
    const WebRequest request = WebGet(url, {.bytes = MostPngBytes(kLargestPicture)});
    while (!request.IsDone()) co_await NextFrame();

    std::string flaw = FlawOfReply(request.Response());
    if (flaw.empty()) {
        const Errand<std::string> keeping = KeepPicture(DataFolder(), file, request.Response().body, kept);
        while (!keeping.IsDone()) co_await NextFrame();
        flaw = keeping.Result();
    }
    // Given back after a flaw as well, or four failed pictures would keep the others waiting for
    // good.
    --underWay_;
    if (!flaw.empty()) {
        // The version can't be completed in this run; the pictures that did come wait for the next.
        LogWarning("More games: ", url, " is of no use: ", flaw);
        co_return;
    }
    Count(counter);
}

void moreInfo::Count(int moreInfo::*counter) {
    ++(this->*counter);
    // With 3 games, 3 logos and 2 backgrounds aren't enough; the third background makes both
    // totals equal and starts Finish.
    if (logoTexNum == totalTexNum && bgTexNum == totalTexNum) StartRoutine(Finish());
}

Routine moreInfo::Finish() {
    const Errand<bool> storing = StoreCache(DataFolder(), jsonStr, files_);
    while (!storing.IsDone()) co_await NextFrame();
    if (!storing.Result()) {
        LogWarning("More games: the cache can't be written in ", DataFolder());
        co_return;
    }
    LogDebug("DownLoadFinfished------------");
    // Recorded only after the store succeeded: Compare takes a matching version as a reason to
    // fetch nothing.
    Settings().SetString(kCachedVersionKey, VersionStr);
    isFinishUpdate = true;
}

}  // namespace hall
