#pragma once

#include "engine/scene/object.h"

namespace hall {

/// The game's one global component: it knows whether this is the children's build, hides the tutorial hand at every
/// touch, and notices when the player comes back from rating the game.
class GameManager : public Component {
public:
    static void Describe(Schema<GameManager>& schema);
    GameManager();

    /// None until the first scene's manager has woken.
    static Ref<GameManager> Instance();

    /// The player is leaving to rate the game. Coming back five seconds or more from now counts as having done it.
    void SetisShowEvalute();
    /// Asks the more-games server whether this game shows interstitials, and tells `GameData`.
    Routine SetShowCSJAD();

    /// Child mode: the parental gate stands before every way out of the game.
    bool isChild;
    /// The player is away rating the game.
    bool isshowEvalute = false;
    /// The address of the remote advert switch; empty when there is no server.
    std::string txtUrl;
    /// This game's id in that switch's list.
    std::string projectID;

protected:
    void Wake() override;
    void Update() override;
    void OnFocus(bool focused) override;

private:
    void ReadAdvertSwitch(std::string_view reply) const;
};

}  // namespace hall
