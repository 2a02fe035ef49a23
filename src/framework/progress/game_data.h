#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/progress/stars.h"
#include "framework/singleton.h"

namespace hall {

struct Sprite;

/// Orders on each truck.
constexpr int kLevelCount = 40;
constexpr int kCustomerCount = 6;

/// What travels from screen to screen: the truck, the level and the order in hand. The fields last for the run; the
/// operations on coins, best stars, levels and locks go to the settings store.
class GameData : public Singleton<GameData> {
public:
    /// The twelve food keys.
    const std::vector<std::string> allGame{"cake",   "donuts", "juice", "popsicle", "pizza", "bubble",
                                           "hotdog", "burger", "ice",   "milk",     "taco",  "coffee"};
    bool isShowCSJ = true;           ///< False holds back every interstitial.
    std::string gameType = "juice";  ///< The food of the chosen truck.
    int currentlevel = 20;           ///< The level being played.
    bool issecond = false;           ///< The order is being made again: its score goes to the second pair of counters.
    float starNum = 0;               ///< Stars of this order so far, in fractions. Round them as stars.h does.
    int coinNum = 0;                 ///< Coins of this order so far.
    bool gameComplete = false;       ///< The food is made, and the customer is about to judge it.
    int choosePeople = 1;            ///< Which of the six customers.
    std::shared_ptr<const Sprite> foodSprite;  ///< The photograph of the finished food.
    std::string rewardFood;                    ///< The item that this level gives, if any.
    float designScale = 0;                     ///< Pixels of the last photograph to one pixel of the art in it.
    float secondstarNum = 0;                   ///< Stars of the second try.
    int secondCoinNum = 0;                     ///< Coins of the second try.
    bool isChooseLevel = false;                ///< The level was picked on the order page, so it does not advance.
    int ADBtnNum = 0;                          ///< The counter behind `isShowADBtn`.
    float chooseCArContentPos = 0;             ///< Where the list of trucks was left.

    /// Whether an interstitial may be shown at a place that would like one.
    bool isshowADs(bool isshow) const { return isshow && isShowCSJ; }
    /// False, true, false, true...: the advert button shows on every second visit.
    bool isShowADBtn();

    /// Negative to spend. The caller checks the balance first. The balance stops at the ends of an int.
    void ChangeGoldNum(int goldnum);
    int GetGoldNum() const;

    /// The sum of this food's best stars.
    int GetTypeStar() const;
    /// Records `starNum`, rounded up and at most three, as the level's best if it beats the old one.
    void ChangeTypeStar();
    int GetLevelStar(int tempLevel) const;

    /// This food's level, from 1 to 40.
    int GetGameLevel();
    /// After level 40 comes level 1.
    void SetNextGameLevel();

    /// Opens the first `cNum` items of the list stored under `LockStr`, and says how many are open. It never shrinks.
    int GetLockData(int cNum, const std::string& LockStr);

    /// A new order begins.
    void ResetGameData();
    /// These three work on the counters of the try in hand.
    void ChangeGameStarNum(float tempNum);
    void ChangeGameCoinNum(int tempNum);
    void ResetGameStarAndCoin();
};

}  // namespace hall
