#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace hall {

class Button;

/// One truck of the list, on an object named after its food: its lock, and the stars and finery it has earned.
class levelstarC : public Component {
public:
    static void Describe(Schema<levelstarC>& schema);

    /// Opens the truck for good.
    void Unlock();

    /// The truck's food.
    std::string cName;
    /// The trucks that are never locked.
    std::vector<std::string> lockCar{"milk", "donuts", "popsicle"};

protected:
    void Start() override;

private:
    /// Buys the truck, at the price written on the button.
    void GoldLockClick(Button& button);
    void ShowTiers();
    void ShowOpen(bool open);
};

}  // namespace hall
