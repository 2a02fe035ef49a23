#pragma once

#include "framework/levels/orders.h"
#include "games/frame/frying.h"
#include "games/frame/mini_game_world.h"

namespace hall {

class donutsCollider;
class UI_donuts;

/// The donut's bakery, seen from above: the fryer, the glaze jug, the icing bag, the shaker and the box.
class donutsC : public MiniGameWorld {
public:
    /// The donut.
    Ref<Object> donutsTrans;
    donutsCollider& Donut() const;

    /// The donut is golden when the running bar reaches its mark, and burns after that.
    void StartFrying(const progressC& bar);
    void StopFrying();

    void ShowGlazeGame(int glaze);

    void showIceGame(int icing);
    /// The icings that the bag has been picked up with.
    const ItemList& GetAllChooseIce() const;

    /// The icing is done.
    void showDecorGame();
    void SetDecorCandy(int decoration);
    /// Bakes the sprinkles into one picture on the donut.
    void SaveDecor();

    void showboxGame();
    void SetBox(int box);
    void SaveDonuts();

private:
    void Start() override;
    /// A shake is over.
    void ShowUI();

    Ref<UI_donuts> gameUI;
    Frying frying_{this, "fry"};
};

}  // namespace hall
