#pragma once

#include "engine/scene/object.h"
#include "screens/more_games/cache.h"
#include "screens/more_games/game_list.h"

namespace hall {

/// Brings the cache of the maker's other games up to date, once in a run. A new version is gathered in memory and
/// replaces the old one only when all of it has come. Without a server or a data folder it does nothing.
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
    void Compare(const GameList& list);
    Routine SaveLogotoLocalPath(const std::string& id);
    Routine SaveBgtoLocalPath(const std::string& id);
    Routine FetchPicture(std::string url, std::string file, PixelSize most, int moreInfo::*counter);
    Routine Finish();

    /// What has come of the new version, by its path in the data folder.
    PictureFiles pictures_;
    /// A picture of the new version was of no use, so it can't be completed in this run.
    bool hasFailed_ = false;
};

}  // namespace hall
