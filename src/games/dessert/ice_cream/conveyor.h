#pragma once

#include <string>

#include "engine/scene/object.h"

namespace hall {

/// The conveyor that carries the tubs of ice cream, its children "1" to "8", round and round past the scoop.
class movecream : public Component {
public:
    static constexpr int kNoFlavor = -1;

    /// False while there is only one flavour, which waits in the middle.
    bool ismove = true;
    /// How many tubs are on the belt.
    int showCream = 0;

    /// How many flavours are open. Call it before the conveyor is first shown.
    void SetCreamLock(int flavors) { creamLock = flavors; }
    /// The flavour in the tub of that name, if that tub is under the scoop.
    int GetChooseCream(const std::string& clickName) const;

private:
    void Start() override;
    void Update() override;
    Object& Tub(int number) const;
    float Place(int number) const { return Tub(number).LocalPosition().x; }
    void SetPlace(int number, float x) const;

    int creamLock = 3;
    /// Seconds since the belt last rumbled.
    float timer = 0;
};

}  // namespace hall
