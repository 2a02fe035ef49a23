#pragma once

#include "engine/scene/object.h"
#include "screens/more_games/cache.h"
#include "screens/more_games/game_list.h"

namespace hall {

/// Brings the cache of the maker's other games up to date, once in a run. The pictures of a new version wait on disk,
/// so that a later run fetches only those still missing, and the version replaces the old one only when all of them
/// have come. Without a server or a data folder it does nothing.
class moreInfo : public Component {
public:
    /// The one of the first scene, which lasts for the run.
    static Ref<moreInfo> instance() { return Service<Ref<moreInfo>>(); }

    /// The cache's list, and its folders of logos and backgrounds, in the data folder.
    static constexpr std::string_view localTxTpath = kCachedListFile;
    static constexpr std::string_view savelogoPath = "/MoreImage/logo";
    static constexpr std::string_view savebgPath = "/MoreImage/bg";

    /// The cache holds what the server has.
    bool isFinishUpdate = false;
    /// The address of the list, and the one below which the pictures are, in these two folders.
    std::string txtUrl;
    std::string TexUrl;
    std::string logopath = "/MoreImage/logo";
    std::string bgpath = "/MoreImage/bg";
    /// The list as it was received, and its version.
    std::string jsonStr;
    std::string VersionStr;
    /// Games in the list, and how many of their backgrounds and logos have come.
    int totalTexNum = 0;
    int bgTexNum = 0;
    int logoTexNum = 0;

protected:
    void Wake() override;
    void Start() override;

private:
    Routine GetMoreInfo();
    /// Whether the list is new. Throws a `Fault` for a list of no use.
    bool Compare(const GameList& list);
    Routine SaveLogotoLocalPath(const std::string& id);
    Routine SaveBgtoLocalPath(const std::string& id);
    Routine FetchPicture(std::string url, std::string file, PixelSize kept, int moreInfo::*counter);
    void Count(int moreInfo::*counter);
    Routine Finish();

    /// The pictures of the new version, by their path in the data folder, and those of them that came in an earlier
    /// run.
    std::set<std::string> files_;
    std::set<std::string> alreadyThere_;
    /// Pictures being fetched or checked now: each is held in memory until it is written.
    int underWay_ = 0;
};

}  // namespace hall
