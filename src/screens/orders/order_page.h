#pragma once

#include "engine/scene/object.h"
#include "framework/progress/game_data.h"

namespace hall {

class Button;

/// The list of this truck's orders with the best stars of each. Any up to the current one can be made again.
class UI_orderpage : public Component {
public:
    static void Describe(Schema<UI_orderpage>& schema);

    /// The height of one order's row, as the page's template draws it.
    float ItemSize = 100;
    int levelNum = kLevelCount;

protected:
    void Start() override;

private:
    void AddRow(Object& list, int level);
    void ItemBtnClick(Button& row);
    void QuitbtnClick();
};

}  // namespace hall
