/*
 * Plays the counter scene from the customer's wish to the result page and on to the next customer,
 * and checks what gets booked at each point. ReturnWithOrder brings a finished order back with its
 * stars and coins, a touch on the result page accepts, retries or improves it, and Books reads the
 * stored totals. Labels, flying coins and smiles lag behind the books, so the tests check the
 * settings and the screen separately.
 */
#include "engine/motion/animator.h"
#include "engine/ui/ui_image.h"
#include "framework/language/language_manager.h"
#include "framework/platform/adverts/plugin_manager_ad.h"
#include "framework/platform/stand_in/advert_card.h"
#include "framework/resources/resources_manager.h"
#include "screens/visit.h"

namespace hall {
namespace {

constexpr const char* kGift = "cake_cup2";

/// What is on record for the cupcake truck: coins, stars and the level.
std::vector<int> Books() {
    return {Settings().GetInt("GoldNum"), Settings().GetInt("cakeStarNum"), Settings().GetInt("cakeLevel")};
}

bool IsBeaming(Visit& run) {
    // Only the look chosen at the moment is examined, so the answer changes with choosePeople.
    const std::string face = Text("cPeople/root/", GameData::Instance().choosePeople, "/face");
    return run.WorldRoot().Get<Animator>(face).State() == "happy";
}

// All looks are children of one node, and the one in use is told by being active. The tests expect
// exactly 1.
int LooksShown(Visit& run) {
    return std::ranges::count_if(run.WorldRoot().Child("cPeople/root").Children(), &Object::IsActive);
}

TEST(Counter, TappingTheCustomersWishTakesTheOrderOfTheStoredLevel) {
    Visit run;
    run.StartServices();
    Settings().SetInt("cakeLevel", 7);
    GameData& data = GameData::Instance();
    data.gameType = "cake";
    // A picked level and 5 coins are left over from before. Taking the order has to clear both and
    // use the stored level 7.
    data.isChooseLevel = true;
    data.coinNum = 5;
    run.Enter("demandscene");
    ASSERT_TRUE(run.AwaitCustomer());
    EXPECT_EQ(LooksShown(run), 1);

    run.Touch(run.WorldRoot().Child("cPeople/demand"));
    EXPECT_EQ(ResourcesManager::Instance()->SceneName(), "cake");
    EXPECT_EQ(data.currentlevel, 7);
    EXPECT_FALSE(data.isChooseLevel);
    EXPECT_EQ(data.coinNum, 0);
}

TEST(Counter, ThePageRoundsStarsDownAndTheBooksRoundThemUp) {
    // The page shows whole stars reached and the books round up: 2.999 shows 2 and books 3, 1.5
    // shows 1 and books 2. 2.9999998F is the float just below 3 and counts as a full 3 on the page
    // too. The view depends on the stars shown, with "coin" for 3 and "star" below that.
    const struct {
        float stars;
        std::string view;
        const char* accept;
        int shown;
        int booked;
    } cases[] = {
        {3, "coin", "NoBtn", 3, 3},   {2.9999998F, "coin", "NoBtn", 3, 3}, {2.999F, "star", "nextBtn", 2, 3},
        {2, "star", "nextBtn", 2, 2}, {1.5F, "star", "nextBtn", 1, 2},
    };
    for (const auto& order : cases) {
        SCOPED_TRACE(order.stars);
        Visit run;
        run.ReturnWithOrder(order.stars, 300);
        run.Advance(1.5F);
        EXPECT_EQ(run.FilledStars("Reward/" + order.view), order.shown);
        EXPECT_EQ(run.Reads("Reward/" + order.view + "/txt_coin"), "300");
        // Showing the result books nothing yet, and the level stays at 1 until the page is
        // accepted.
        EXPECT_EQ(Books(), (std::vector{0, 0, 1}));

        run.Touch("Reward/" + order.view + "/" + order.accept);
        EXPECT_EQ(Books(), (std::vector{300, order.booked, 2}));
        // The books hold all 300 at once, while the label has only begun to climb and the extra
        // coin objects are in flight.
        EXPECT_NEAR(std::stoi(run.Reads("GoldNum/txt")), 20, 3) << "the label counts up";
        EXPECT_GE(run.WorldRoot().Child("coin").Children().size(), 4U);

        run.Advance(2.5F);
        EXPECT_EQ(run.Reads("GoldNum/txt"), "300");
        EXPECT_EQ(run.Reads("starNum/txt"), Text(order.booked, "/120"));
        // The smile follows the booked stars, not those shown, so the order of 2.999 earns it as
        // well.
        EXPECT_EQ(IsBeaming(run), order.booked == 3);

        ASSERT_TRUE(run.AwaitCustomer());
        EXPECT_EQ(LooksShown(run), 1);
        EXPECT_EQ(run.WorldRoot().Child("coin").Children().size(), 1U);
        // The arrival of the next customer must not book the order a second time.
        EXPECT_EQ(Books(), (std::vector{300, order.booked, 2}));
    }
}

TEST(Counter, TheNextCustomerNeverInheritsTheSmile) {
    // The seed varies which look comes next. Twelve of them give the smiling look chances to come
    // straight back, which is when a leftover state would show.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Visit run({.seed = seed});
        run.ReturnWithOrder(3, 60);
        run.Touch("Reward/coin/NoBtn");
        ASSERT_TRUE(run.AwaitCustomer());
        EXPECT_FALSE(IsBeaming(run)) << "look " << GameData::Instance().choosePeople;
    }
}

TEST(Counter, LeavingRightAfterTheResultLosesNothing) {
    for (const bool picked : {false, true}) {
        Visit run;
        // An order from a picked level still books its coins and stars, but the level stays at 1
        // instead of going up to 2.
        GameData::Instance().isChooseLevel = picked;
        run.ReturnWithOrder(3, 60);
        run.Touch("Reward/coin/NoBtn");
        // Quits while the coins are still on their way, so the totals must not depend on the
        // animation coming to its end.
        run.Touch("QuitBtn");
        ASSERT_TRUE(run.AwaitScene("choosecar"));
        run.Enter("demandscene");
        ASSERT_TRUE(run.AwaitCustomer());
        EXPECT_EQ(Books(), (std::vector{60, 3, picked ? 1 : 2}));
    }
}

TEST(Counter, ASecondTryStartsFromNothingAndGivingItUpBooksTheFirst) {
    Visit run;
    GameData& data = GameData::Instance();
    data.secondstarNum = 2;  // from the try before
    data.secondCoinNum = 25;
    run.ReturnWithOrder(2, 25);
    run.Touch("Reward/star/freshBtn");
    // Taking the second try leaves the first result unbooked for now and clears what an earlier
    // second try left behind.
    ASSERT_TRUE(run.AwaitScene("cake"));
    EXPECT_TRUE(data.issecond);
    EXPECT_EQ(data.secondstarNum, 0);
    EXPECT_EQ(data.secondCoinNum, 0);
    EXPECT_EQ(Books(), (std::vector{0, 0, 1}));

    // Coming back without a second result gives that try up. The first one, 2 stars and 25 coins,
    // is then booked without showing the page again.
    run.Enter("demandscene");
    EXPECT_FALSE(run.Shows("Reward"));
    EXPECT_EQ(Books(), (std::vector{25, 2, 2}));
    EXPECT_EQ(run.Reads("GoldNum/txt"), "0") << "the coins are still on their way";
    ASSERT_TRUE(run.AwaitCustomer());
    EXPECT_EQ(run.Reads("GoldNum/txt"), "25");
    EXPECT_EQ(Books(), (std::vector{25, 2, 2}));
}

TEST(ResultPage, AFailedOrderBooksNothingAndBringsANewCustomer) {
    Visit run;
    // 0.4 stars would round up to 1 in the books, but a failed order must leave coins, stars and
    // level alone.
    run.ReturnWithOrder(0.4F, 5);
    EXPECT_TRUE(run.Heard("levelfail"));
    run.Touch("Reward/restart/RestartBtn");
    ASSERT_TRUE(run.AwaitScene("demandscene"));
    EXPECT_TRUE(run.AwaitCustomer());
    EXPECT_EQ(Books(), (std::vector{0, 0, 1}));
}

TEST(ResultPage, TheCoinAdvertTriplesTheCoins) {
    Visit run({.adverts = AdvertChoice::All});
    run.ReturnWithOrder(3, 12);
    // The button states the tripled sum in advance: 3 * 12 = 36.
    EXPECT_EQ(run.Reads("Reward/coin/ADBtn/txt"), "36");
    run.Touch("Reward/coin/ADBtn");
    run.WatchAdvert();
    EXPECT_FALSE(run.Shows("Reward"));
    EXPECT_EQ(Service<Scene>().Find<AdvertCard>(), nullptr) << "no interstitial follows";
    EXPECT_EQ(Books(), (std::vector{36, 3, 2}));
}

TEST(ResultPage, TheStarAdvertMakesThreeStarsAndEndsTheOffers) {
    Visit run({.adverts = AdvertChoice::All});
    run.ReturnWithOrder(1.5F, 20);
    run.Touch("Reward/star/ADBtn");
    run.WatchAdvert();
    // Gives the stars time to fill and the two offers time to fade out.
    run.Advance(1);
    EXPECT_EQ(run.FilledStars("Reward/star"), 3);
    EXPECT_FALSE(run.Shows("Reward/star/ADBtn"));
    EXPECT_FALSE(run.Shows("Reward/star/freshBtn"));
    run.Touch("Reward/star/nextBtn");
    EXPECT_NE(Service<Scene>().Find<AdvertCard>(), nullptr) << "an interstitial follows";
    // The advert lifts 1.5 stars to 3 and leaves the 20 coins as they were.
    EXPECT_EQ(Books(), (std::vector{20, 3, 2}));
}

TEST(ResultPage, NoSecondTryUndoesTheStarsOfTheAdvert) {
    Visit run({.adverts = AdvertChoice::All});
    run.ReturnWithOrder(1.5F, 20);
    // The retry button has to be on the page before the advert starts, as the test is about
    // touching it while it fades.
    ASSERT_TRUE(run.AdvanceUntil([&] { return run.Shows("Reward/star/freshBtn"); }));
    run.Touch("Reward/star/ADBtn");
    run.WatchAdvert();
    ASSERT_TRUE(run.Shows("Reward/star/freshBtn")) << "still fading out";
    run.Touch("Reward/star/freshBtn");
    // The touch on the fading button must be ignored, or the stars earned by the advert would be
    // lost to a new try.
    EXPECT_FALSE(GameData::Instance().issecond);
    run.Touch("Reward/star/nextBtn");
    EXPECT_EQ(Books(), (std::vector{20, 3, 2}));
}

TEST(ResultPage, IsAcceptedOnlyOnce) {
    Visit run;
    run.ReturnWithOrder(3, 10);
    run.Advance(5);
    // The reward named "ADCar" changes nothing here. The first "CoinReward" accepts the page with
    // 3 * 10 = 30 coins, and neither the repeated reward nor the tap after it may book again.
    for (const char* reward : {"ADCar", "CoinReward", "CoinReward"}) {
        PluginManagerAD::Instance()->OnRewardRewarded(reward);
    }
    run.Tap(run.At("Reward/coin/NoBtn"));
    ASSERT_TRUE(run.AwaitCustomer());
    EXPECT_EQ(Books(), (std::vector{30, 3, 2}));
}

TEST(CoinOffer, IsThereOnEverySecondVisitAndPaysAHundred) {
    Visit run;
    run.Enter("demandscene");
    EXPECT_FALSE(run.Shows("ADBtn"));
    // The first visit goes without the offer and the second one has it.
    run.Enter("demandscene");
    // The offer can be taken again in the same visit, and each advert adds 100.
    for (const char* balance : {"100", "200"}) {
        run.Advance(2);
        run.Touch("ADBtn");
        run.Touch("Reward/ADBtn");
        run.WatchAdvert();
        EXPECT_FALSE(run.Shows("Reward"));
        EXPECT_EQ(run.Reads("GoldNum/txt"), balance);
    }
    run.Touch("ADBtn");
    // The way out is not there at once, and using it closes the offer without paying.
    EXPECT_FALSE(run.Shows("Reward/QuitBtn"));
    run.Touch("Reward/QuitBtn");
    EXPECT_FALSE(run.Shows("Reward"));
    EXPECT_EQ(run.Reads("GoldNum/txt"), "200");
}

TEST(GiftBox, ShowsANewItemOnceAndHoldsTheNextCustomerBack) {
    Visit run;
    run.ReturnWithOrder(3, 60, kGift);
    run.Touch("Reward/coin/NoBtn");
    // No customer comes while the box is open. Collecting the gift records it and lets the next
    // one in.
    EXPECT_FALSE(run.AwaitCustomer());
    EXPECT_NE(run.At("Reward/box/main").Get<UiImage>().sprite, nullptr);
    run.Touch("Reward/CollectBtn");
    EXPECT_EQ(Settings().GetInt(kGift), 1);
    EXPECT_TRUE(run.AwaitCustomer());

    // The gift is on record by now, so the same order brings no box and the customer comes
    // straight away.
    run.ReturnWithOrder(3, 60, kGift);
    run.Touch("Reward/coin/NoBtn");
    EXPECT_TRUE(run.AwaitCustomer());
}

TEST(ResultPage, ItsWordsAndTheGiftsFitInEveryLanguage) {
    for (const char* language : kAllLanguages) {
        Visit run({.language = language});
        run.ReturnWithOrder(3, 120, kGift);
        // The words are measured on the result page and again on the gift page, since each has
        // texts of its own.
        run.ExpectAllWordsFit();
        run.Touch("Reward/coin/NoBtn");
        ASSERT_TRUE(run.AdvanceUntil([&] { return run.Shows("Reward/CollectBtn"); }));
        run.ExpectAllWordsFit();
    }
}

}  // namespace
}  // namespace hall
