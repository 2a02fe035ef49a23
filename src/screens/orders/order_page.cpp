/*
 * Builds a scrolling list of levels from copies of one template row, and starts the level whose
 * row is pressed. A row's name is its level number: AddRow writes it and ItemBtnClick reads it
 * back, so renaming the rows would break the choice.
 */
#include "screens/orders/order_page.h"

#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_image.h"
#include "kit/cues.h"
#include "kit/doors.h"
#include "screens/shared/widgets.h"

namespace hall {

void UI_orderpage::Describe(Schema<UI_orderpage>& schema) {
    schema.Handler("ItemBtnClick", &UI_orderpage::ItemBtnClick).Handler("QuitbtnClick", &UI_orderpage::QuitbtnClick);
}

void UI_orderpage::Start() {
    SetWording(Child("main/txt"), "Orders");

    // The list must be exactly as tall as its rows, or the last ones could not be scrolled to.
    ItemSize = RectOf(Child("Item")).Size().y;
    Object& list = Child("level/Viewport/Content");
    const auto& column = list.Get<UiColumn>();
    const auto rows = static_cast<float>(levelNum);
    // There is one gap fewer than there are rows: 10 rows of 100 with a spacing of 10 and a top
    // margin of 20 need 1000 + 90 + 20 = 1110.
    RectOf(list).SetHeight(ItemSize * rows + column.spacing.y * (rows - 1) + column.margins.top);
    for (int level = 1; level <= levelNum; ++level) AddRow(list, level);
}

void UI_orderpage::AddRow(Object& list, int level) {
    GameData& data = GameData::Instance();
    Object& row = Child("Item").Copy(&list);
    row.name = Text(level);
    row.Show();
    SetLabel(row.Child("txtlevel"), row.name);
    SetImage(row.Child("type"), data.gameType);
    // Rows beyond the current level keep the template's lock. At level 4, rows 1 to 4 are opened
    // and row 5 is left here.
    if (level > data.GetGameLevel()) return;

    row.Child("lock").Hide();
    row.Get<Button>().interactable = true;
    // The cap keeps the loop from asking for a star that the row doesn't have.
    for (int star = 1; star <= std::min(data.GetLevelStar(level), kMostStars); ++star) {
        row.Get<UiImage>(Text("star", star, "/fill")).color = kWhite;
    }
}

void UI_orderpage::ItemBtnClick(Button& row) {
    Sounds().PlayUIButtonSound();
    GameData& data = GameData::Instance();
    data.currentlevel = ParseInt(row.Self().name).value();
    data.isChooseLevel = true;
    data.ResetGameData();
    GoToWork(data.gameType);
}

void UI_orderpage::QuitbtnClick() {
    Sounds().PlayUIButtonSound();
    OfferInterstitial();
    Self().Destroy();
}

}  // namespace hall
