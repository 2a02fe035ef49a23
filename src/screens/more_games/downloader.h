#pragma once

#include "engine/scene/object.h"
#include "screens/more_games/catalogue.h"

namespace hall {

/// Brings the cache of the maker's other games up to date, once in a run. A new version is gathered in memory and
/// replaces the old one only when all of it has come. Without a server or a data folder it does nothing.
class moreInfo : public Component {
public:
    /// The one of the first scene, which lasts for the run.
    static Ref<moreInfo> instance() { return Service<Ref<moreInfo>>(); }

    /// The cache holds what the server has.
    bool isFinishUpdate = false;
    /// The address of the list, and the one below which the pictures are.
    std::string txtUrl;
    std::string TexUrl;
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
    Routine FetchPicture(std::string_view folder, ListedGame game, int moreInfo::*counter);
    void Finish();

    Catalogue::Files pictures_;
};

}  // namespace hall
