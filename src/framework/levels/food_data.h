#pragma once

#include <string>

#include "engine/core/services.h"
#include "framework/levels/level_table.h"
#include "framework/levels/orders.h"

namespace hall {

/// The twelve level tables, all read on first use. A getter takes the level as decimal text, and throws a `Fault`
/// that names the file when the table is broken.
class FoodData {
public:
    static FoodData& Instance() { return Service<FoodData>(); }

    cakeInfo GetCakeInfo(const std::string& clevel) const;
    donutsInfo GetDonutsInfo(const std::string& clevel) const;
    juiceInfo GetJuiceInfo(const std::string& clevel) const;
    popsicleInfo GetpopsicleInfo(const std::string& clevel) const;
    pizzaInfo GetPizzaInfo(const std::string& clevel) const;
    bubbleInfo GetbubbleInfo(const std::string& clevel) const;
    hotdogInfo GethotdogInfo(const std::string& clevel) const;
    burgerInfo GetburgerInfo(const std::string& clevel) const;
    iceInfo GeticeInfo(const std::string& clevel) const;
    milkInfo GetmilkInfo(const std::string& clevel) const;
    tacoInfo GettacoInfo(const std::string& clevel) const;
    coffeeInfo GetCoffeeInfo(const std::string& clevel) const;

    LevelTable cakejd{"cake"};
    LevelTable donutsjd{"donuts"};
    LevelTable juicejd{"juice"};
    LevelTable popsiclejd{"popsicle"};
    LevelTable pizzajd{"pizza"};
    LevelTable bubblejd{"bubble"};
    LevelTable hotdogjd{"hotdog"};
    LevelTable burgerjd{"burger"};
    LevelTable icejd{"ice"};
    LevelTable milkjd{"milk"};
    LevelTable tacojd{"taco"};
    LevelTable coffeejd{"coffee"};
};

}  // namespace hall
