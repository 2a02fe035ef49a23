/*
 * Registers the component classes of the screens and popups with the engine's type table, one call
 * for each screen or popup, so that templates can use them.
 */
#include "screens/screen_components.h"

#include "screens/coin_offer/coin_offer_page.h"
#include "screens/daily_bonus/daily_bonus.h"
#include "screens/demand/demand_ui.h"
#include "screens/demand/demand_world.h"
#include "screens/gate/parental_gate.h"
#include "screens/gift/gift_page.h"
#include "screens/item_offer/item_offer.h"
#include "screens/level_up/level_up.h"
#include "screens/more_games/downloader.h"
#include "screens/more_games/panel.h"
#include "screens/orders/order_page.h"
#include "screens/rating/rating_prompt.h"
#include "screens/result/result_page.h"
#include "screens/settings/game_setting.h"
#include "screens/splash/splash.h"
#include "screens/start/start_ui.h"
#include "screens/trucks/truck_entry.h"
#include "screens/trucks/trucks_ui.h"

namespace hall {

void AddScreenComponents(ComponentTypes& types) {
    types.Add<UI_RewardPage>();
    types.Add<UI_dailybonus>();
    // A call with several types keeps a screen's parts together. The truck choice at the end, for
    // instance, registers its canvas root, its world root and the entry used for each truck in the
    // list. A class missing from this function is not made known here.
    types.Add<UI_demandscene, demandsceneC, dressscene>();
    types.Add<ParentalGate>();
    types.Add<unlockfood>();
    types.Add<UI_shopsingle>();
    types.Add<LevelUp2>();
    types.Add<moreInfo, moreController>();
    types.Add<UI_orderpage>();
    types.Add<UI_EvaluteCon>();
    types.Add<RewardStar>();
    types.Add<GameSettingCon>();
    types.Add<UI_startAnimation>();
    types.Add<UI_Start>();
    types.Add<UI_choosecar, choosecarC, levelstarC>();
}

}  // namespace hall
