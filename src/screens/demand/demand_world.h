#pragma once

#include "framework/hosting/game_container.h"

namespace hall {

class UI_demandscene;

/// The counter: customers come, order, take their food and leave. All that it remembers is in `GameData`.
class demandsceneC : public GameContainer {
public:
    static void Describe(Schema<demandsceneC>& schema);

    /// A new customer walks up and thinks of the truck's food.
    void GeneratePeople();
    /// A few coins pop up on the counter and fly to the balance.
    void GenerateCoin();
    /// The customer leaves with the food. Then comes the level's gift, if there is one, and the next customer.
    void MovePeople();
    /// The customer beams at three stars.
    void ChangePeopleFacial();
    /// Stands the photograph of the food on the counter.
    void SetCompleteSpritePos();

    // The shop front (in shop_front_world.cpp). Items count from 1, and 0 is none: the wall and the table then stay as
    // they are, and the other places are empty.

    void ChangeBG(int item);
    void Changetable(int item);
    void Changebell(int item);
    void Changecushion(int item);
    void Changesaving(int item);
    void ChangeDecorate(int item);
    void Changevase(int item);

    Ref<UI_demandscene> gameUI;

protected:
    void Start() override;

private:
    /// The look of the customer at hand.
    Object& Look() const;

    void ShowServedCustomer();
    void Arrive();
    void ShowWish();
    /// A tap on the thought bubble takes the order.
    void DemandSpriteClick();
    void FlyToBalance(Object& coin);
    void AfterLeaving();
};

}  // namespace hall
