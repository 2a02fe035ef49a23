#pragma once

#include "engine/scene/object.h"

namespace hall {

/// The gift box that opens to show the item a level has brought, `GameData::rewardFood`.
class unlockfood : public Component {
public:
    static void Describe(Schema<unlockfood>& schema);

    /// Whether the last order brought an item that the player has never collected.
    static bool IsDue();

    /// The item was collected.
    Event<> onClosed;

protected:
    void Start() override;

private:
    void OpenBox();
    void ShowItem();
    void collectbtnClick();
};

}  // namespace hall
