/*
 * Plays the decorating menu of a truck's counter, from arriving with a chosen food to buying,
 * choosing and saving items. Touches go through the real list items, and the outcome is read from
 * three sides: the sprites in the world, the tick marks in the lists and the saved settings.
 * Arriving starts the services and enters the scene, so coins and settings that a test needs are
 * put in place before it. Adverts end when the test says so, which lets it act while one is still
 * running.
 */
#include "engine/render/sprite_renderer.h"
#include "kit/picker/scroll_view.h"
#include "screens/visit.h"
#include "support/scripted_adverts.h"

namespace hall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ShopFront : public testing::Test {
protected:
    void Arrive(const std::string& food) {
        run.StartServices();
        GameData::Instance().gameType = food;
        run.Enter("demandscene");
        run.Advance(0.2F);
    }
    void Open(const std::string& category) {
        // The button shows only while the menu is closed, so this works both for the first
        // category and for switching between categories.
        if (run.Shows("dressBtn")) run.Touch("dressBtn");
        run.Touch("alldressBtn/" + category);
    }
    ScrollItem& Item(const std::string& category, int item) {
        return run.At("alldress").Get<ScrollView>(category).GetItem(item);
    }
    void Pick(const std::string& category, int item) { run.Touch(Item(category, item).Self()); }
    // Returns item numbers, counted from 1, whose tick object exists; an empty result means that
    // none of the five has been chosen.
    std::vector<int> Ticked(const std::string& category) {
        std::vector<int> ticked;
        for (int item = 1; item <= 5; ++item) {
            if (Item(category, item).Self().Find("right")) ticked.push_back(item);
        }
        return ticked;
    }
    std::string Picture(const std::string& place) {
        const SpritePtr sprite = run.WorldRoot().Get<SpriteRenderer>(place).sprite;
        return sprite ? sprite->name : "";
    }

    Visit run;
    // Declared after the visit, so it is installed once the visit has been built and before Arrive
    // starts the services. The fixture holds a reference and does not own it.
    ScriptedAdverts& adverts = ScriptedAdverts::Install();
};

TEST_F(ShopFront, DecoratingSendsTheCustomerAwayUntilItIsSaved) {
    Arrive("cake");
    EXPECT_EQ(Picture("BG"), "wall0_1");
    EXPECT_EQ(Picture("BG/vase"), "");
    Open("bell");
    Open("vase");
    EXPECT_FALSE(run.WorldRoot().Child("cPeople").IsActive());
    // The bell list was opened first and has to give way to the vase list: one category is open at
    // a time.
    EXPECT_FALSE(run.Shows("QuitBtn") || run.Shows("starNum") || run.Shows("alldress/bell"));

    run.Touch("saveBtn");
    EXPECT_THAT(adverts.calls, testing::Contains("show interstitial"));
    EXPECT_FALSE(run.Shows("alldress/vase") || run.Shows("alldressBtn"));
    EXPECT_TRUE(run.Shows("QuitBtn") && run.Shows("starNum"));
    EXPECT_TRUE(run.AwaitCustomer());
    Open("vase");
    EXPECT_TRUE(run.Shows("alldress/vase"));
}

TEST_F(ShopFront, CoinsBuyTheFirstTwoItemsForThisTruckOnly) {
    GameData::Instance().ChangeGoldNum(800);
    Arrive("cake");
    Open("table");
    EXPECT_EQ(Item("table", 2).Self().Get<UiText>("lock/txt").text, "900");
    // 800 coins do not reach the price of 900, so the touch leaves the item locked and the coins
    // unspent, as the next purchase shows.
    Pick("table", 2);
    EXPECT_TRUE(Item("table", 2).isLocked);

    // The first touch spends all 800 coins and unlocks the item, leaving the old table in place.
    // Only a second touch, on the now unlocked item, chooses it.
    Pick("table", 1);
    EXPECT_EQ(run.Reads("GoldNum/txt"), "0");
    EXPECT_EQ(Settings().GetInt("cake_Locktable_1"), 1);
    EXPECT_EQ(Picture("BG/table"), "table0") << "buying is not choosing";
    Pick("table", 1);
    EXPECT_EQ(Settings().GetInt("cake_table"), 1);

    // Locks and choices are saved under keys that begin with the food, such as cake_table, so a
    // second truck starts with its own default table and a locked item 1.
    Arrive("donuts");
    EXPECT_EQ(Picture("BG/table"), "table0");
    EXPECT_TRUE(Item("table", 1).isLocked);
    EXPECT_THAT(Ticked("table"), IsEmpty());
    Arrive("cake");
    EXPECT_EQ(Picture("BG/table"), "table1");
    EXPECT_FALSE(Item("table", 1).isLocked);
    EXPECT_THAT(Ticked("table"), ElementsAre(1));
}

TEST_F(ShopFront, AnAdvertOpensTheItemItWasAskedFor) {
    Arrive("cake");
    Open("bell");
    Pick("bell", 3);
    adverts.CloseVideo(false);
    run.Advance(2);
    EXPECT_TRUE(Item("bell", 3).isLocked);

    Pick("bell", 4);
    // The category changes while the advert runs. The reward must still go to bell 4, which asked
    // for it, and not to item 4 of the list now in view.
    Open("vase");
    adverts.CloseVideo(true);
    run.Advance(1);
    EXPECT_FALSE(Item("bell", 4).isLocked);
    EXPECT_EQ(Settings().GetInt("cake_Lockbell_4"), 1);
    EXPECT_TRUE(Item("vase", 4).isLocked);
}

TEST_F(ShopFront, EveryItemShowsInItsPlace) {
    const struct {
        std::string category, place, family, layer;
    } cases[] = {
        {"wall", "BG", "wall", "_1"},
        {"wall", "BG/wall", "wall", "_2"},
        {"table", "BG/table", "table"},
        {"bell", "BG/bell", "bells"},
        {"cushion", "BG/cushion", "cushion"},
        {"saving", "BG/saving", "saving", "_1"},
        {"saving", "BG/saving/bg", "saving", "_2"},
        {"decorate", "BG/decorate", "decorate"},
        {"vase", "BG/vase", "vase"},
    };
    // Unlocking everything beforehand makes each later touch a choice; on a locked item it would
    // try to buy instead.
    for (const auto& each : cases) {
        for (int item = 1; item <= 5; ++item) Settings().SetInt(Text("taco_Lock", each.category, "_", item), 1);
    }
    Arrive("taco");
    // Rows without a layer leave it empty, so table 3 is expected as "table3", while wall 3 puts
    // "wall3_1" on BG and "wall3_2" on BG/wall. Wall and saving are each drawn in two places and
    // so have two rows.
    for (const auto& [category, place, family, layer] : cases) {
        Open(category);
        for (int item = 1; item <= 5; ++item) {
            Pick(category, item);
            EXPECT_EQ(Picture(place), Text(family, item, layer));
            EXPECT_THAT(Ticked(category), ElementsAre(item));
        }
    }
}

}  // namespace
}  // namespace hall
